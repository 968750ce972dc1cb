#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/blit.h"
#include "engine/gfx/display_list.h"

namespace eng {

// An RGBA8 picture, rows top to bottom.
struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// Draws a display list (view coordinates, 784 x 512) into an image of
// 784*scale x 512*scale pixels, in software: the same code serves the window
// and the headless runner's screenshots, so both show exactly the same frame.
void rasterise(const DisplayList& frame, double scale, Image& out);

// --- shared with the accelerated window renderer, so both place sprites alike ---

// Sprite pixels are painted at this many bitmap pixels each for a frame drawn
// at `scale`.
int sprite_resolution(double scale);
// The painted picture of one frame of a sprite (kept until the sprite table
// changes); an empty bitmap for no such sprite.
const Bitmap& sprite_bitmap(SpriteId id, int frame, int res);
// Which frame a sprite command shows and where its bitmap (painted at `res`)
// lands in a frame drawn at `scale`; false when it draws nothing.
bool place_sprite(const SpriteCmd& c, double scale, int res, int& frame, Affine& where);

// Writes an image as PNG; false with a reason on failure.
bool write_png(const Image& img, const std::string& path, std::string* error);

}  // namespace eng
