#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace eng {

class Instance;

// A uniform grid over the room (plus a margin; positions beyond it fall into
// the border cells). Each instance with a mask sits in every cell its box
// touches; very large instances (a growing blast, a wall across the room) go
// into one list that every query looks at. Kept up to date lazily: the world
// rebins the instances whose position, scale or sprite changed before it
// answers a query.
class SpatialGrid {
 public:
  void reset(double width, double height);
  void insert(Instance& inst);
  void remove(Instance& inst);
  void update(Instance& inst);  // rebins when the box moved to other cells

  // Calls visit(Instance&) once for each instance whose cells touch `area`
  // (a superset of the instances that overlap it), in no particular order.
  template <class F>
  void query(const Box& area, F&& visit);

  size_t cell_count() const { return cells_.size(); }

 private:
  static constexpr double kCell = 64.0;
  static constexpr double kMargin = 512.0;
  static constexpr int kBigCells = 48;

  void cell_range(const Box& b, int& c0, int& r0, int& c1, int& r1) const;
  void place(Instance& inst);
  void unplace(Instance& inst);

  std::vector<std::vector<Instance*>> cells_;
  std::vector<Instance*> big_;
  int cols_ = 0, rows_ = 0;
  unsigned stamp_ = 0;
};

}  // namespace eng

#include "engine/core/instance.h"

namespace eng {

template <class F>
void SpatialGrid::query(const Box& area, F&& visit) {
  if (++stamp_ == 0) ++stamp_;
  for (Instance* i : big_) {
    i->query_stamp_ = stamp_;
    visit(*i);
  }
  int c0, r0, c1, r1;
  cell_range(area, c0, r0, c1, r1);
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      for (Instance* i : cells_[static_cast<size_t>(r * cols_ + c)]) {
        if (i->query_stamp_ == stamp_) continue;
        i->query_stamp_ = stamp_;
        visit(*i);
      }
    }
  }
}

}  // namespace eng
