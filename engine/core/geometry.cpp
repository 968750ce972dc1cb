/*
 * Tests a segment against a box by clipping it to the edges, and against a circle by measuring
 * from its nearest point to the centre.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace eng {

bool segment_hits_box(double x1, double y1, double x2, double y2, const Box& b) {
  if (b.empty()) return false;
  if (b.contains(x1, y1) || b.contains(x2, y2)) return true;
  // t0 to t1 is the stretch still inside: on a segment from x 0 to 10, box edges at 2 and 6 leave
  // 0.2 to 0.6.
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: either wholly outside it or not limited by it.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0.0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return false;
  }
  // Touching only the right or bottom edge does not count, as for points.
  const double mx = x1 + dx * (t0 + t1) / 2, my = y1 + dy * (t0 + t1) / 2;
  return mx < b.right && my < b.bottom && mx >= b.left && my >= b.top;
}

bool segment_hits_circle(double x1, double y1, double x2, double y2, double cx, double cy,
                         double r) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double len2 = dx * dx + dy * dy;
  // A segment of no length is tested as its start point.
  double t = len2 > 0 ? ((cx - x1) * dx + (cy - y1) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return point_distance(x1 + t * dx, y1 + t * dy, cx, cy) < r;
}

}  // namespace eng
