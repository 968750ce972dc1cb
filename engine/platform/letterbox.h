#pragma once

#include <algorithm>

#include "engine/core/types.h"

namespace eng {

// Where the 784 x 512 view sits in a window: as large as fits with its aspect
// ratio kept, centred, the rest black bars. window = offset + scale * view.
struct Letterbox {
  double scale = 1, left = 0, top = 0;

  static Letterbox fit(int width, int height) {
    Letterbox b;
    if (width <= 0 || height <= 0) return b;
    b.scale = std::min(static_cast<double>(width) / kViewWidth,
                       static_cast<double>(height) / kViewHeight);
    b.left = (width - kViewWidth * b.scale) / 2;
    b.top = (height - kViewHeight * b.scale) / 2;
    return b;
  }
  double view_x(double window_x) const { return (window_x - left) / scale; }
  double view_y(double window_y) const { return (window_y - top) / scale; }
};

}  // namespace eng
