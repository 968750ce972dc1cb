// Blending a row four pixels at a time gives, to the last bit, what blending
// each pixel by itself gives: premultiplied sources of every opacity, runs
// that start and end anywhere, plain and tinted, faded and opaque.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/random.h"
#include "engine/gfx/blend_span.h"

namespace {

using namespace eng;

// A premultiplied pixel: colour channels never above the alpha.
Pixel random_pixel(Random& r) {
  switch (r.integer(0, 3)) {
    case 0:
      return 0;
    case 1: {
      const int v = static_cast<int>(r.integer(0, 255));
      return pack_pixel(v, v / 2, 255 - v, 255);
    }
    default: {
      const int a = static_cast<int>(r.integer(0, 255));
      return pack_pixel(static_cast<int>(r.integer(0, a)), static_cast<int>(r.integer(0, a)),
                        static_cast<int>(r.integer(0, a)), a);
    }
  }
}

Pixel one_by_one(Pixel dst, Pixel src, const Modulate& m) {
  src = pack_pixel(
      pixel_r(src) * static_cast<int>(m.r) >> 8, pixel_g(src) * static_cast<int>(m.g) >> 8,
      pixel_b(src) * static_cast<int>(m.b) >> 8, pixel_a(src) * static_cast<int>(m.a) >> 8);
  return blend_over(dst, src);
}

TEST(BlendSpan, GivesWhatBlendingEachPixelGives) {
  Random r(11);
  const Modulate tints[] = {Modulate{}, Modulate::from(255, 255, 255, 0.37),
                            Modulate::from(200, 40, 90, 1.0), Modulate::from(10, 250, 128, 0.81),
                            Modulate::from(255, 255, 255, 0.002)};
  for (const Modulate& m : tints) {
    for (int len = 0; len < 40; ++len) {
      SCOPED_TRACE(testing::Message() << "alpha " << m.a << ", " << len << " pixels");
      std::vector<Pixel> src(static_cast<size_t>(len) + 3), dst(src.size());
      for (Pixel& p : src) p = random_pixel(r);
      const int from = len % 3;  // unaligned starts
      // Opaque and clear runs of four and of eight, which take the shortcuts.
      if (len >= 24) {
        std::fill_n(src.begin() + from, 8, pack_pixel(9, 8, 7, 255));
        std::fill_n(src.begin() + from + 8, 8, 0);
        std::fill_n(src.begin() + from + 16, 4, pack_pixel(200, 100, 50, 255));
      }
      for (Pixel& p : dst) p = random_pixel(r);  // frames and half-painted bitmaps
      std::vector<Pixel> expected = dst;
      for (int i = 0; i < len; ++i) {
        expected[from + i] = one_by_one(dst[from + i], src[from + i], m);
      }
      blend_span(dst.data() + from, src.data() + from, len, m);
      EXPECT_EQ(dst, expected);
    }
  }
}

}  // namespace
