#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Pixels are premultiplied RGBA packed as 0xAABBGGRR, so two channels at a
// time fit the 0x00FF00FF lanes of the blending and filtering arithmetic.
using Pixel = std::uint32_t;

constexpr Pixel pack_pixel(int r, int g, int b, int a) {
  return static_cast<Pixel>(r) | (static_cast<Pixel>(g) << 8) | (static_cast<Pixel>(b) << 16) |
         (static_cast<Pixel>(a) << 24);
}
constexpr int pixel_r(Pixel p) { return static_cast<int>(p & 255); }
constexpr int pixel_g(Pixel p) { return static_cast<int>((p >> 8) & 255); }
constexpr int pixel_b(Pixel p) { return static_cast<int>((p >> 16) & 255); }
constexpr int pixel_a(Pixel p) { return static_cast<int>(p >> 24); }

// x / 255 for 0 <= x <= 255 * 255, rounded.
constexpr std::uint32_t div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Scales all four channels of p by f / 256 (0 <= f <= 256).
inline Pixel scale_pixel(Pixel p, std::uint32_t f) {
  const std::uint32_t rb = ((p & 0x00FF00FFu) * f >> 8) & 0x00FF00FFu;
  const std::uint32_t ag = (((p >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

// Source-over of a premultiplied pixel.
inline Pixel blend_over(Pixel dst, Pixel src) {
  const std::uint32_t a = src >> 24;
  if (a == 255) return src;
  if (a == 0) return dst;
  const std::uint32_t keep = 256 - a - (a >> 7);  // ~ (255 - a) * 256 / 255
  return src + scale_pixel(dst, keep);
}

// A rectangle of pixels somewhere in memory (a frame, or a bitmap's inside).
struct PixelView {
  Pixel* px = nullptr;
  int width = 0, height = 0;
  int stride = 0;  // pixels per row
  Pixel* row(int y) const { return px + static_cast<std::ptrdiff_t>(y) * stride; }
};

// A premultiplied picture with a one-pixel transparent frame around it, so
// that bilinear sampling near the edges never needs a bounds test.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height) { reset(width, height); }

  void reset(int width, int height) {
    width_ = width > 0 ? width : 0;
    height_ = height > 0 ? height : 0;
    px_.assign(static_cast<size_t>(width_ + 2) * static_cast<size_t>(height_ + 2), 0);
    box_ = {0, 0, width_, height_};
  }

  // The smallest box that holds every visible pixel (half-open); drawing
  // skips the transparent margin outside it. Call after painting.
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  void shrink_to_content() {
    Box b{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
      const Pixel* r = row(y);
      for (int x = 0; x < width_; ++x) {
        if (r[x] == 0) continue;
        b.x0 = x < b.x0 ? x : b.x0, b.x1 = x + 1 > b.x1 ? x + 1 : b.x1;
        b.y0 = y < b.y0 ? y : b.y0, b.y1 = y + 1;
      }
    }
    box_ = b.x1 > b.x0 ? b : Box{};
  }
  const Box& content() const { return box_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  int stride() const { return width_ + 2; }
  // Row y of the inside (x = 0 is the first inside pixel); the frame is at
  // x = -1 and x = width, rows -1 and height.
  Pixel* row(int y) { return px_.data() + static_cast<std::ptrdiff_t>(y + 1) * stride() + 1; }
  const Pixel* row(int y) const {
    return px_.data() + static_cast<std::ptrdiff_t>(y + 1) * stride() + 1;
  }
  Pixel at(int x, int y) const { return row(y)[x]; }
  PixelView view() { return {row(0), width_, height_, stride()}; }
  size_t bytes() const { return px_.size() * sizeof(Pixel); }

 private:
  int width_ = 0, height_ = 0;
  Box box_;
  std::vector<Pixel> px_;
};

}  // namespace eng
