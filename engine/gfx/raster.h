#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// Writes an image as PNG; false with a reason on failure.
bool write_png(const Image& img, const std::string& path, std::string* error);

}  // namespace eng
