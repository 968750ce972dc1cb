#pragma once

#include "engine/gfx/bitmap.h"
#include "engine/gfx/blit.h"

namespace eng {

// Source-over of a row of premultiplied pixels, each multiplied by `mod`
// first: out[i] = blend_over(out[i], in[i] * mod), to the last bit. Most of a
// busy frame's time goes here (stains, pools and bodies lie many deep), so
// it works eight or four pixels at a time where the processor can, skips transparent
// runs, and stores opaque runs without reading what lies below.
void blend_span(Pixel* out, const Pixel* in, int count, const Modulate& mod);

}  // namespace eng
