/*
 * Bins instances into square cells, layer by layer, so that a query looks only at the cells its
 * area touches and the layer's big list. place works out the cell range of an instance's box and
 * stores it on the instance, along with its solidity and whether it is big; put and take then work
 * from these stored values, not from the current box. That is why update must unplace before it
 * places again: the old values are what finds the old entries.
 */
#include "engine/core/spatial_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/kinds.h"
#include "engine/core/slack.h"

namespace eng {

SpatialGrid::SpatialGrid() : layers_(2) {}

void SpatialGrid::reset(double width, double height) {
  // A room 1024 wide gets (1024 + 2 * 512) / 64 = 32 columns, margin included.
  cols_ = std::max(1, static_cast<int>(std::ceil((width + 2 * kMargin) / kCell)));
  rows_ = std::max(1, static_cast<int>(std::ceil((height + 2 * kMargin) / kCell)));
  for (Layer& l : layers_) {
    l.cells.assign(static_cast<size_t>(cols_ * rows_), {});
    l.big.clear();
  }
}

void SpatialGrid::cell_range(const Box& b, int& c0, int& r0, int& c1, int& r1) const {
  // Clamped as reals before the cast, so a position far outside the room
  // (or not a number at all) lands in a border cell instead of overflowing.
  // Past the clamps the cell is not negative, where the cast's truncation is
  // the floor.
  auto cell = [](double v, int count) {
    // With the margin, x = 100 gives 612 / 64 = 9.56 and so column 9, while x = -600 gives -1.375
    // and so column 0.
    const double c = (v + kMargin) / kCell;
    if (!(c >= 0)) return 0;
    return c >= count - 1 ? count - 1 : static_cast<int>(c);
  };
  auto col = [&](double x) { return cell(x, cols_); };
  auto row = [&](double y) { return cell(y, rows_); };
  c0 = col(b.left);
  c1 = col(b.right);
  r0 = row(b.top);
  r1 = row(b.bottom);
}

// The layers an instance belongs in: everything, solid if it is, and its
// kind's and every ancestor kind's that has a layer.
template <class F>
void SpatialGrid::for_layers(const Instance& inst, bool solid, F&& fn) const {
  fn(kEverything);
  if (solid) fn(kSolid);
  if (kind_layer_.empty()) return;
  for (KindId k : Kinds::get(inst.kind()).ancestors) {
    const int l = kind_layer(k);
    if (l >= 0) fn(l);
  }
}

void SpatialGrid::put(Layer& layer, Instance& inst) {
  if (inst.grid_big_) {
    layer.big.push_back(&inst);
    return;
  }
  for (int r = inst.grid_r0_; r <= inst.grid_r1_; ++r) {
    for (int c = inst.grid_c0_; c <= inst.grid_c1_; ++c) {
      layer.cells[static_cast<size_t>(r * cols_ + c)].push_back(&inst);
    }
  }
}

void SpatialGrid::take(Layer& layer, Instance& inst) {
  if (inst.grid_big_) {
    std::erase(layer.big, &inst);
    return;
  }
  for (int r = inst.grid_r0_; r <= inst.grid_r1_; ++r) {
    for (int c = inst.grid_c0_; c <= inst.grid_c1_; ++c) {
      auto& cell = layer.cells[static_cast<size_t>(r * cols_ + c)];
      auto it = std::find(cell.begin(), cell.end(), &inst);
      // The last entry fills the gap, which saves shifting the rest; the order within a cell
      // carries no meaning.
      if (it != cell.end()) {
        *it = cell.back();
        cell.pop_back();
        // A cell with room for 64 that drops to 16 entries shrinks to room for 32.
        give_back_slack(cell, kCellRoom);
      }
    }
  }
}

void SpatialGrid::place(Instance& inst) {
  int c0, r0, c1, r1;
  cell_range(inst.bbox(), c0, r0, c1, r1);
  inst.in_grid_ = true;
  // Kept because solid may change before unplace, which must leave the same layers that were
  // joined here.
  inst.grid_solid_ = inst.solid;
  // A box over 8 by 6 cells covers 48 and stays in the cells; 7 by 7 is 49 and goes into the big
  // list.
  inst.grid_big_ = (c1 - c0 + 1) * (r1 - r0 + 1) > kBigCells;
  inst.grid_c0_ = c0, inst.grid_r0_ = r0, inst.grid_c1_ = c1, inst.grid_r1_ = r1;
  for_layers(inst, inst.grid_solid_, [&](int l) { put(layers_[static_cast<size_t>(l)], inst); });
}

void SpatialGrid::unplace(Instance& inst) {
  if (!inst.in_grid_) return;
  inst.in_grid_ = false;
  for_layers(inst, inst.grid_solid_, [&](int l) { take(layers_[static_cast<size_t>(l)], inst); });
}

int SpatialGrid::add_kind_layer(KindId kind, const std::vector<Instance*>& members) {
  // Lower ids that have no layer yet are filled with -1, which for_layers skips.
  if (static_cast<size_t>(kind) >= kind_layer_.size()) {
    kind_layer_.resize(static_cast<size_t>(kind) + 1, -1);
  }
  const int id = static_cast<int>(layers_.size());
  layers_.emplace_back();
  Layer& layer = layers_.back();
  layer.cells.assign(static_cast<size_t>(cols_ * rows_), {});
  // Where they are binned now, so that taking them out later finds them.
  for (Instance* in : members) {
    if (in->in_grid_) put(layer, *in);
  }
  kind_layer_[static_cast<size_t>(kind)] = id;
  return id;
}

size_t SpatialGrid::room_held() const {
  size_t n = 0;
  for (const Layer& l : layers_) {
    for (const auto& cell : l.cells) n += cell.capacity();
  }
  return n;
}

void SpatialGrid::insert(Instance& inst) {
  if (inst.in_grid_ || !inst.has_mask()) return;
  place(inst);
}

void SpatialGrid::remove(Instance& inst) { unplace(inst); }

void SpatialGrid::update(Instance& inst) {
  if (!inst.has_mask()) {
    unplace(inst);
    return;
  }
  // A big instance is rebinned whenever it gets here, which moves it back into cells once it has
  // shrunk enough. One not yet in the grid also falls through: unplace does nothing and place bins
  // it.
  if (inst.in_grid_ && !inst.grid_big_ && inst.grid_solid_ == inst.solid) {
    int c0, r0, c1, r1;
    cell_range(inst.bbox(), c0, r0, c1, r1);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) <= kBigCells && c0 == inst.grid_c0_ && r0 == inst.grid_r0_ &&
        c1 == inst.grid_c1_ && r1 == inst.grid_r1_) {
      return;
    }
  }
  unplace(inst);
  place(inst);
}

}  // namespace eng
