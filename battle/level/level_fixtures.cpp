/*
 * Paints the level's static pieces and registers them as kinds that a room layout can place by
 * name. Walls and ground draw themselves with rectangles and lines, measured from their own box or
 * scale, while the gate parts, spawn points and gathering point get sprites painted once at
 * registration. Registration has to come before a level is built, because the layout's placing
 * code throws on a kind name it can't find. Renaming a kind here therefore means renaming it in
 * the layout too.
 */
#include "battle/level/level_fixtures.h"

#include <cmath>

#include "battle/art/art.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

using art::rgb;
using eng::Canvas;

// Works from the bounding box instead of stretching the sprite, so the dark edge stays 3 pixels
// wide at any scale. The far sides are drawn inclusive, hence the extra 1 taken off right and
// bottom.
void draw_wall(eng::Instance& w, eng::Draw& d, eng::Colour face, eng::Colour edge) {
  const eng::Box b = w.bbox();
  d.set_ground(true);  // walls stand all day: painted once with the ground
  d.set_alpha(1);
  d.set_colour(edge);
  d.rectangle(b.left, b.top, b.right - 1, b.bottom - 1, false);
  d.set_colour(face);
  d.rectangle(b.left + 3, b.top + 3, b.right - 4, b.bottom - 4, false);
  // Block joints every 32 pixels along the wall's length.
  d.set_colour(edge);
  // A square wall counts as horizontal. The 8 pixel margin keeps a joint from crowding the far
  // edge: a wall 96 long gets joints at 32 and 64, and one 100 long gets the same two, since 96 is
  // not below 92.
  if (b.right - b.left >= b.bottom - b.top) {
    for (double x = b.left + 32; x < b.right - 8; x += 32) d.line(x, b.top + 3, x, b.bottom - 4);
  } else {
    for (double y = b.top + 32; y < b.bottom - 8; y += 32) d.line(b.left + 3, y, b.right - 4, y);
  }
  d.set_ground(false);
}

// Wall and gate sprites have their origin at the top left, so scaling stretches them right and
// down from the placed point; the three markers are centred on theirs.
void register_sprites() {
  // Walls: painted for the sprite table, though their draw event tiles them.
  art::sprite("s_wall_block", 32, 32, 0, 0, 1, [](Canvas& c, int) {
    c.clear(art::kConcreteDark);
    c.fill_rect(3, 3, 26, 26, art::kConcrete);
  });
  art::sprite("s_gate_blocker", 32, 50, 0, 0, 1, [](Canvas& c, int) {
    c.clear(rgb(0, 0, 0, 0));
    for (int i = 0; i < 5; ++i) c.fill_rect(4, 2 + i * 10, 24, 6, art::kHazard);
  });
  art::sprite("s_gate_leaf", 100, 16, 0, 0, 1, [](Canvas& c, int) {
    c.clear(art::kSteelDark);
    c.fill_rect(2, 2, 96, 12, art::kSteel);
    for (int x = 12; x < 100; x += 20) c.line(x, 2, x, 14, 2, art::kSteelDark);
    c.fill_circle(6, 8, 4, art::kOutline);
  });
  // The mask is smaller than the picture: only the middle, from 8 to 40 each way, counts for
  // overlaps.
  art::sprite(
      "s_zspawn", 48, 48, 24, 24, 1,
      [](Canvas& c, int) {
        c.clear(rgb(0, 0, 0, 0));
        c.fill_ellipse(24, 24, 22, 16, rgb(40, 30, 22, 220));
        c.fill_ellipse(24, 24, 14, 9, rgb(15, 10, 8));
        c.line(6, 20, 16, 26, 2, rgb(70, 50, 35));
        c.line(32, 22, 44, 30, 2, rgb(70, 50, 35));
      },
      eng::Mask::box(8, 8, 40, 40));
  art::sprite("s_npc_spawn", 32, 32, 16, 16, 1, [](Canvas& c, int) {
    c.clear(rgb(0, 0, 0, 0));
    c.ring(16, 16, 13, 3, rgb(90, 200, 255, 160));
    c.fill_circle(16, 16, 4, rgb(90, 200, 255, 160));
  });
  // Wide enough for a whole squad to stand on it under protect colony.
  art::sprite("s_protectpoint", 128, 128, 64, 64, 1, [](Canvas& c, int) {
    c.clear(rgb(0, 0, 0, 0));
    c.ring(64, 64, 60, 3, rgb(255, 230, 80, 150));
    c.fill_polygon({64, 44, 80, 52, 78, 70, 64, 84, 50, 70, 48, 52}, rgb(255, 230, 80, 90));
  });
}

}  // namespace

void object_coll01::on_draw(eng::Draw& d) {
  draw_wall(*this, d, eng::make_colour_rgb(128, 128, 120), eng::make_colour_rgb(70, 70, 66));
}

void object_coll02::on_draw(eng::Draw& d) {
  draw_wall(*this, d, eng::make_colour_rgb(150, 128, 104), eng::make_colour_rgb(88, 70, 54));
}

void o_ground::on_draw(eng::Draw& d) {
  // Outside: dirt with darker patches; inside the perimeter: a concrete yard.
  const eng::World& w = world();
  d.set_ground(true);
  d.set_alpha(1);
  d.set_colour(eng::make_colour_rgb(92, 84, 58));
  d.rectangle(0, 0, w.room_width(), w.room_height(), false);
  d.set_colour(eng::make_colour_rgb(80, 74, 50));
  // Fixed multipliers scatter the patches without a random source, so every repaint gives the same
  // ground. In a room 2000 wide, patch 7 lands at x = 4291 - 4000 = 291 with radius 30 + 2 * 12 =
  // 54.
  for (int i = 0; i < 40; ++i) {
    const double px = std::fmod(i * 613.0, w.room_width());
    const double py = std::fmod(i * 389.0, w.room_height());
    d.circle(px, py, 30 + (i % 5) * 12, false);
  }
  // The yard must follow the patches, to cover those that fall inside it.
  d.set_colour(eng::make_colour_rgb(112, 112, 106));
  d.rectangle(x, y, x + image_xscale - 1, y + image_yscale - 1, false);
  d.set_colour(eng::make_colour_rgb(100, 100, 95));
  // Slab lines start one slab in and stop short of the far side: a yard 256 wide gets them at 64,
  // 128 and 192.
  for (double gx = x + 64; gx < x + image_xscale; gx += 64) d.line(gx, y, gx, y + image_yscale);
  for (double gy = y + 64; gy < y + image_yscale; gy += 64) d.line(x, gy, x + image_xscale, gy);
  d.set_ground(false);
}

void register_level_fixtures() {
  using eng::KindDefaults;
  using eng::Kinds;
  register_sprites();
  Kinds::add<object_coll01, o_wallcoll>("object_coll01", {.sprite = "s_wall_block", .solid = true});
  Kinds::add<object_coll02, o_wallcoll>("object_coll02", {.sprite = "s_wall_block", .solid = true});
  const KindDefaults blocker{.sprite = "s_gate_blocker", .depth = -2, .solid = true};
  Kinds::add<o_maingate, object_colonygate>("o_maingate", blocker);
  Kinds::add<o_maingate_2, object_colonygate>("o_maingate_2", blocker);
  Kinds::add<o_maingate_3, object_colonygate>("o_maingate_3", blocker);
  Kinds::add<o_maingate_4, object_colonygate>("o_maingate_4", blocker);
  const KindDefaults leaf{.sprite = "s_gate_leaf", .depth = -1, .solid = true};
  Kinds::add<object_maingateA, object_colonygate>("object_maingateA", leaf);
  Kinds::add<object_maingateB, object_colonygate>("object_maingateB", leaf);
  Kinds::add<o_zspawn01>("o_zspawn01", {.sprite = "s_zspawn", .depth = 5});
  Kinds::add<o_npc_spawn>("o_npc_spawn", {.sprite = "s_npc_spawn", .depth = 5});
  Kinds::add<o_protectpoint>("o_protectpoint", {.sprite = "s_protectpoint", .depth = 5});
  // A greater depth lies further back, so this value keeps the ground beneath the markers at 5.
  Kinds::add<o_ground>("o_ground", {.depth = 10000});
}

}  // namespace battle
