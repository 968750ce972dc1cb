#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/types.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/display_list.h"

namespace eng {

// Size of a text in view pixels at its font's own size, before any scaling:
// the widest line, and the number of lines times the font's line height.
// '#' breaks a line ("\#" is a literal '#'); a `width` of 0 or more wraps
// the text at that width as a TextCmd does. 0 when no font can be loaded.
double text_width(FontId font, std::string_view text, double width = -1);
double text_height(FontId font, std::string_view text, double width = -1);

// Draws a text command into a frame of 784*scale x 512*scale pixels. Glyphs
// are rendered at the on-screen size, so scaled-up text stays sharp.
void draw_text(const TextCmd& cmd, double scale, const PixelView& dst);

// One line of a text command as draw_text draws it: white glyphs
// (premultiplied), where they land in a frame of 784*scale x 512*scale
// pixels, and a name that stays the same while the picture does. The bitmap
// lives until the next trim_text_cache.
struct TextLine {
  const Bitmap* bitmap = nullptr;
  Affine transform;
  std::string key;
};
void lay_out_text(const TextCmd& cmd, double scale, std::vector<TextLine>& out);

// Forgets rendered lines that the last frame did not use once the cache has
// grown large; the rasteriser calls it once per frame.
void trim_text_cache();

}  // namespace eng
