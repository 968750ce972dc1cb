// The shortcuts of the drawing pass give what the plain ways give: the depth
// buckets the order of a stable sort, the still-sprite cache the picture of
// drawing each sprite through its transform.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/depth_order.h"
#include "engine/core/instance.h"
#include "engine/core/random.h"
#include "engine/gfx/still_sprites.h"

namespace {

using namespace eng;

TEST(DepthOrder, MatchesAStableSortByDepthWithFewOrManyDepths) {
  for (const int depths : {1, 5, 60, 64, 65, 500}) {
    SCOPED_TRACE(depths);
    Random r(depths);
    // Owns the instances for the whole round, since the order vectors hold only raw pointers into
    // it.
    std::vector<std::unique_ptr<Instance>> owned;
    std::vector<Instance*> order;
    for (int i = 0; i < 3000; ++i) {
      owned.push_back(std::make_unique<Instance>());
      // For 5 depths the bounds are -2 and 2, so the depths are multiples of 7 from -14 to 14.
      // Negative values and gaps between neighbours are both covered.
      owned.back()->depth = static_cast<int>(r.integer(-depths / 2, depths - 1 - depths / 2)) * 7;
      order.push_back(owned.back().get());
    }
    std::vector<Instance*> expected = order;
    // Greater depth comes first and equal depths keep their creation order. With 3000 instances on
    // at most a few hundred depths ties are plentiful, and comparing pointers shows any tie that
    // was swapped.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    DepthOrder sorter;
    for (int frame = 0; frame < 2; ++frame) {  // the buffers are reused
      // sort works in place, so each round needs a fresh unsorted copy; otherwise the second would
      // start from sorted input.
      std::vector<Instance*> got = order;
      sorter.sort(got);
      EXPECT_EQ(got, expected);
    }
  }
}

Bitmap stain() {
  Bitmap b(24, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 24; ++x) {
      // Colours are scaled by alpha, so no channel exceeds it: x 10, y 5 gives alpha 195 and
      // colours 152, 15 and 22.
      const int a = (x * 11 + y * 17) % 256;
      b.row(y)[x] = pack_pixel(a * 200 / 255, a * 20 / 255, a * 30 / 255, a);
    }
  }
  b.shrink_to_content();
  return b;
}

TEST(StillSprites, AStillSpriteLooksAsIfDrawnDirectly) {
  const Bitmap src = stain();
  Affine a;
  const double angle = 0.7;  // radians
  a.a = 1.3 * std::cos(angle), a.b = 1.1 * std::sin(angle);
  a.c = -1.3 * std::sin(angle), a.d = 1.1 * std::cos(angle);
  a.tx = 40.3, a.ty = 30.55;  // between two of the kept sub-pixel places
  const Modulate fade = Modulate::from(255, 200, 200, 0.6);
  StillSprites still;
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    Bitmap direct(96, 80), cached(96, 80);
    draw_bitmap(src, a, fade, direct.view());
    still.draw(1, src, a, fade, cached.view());
    still.next_frame();
    long off = 0;
    for (int y = 0; y < 80; ++y) {
      for (int x = 0; x < 96; ++x) {
        const Pixel p = direct.at(x, y), q = cached.at(x, y);
        for (int s = 0; s < 32; s += 8) {
          // The shifts 0, 8, 16 and 24 visit the four channels. The casts to int come before the
          // subtraction so that a negative difference does not wrap.
          off += std::abs(static_cast<int>((p >> s) & 255) - static_cast<int>((q >> s) & 255)) > 12;
        }
      }
    }
    EXPECT_EQ(off, 0) << "channels more than a shade apart";
  }
}

}  // namespace
