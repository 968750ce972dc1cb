#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/blit.h"

namespace eng {

// Turned or scaled sprites that lie still on screen (blood stains, pools,
// bodies, the brass of a fight) are filtered through their transform once and
// then only copied, tinted and faded, frame after frame. A sprite is kept
// from its second frame in the same place (to an eighth of a pixel) with the
// same turn and scale; one that moves is drawn directly as before.
class StillSprites {
 public:
  // Draws `src` through `a` like draw_bitmap does, from the cache when the
  // same sprite stood there in the previous frame.
  void draw(std::uint64_t sprite_key, const Bitmap& src, const Affine& a, const Modulate& mod,
            const PixelView& dst);
  // Once per frame: forgets what the last frame did not draw.
  void next_frame();

 private:
  struct Entry {
    Bitmap filtered;   // the sprite through its transform, at its sub-pixel place
    int x = 0, y = 0;  // where the filtered bitmap's corner lands
    long used = 0;
    bool built = false;
  };
  void build(Entry& e, const Bitmap& src, const Affine& a, int ix, int iy, double fx, double fy);

  std::unordered_map<std::uint64_t, Entry> entries_;
  long frame_ = 1;
};

}  // namespace eng
