#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/types.h"

namespace eng {

class Instance;

// A uniform grid over the room (plus a margin; positions beyond it fall into
// the border cells), in layers: one holds every instance with a mask, one the
// solid ones among them, and one is added for each kind whose place queries
// would otherwise wade through every blood stain and body in the cells. Each
// instance sits in every cell its box touches, in each of its layers; very
// large instances (a growing blast, a wall across the room) go into one list
// per layer that every query of that layer looks at. Kept up to date lazily:
// the world rebins the instances whose position, scale, sprite or solidity
// changed before it answers a query.
class SpatialGrid {
 public:
  static constexpr int kEverything = 0;
  static constexpr int kSolid = 1;

  SpatialGrid();
  // Empties every layer for a room of this size; kinds keep their layers.
  void reset(double width, double height);
  void insert(Instance& inst);
  void remove(Instance& inst);
  void update(Instance& inst);  // rebins when the box moved to other cells

  // The layer of a kind's instances (and its descendants'), -1 for none yet.
  int kind_layer(KindId kind) const {
    return kind >= 0 && static_cast<size_t>(kind) < kind_layer_.size()
               ? kind_layer_[static_cast<size_t>(kind)]
               : -1;
  }
  // Adds the kind's layer, holding those of `members` that are in the grid.
  int add_kind_layer(KindId kind, const std::vector<Instance*>& members);

  // Calls visit(Instance&) once for each instance of the layer whose cells
  // touch `area` (a superset of those that overlap it), in no particular order.
  template <class F>
  void query(int layer, const Box& area, F&& visit);

  size_t cell_count() const { return static_cast<size_t>(cols_ * rows_); }
  // Entries the cells of every layer have room for.
  size_t room_held() const;

 private:
  static constexpr double kCell = 64.0;
  static constexpr double kMargin = 512.0;
  static constexpr int kBigCells = 48;
  static constexpr size_t kCellRoom = 8;  // the least a cell keeps room for

  struct Layer {
    std::vector<std::vector<Instance*>> cells;
    std::vector<Instance*> big;
  };

  void cell_range(const Box& b, int& c0, int& r0, int& c1, int& r1) const;
  template <class F>
  void for_layers(const Instance& inst, bool solid, F&& fn) const;
  void put(Layer& layer, Instance& inst);
  void take(Layer& layer, Instance& inst);
  void place(Instance& inst);
  void unplace(Instance& inst);

  std::vector<Layer> layers_;
  std::vector<int> kind_layer_;  // by kind id
  int cols_ = 0, rows_ = 0;
  // One count for every grid: an instance's mark from one query must never
  // look like the mark of another.
  static inline unsigned stamp_ = 0;
};

}  // namespace eng

#include "engine/core/instance.h"

namespace eng {

template <class F>
void SpatialGrid::query(int layer, const Box& area, F&& visit) {
  if (++stamp_ == 0) ++stamp_;
  const Layer& l = layers_[static_cast<size_t>(layer)];
  for (Instance* i : l.big) {
    i->query_stamp_ = stamp_;
    visit(*i);
  }
  int c0, r0, c1, r1;
  cell_range(area, c0, r0, c1, r1);
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      for (Instance* i : l.cells[static_cast<size_t>(r * cols_ + c)]) {
        if (i->query_stamp_ == stamp_) continue;
        i->query_stamp_ = stamp_;
        visit(*i);
      }
    }
  }
}

}  // namespace eng
