#include "engine/core/spatial_grid.h"

#include <algorithm>
#include <cmath>

namespace eng {

void SpatialGrid::reset(double width, double height) {
  cols_ = std::max(1, static_cast<int>(std::ceil((width + 2 * kMargin) / kCell)));
  rows_ = std::max(1, static_cast<int>(std::ceil((height + 2 * kMargin) / kCell)));
  cells_.assign(static_cast<size_t>(cols_ * rows_), {});
  big_.clear();
}

void SpatialGrid::cell_range(const Box& b, int& c0, int& r0, int& c1, int& r1) const {
  // Clamped as reals before the cast, so a position far outside the room
  // (or not a number at all) lands in a border cell instead of overflowing.
  auto cell = [](double v, int count) {
    const double c = std::floor((v + kMargin) / kCell);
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

void SpatialGrid::place(Instance& inst) {
  const Box b = inst.bbox();
  int c0, r0, c1, r1;
  cell_range(b, c0, r0, c1, r1);
  inst.in_grid_ = true;
  if ((c1 - c0 + 1) * (r1 - r0 + 1) > kBigCells) {
    inst.grid_big_ = true;
    big_.push_back(&inst);
    return;
  }
  inst.grid_big_ = false;
  inst.grid_c0_ = c0, inst.grid_r0_ = r0, inst.grid_c1_ = c1, inst.grid_r1_ = r1;
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) cells_[static_cast<size_t>(r * cols_ + c)].push_back(&inst);
  }
}

void SpatialGrid::unplace(Instance& inst) {
  if (!inst.in_grid_) return;
  inst.in_grid_ = false;
  if (inst.grid_big_) {
    std::erase(big_, &inst);
    return;
  }
  for (int r = inst.grid_r0_; r <= inst.grid_r1_; ++r) {
    for (int c = inst.grid_c0_; c <= inst.grid_c1_; ++c) {
      auto& cell = cells_[static_cast<size_t>(r * cols_ + c)];
      auto it = std::find(cell.begin(), cell.end(), &inst);
      if (it != cell.end()) {
        *it = cell.back();
        cell.pop_back();
      }
    }
  }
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
  if (inst.in_grid_ && !inst.grid_big_) {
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
