/*
 * Checks an image's size against its pixel buffer and writes it as an RGBA PNG through libpng's
 * simplified API.
 */
#include <png.h>

#include <cstring>

#include "engine/gfx/raster.h"

namespace eng {

bool write_png(const Image& img, const std::string& path, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // libpng is not told the buffer's length and reads width * height * 4 bytes, so a mismatch is
  // refused first: 2 x 3 pixels need 24.
  if (img.width <= 0 || img.height <= 0 ||
      img.rgba.size() != static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4) {
    return fail("the image is empty or its size does not match its pixels");
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(img.width);
  png.height = static_cast<png_uint_32>(img.height);
  png.format = PNG_FORMAT_RGBA;
  const int ok = png_image_write_to_file(&png, path.c_str(), 0, img.rgba.data(), 0, nullptr);
  const std::string message = png.message;
  png_image_free(&png);
  if (!ok) return fail(message.empty() ? "cannot write " + path : message);
  return true;
}

}  // namespace eng
