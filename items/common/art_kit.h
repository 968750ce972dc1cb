#pragma once

// Painting helpers shared by the placed items' art. Every placed sprite is
// drawn facing right (angle 0) with its origin at its centre, so it turns
// with the item; long barriers run across the facing, top to bottom.

#include <vector>

#include "battle/art/art.h"

namespace items::art {

using battle::art::faded;
using battle::art::kClear;
using battle::art::kConcrete;
using battle::art::kConcreteDark;
using battle::art::kHazard;
using battle::art::kOutline;
using battle::art::kSteel;
using battle::art::kSteelDark;
using battle::art::kWood;
using battle::art::kWoodDark;
using battle::art::rgb;
using battle::art::sprite;
using eng::Canvas;
using eng::Rgba;

// A round casing with a dark outline and a lighter rim.
void casing(Canvas& c, double cx, double cy, double r, Rgba body, Rgba rim);
// n bolt heads on a circle of radius r.
void bolts(Canvas& c, double cx, double cy, double r, int n, Rgba colour);
// A box with a dark outline.
void box(Canvas& c, double x, double y, double w, double h, Rgba fill);
// A regular polygon (or star when `inner` is below 1) as one shape.
std::vector<double> star(double cx, double cy, double r, int points, double inner, double turn);
// A soft shadow under a standing item.
void shadow(Canvas& c, double cx, double cy, double rx, double ry);

// Registers a one-frame item sprite with a box mask centred on its origin
// (w by h pixels of mask; `rotates` for long shapes that turn with it).
void item_sprite(const char* name, int size_w, int size_h, double mask_w, double mask_h,
                 bool rotates, int frames, eng::SpritePainter paint);

}  // namespace items::art
