// Turrets from above, facing right. A rotating turret is a square base
// (body) under a round head with its weapon; its ghost shows both. The
// fixed turrets are smaller boxes, each with the mark of what it fires.

#include <functional>

#include "items/common/art_kit.h"
#include "items/turrets/turrets.h"

namespace items {

using namespace items::art;

namespace {

constexpr int kSize = 48;
constexpr double kMid = kSize / 2.0;
constexpr double kTurretMask = 40;

using Part = std::function<void(Canvas&, int)>;

void base(Canvas& c, Rgba plate) {
  shadow(c, kMid, kMid, 19, 19);
  box(c, 5, 5, 38, 38, plate);
  bolts(c, kMid, kMid, 22, 4, kOutline);
}

// The machine gun: twin barrels.
void gun_head(Canvas& c, int f) {
  casing(c, kMid, kMid, 11, rgb(96, 104, 112), rgb(150, 158, 166));
  c.fill_rect(kMid + 4, kMid - 5, 20, 4, kOutline);
  c.fill_rect(kMid + 4, kMid + 1, 20, 4, kOutline);
  c.fill_rect(kMid + 5, kMid - 4, 18, 2, rgb(170, 176, 184));
  c.fill_rect(kMid + 5, kMid + 2, 18, 2, rgb(170, 176, 184));
  if (f == 1) c.fill_circle(kMid, kMid, 3, rgb(250, 220, 120));
}
// The spear launcher: one long wooden shaft with a steel point.
void spear_head(Canvas& c, int f) {
  casing(c, kMid, kMid, 11, rgb(120, 84, 50), rgb(170, 130, 80));
  c.line(kMid - 6, kMid, kMid + 18, kMid, 3, kWood);
  c.fill_polygon({kMid + 17, kMid - 4, kMid + 24, kMid, kMid + 17, kMid + 4}, kSteel);
  if (f == 1) c.fill_circle(kMid, kMid, 3, rgb(250, 220, 120));
}
// The arrow turret: a crossbow, its bow bent across the front.
void arrow_head(Canvas& c, int f) {
  casing(c, kMid, kMid, 10, rgb(60, 110, 60), rgb(110, 170, 100));
  std::vector<double> bow;
  for (int k = 0; k <= 10; ++k) {
    const double t = -1 + 0.2 * k;
    bow.push_back(kMid + 12 + 5 * (1 - t * t));
    bow.push_back(kMid + 17 * t);
  }
  for (size_t k = 2; k < bow.size(); k += 2) {
    c.line(bow[k - 2], bow[k - 1], bow[k], bow[k + 1], 2.4, kWoodDark);
  }
  c.line(kMid + 12, kMid - 17, kMid + 6, kMid, 0.8, rgb(230, 230, 220));
  c.line(kMid + 12, kMid + 17, kMid + 6, kMid, 0.8, rgb(230, 230, 220));
  c.line(kMid, kMid, kMid + 22, kMid, 1.6, rgb(230, 220, 200));
  if (f == 1) c.fill_circle(kMid, kMid, 3, rgb(250, 220, 120));
}
// The missile pod: four red-tipped missiles in a dark box.
void homing_head(Canvas& c, int f) {
  box(c, kMid - 10, kMid - 12, 24, 24, rgb(54, 58, 66));
  for (double dy : {-6.0, 6.0}) {
    for (double dx : {0.0, 8.0}) {
      c.fill_circle(kMid - 2 + dx, kMid + dy, 3.4, kOutline);
      c.fill_circle(kMid - 2 + dx, kMid + dy, 2.5, rgb(220, 40, 30));
    }
  }
  c.fill_rect(kMid + 14, kMid - 2, 6, 4, rgb(220, 40, 30));
  if (f == 1) c.fill_circle(kMid - 6, kMid, 2, rgb(255, 255, 255));
}

// Round collision shapes: a body's stays inside the 15 px at which its
// head's shots start, so they leave clear of it; the head's covers that point
// at every angle, so the bullet finds its muzzle.
constexpr double kBodyRadius = 13;
constexpr double kHeadRadius = 18;

void round_sprite(const char* name, int size, double radius, int frames, Part paint) {
  sprite(name, size, size, size / 2.0, size / 2.0, frames, std::move(paint),
         eng::Mask::circle(size / 2.0, size / 2.0, radius));
}

void rotating(const char* ghost, const char* body, const char* head, Rgba plate, Part paint) {
  item_sprite(ghost, kSize, kSize, kTurretMask, kTurretMask, false, 2, [=](Canvas& c, int f) {
    c.clear(kClear);
    base(c, plate);
    paint(c, f);
  });
  round_sprite(body, kSize, kBodyRadius, 1, [=](Canvas& c, int) {
    c.clear(kClear);
    base(c, plate);
  });
  round_sprite(head, kSize, kHeadRadius, 1, [=](Canvas& c, int) {
    c.clear(kClear);
    paint(c, 0);
  });
}

// The soft shadow a tall head throws down and to the right.
void head_shadow(const char* name) {
  sprite(name, kSize, kSize, kMid - 4, kMid - 5, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_ellipse(kMid, kMid, 15, 12, rgb(0, 0, 0, 60));
  });
}

// A fixed turret: a small armoured box and its business end, with a row of
// lamps along its back that its frame lights: the mini turret's go out one
// by one as it warms up, every shot of the mini, laser and poison turrets
// lights one more.
constexpr double kFixedRadius = 14;

void fixed(const char* name, Rgba body, int frames, Part front) {
  sprite(
      name, 40, 40, 20, 20, frames,
      [=](Canvas& c, int f) {
        c.clear(kClear);
        shadow(c, 20, 20, 15, 15);
        box(c, 4, 6, 28, 28, body);
        c.fill_rect(6, 8, 24, 3, faded(rgb(255, 255, 255), 60));
        front(c, f);
        for (int k = 0; k < f && frames > 1; ++k) {
          const double ly = 9 + 22.0 * k / (frames - 1);
          c.fill_circle(7, ly, 1.4, rgb(255, 210, 60));
        }
      },
      eng::Mask::circle(20, 20, kFixedRadius));
}

// The shots, drawn facing right.
void shots() {
  // A bright tracer.
  // The shots' shapes lie about their point (the origin), so they strike
  // with it and leave their turret's body clear.
  sprite(
      "s_turrbullet", 16, 6, 8, 3, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.line(1, 3, 15, 3, 3, rgb(255, 200, 60, 150));
        c.line(6, 3, 15, 3, 1.6, rgb(255, 250, 200));
      },
      eng::Mask::box(7, 2, 9, 4));
  // A spear: a long shaft with a steel head; frame 1 has its point buried.
  sprite(
      "s_spammo", 40, 8, 36, 4, 2,
      [](Canvas& c, int f) {
        c.clear(kClear);
        const double tip = f == 1 ? 34 : 39;
        c.line(1, 4, tip - 6, 4, 4.2, kOutline);
        c.line(2, 4, tip - 6, 4, 2.6, kWood);
        c.fill_polygon({tip - 8, 0.5, tip, 4, tip - 8, 7.5}, kOutline);
        c.fill_polygon({tip - 7, 1.5, tip - 1, 4, tip - 7, 6.5}, kSteel);
        if (f == 1) c.fill_circle(tip - 2, 4, 2.4, rgb(150, 20, 20));
      },
      eng::Mask::box(30, 2, 36, 6));
  // An arrow: thin, fletched in white.
  sprite(
      "s_arrammo", 28, 8, 26, 4, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.line(2, 4, 24, 4, 3, kOutline);
        c.line(2, 4, 24, 4, 1.8, rgb(230, 210, 160));
        c.fill_polygon({21, 1, 27.5, 4, 21, 7}, kSteelDark);
        c.fill_polygon({0, 0.5, 7, 4, 0, 7.5}, rgb(250, 80, 60));
      },
      eng::Mask::box(20, 2, 26, 6));
  // A red-nosed missile with its flame behind.
  sprite(
      "s_homammo", 26, 12, 13, 6, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.fill_ellipse(4, 6, 4, 2.6, rgb(255, 170, 40, 200));
        c.fill_rect(6, 3.5, 13, 5, rgb(210, 214, 220));
        c.fill_polygon({19, 3.5, 25, 6, 19, 8.5}, rgb(220, 40, 30));
        c.fill_polygon({6, 2, 10, 3.5, 6, 3.5}, kSteelDark);
        c.fill_polygon({6, 10, 10, 8.5, 6, 8.5}, kSteelDark);
      },
      eng::Mask::circle(13, 6, 6));
  // The mini turret's shell: a cyan-ringed pellet.
  sprite(
      "s_miniTurrBullet", 12, 12, 6, 6, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.fill_circle(6, 6, 5, rgb(60, 220, 255, 140));
        c.fill_circle(6, 6, 3, rgb(240, 250, 255));
      },
      eng::Mask::circle(6, 6, 4));
  // The laser: a long red bolt.
  sprite(
      "s_LazerTurrBullet", 30, 6, 15, 3, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.line(1, 3, 29, 3, 5, rgb(255, 40, 40, 110));
        c.line(3, 3, 27, 3, 2, rgb(255, 210, 210));
      },
      eng::Mask::box(7, 0, 23, 6));
  // The poison: a dripping green glob.
  sprite(
      "s_PoisTurrBull", 16, 12, 8, 6, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.fill_ellipse(3, 6, 3, 2, rgb(90, 200, 40, 120));
        c.fill_circle(9, 6, 4.5, rgb(110, 220, 50));
        c.fill_circle(10, 5, 1.6, rgb(210, 255, 170));
      },
      eng::Mask::circle(8, 6, 5));
  // The smart shot: a spinning blue-white diamond.
  sprite(
      "s_SmartTurrBullet", 14, 14, 7, 7, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.fill_polygon({7, 0, 14, 7, 7, 14, 0, 7}, rgb(40, 160, 255, 180));
        c.fill_polygon({7, 3, 11, 7, 7, 11, 3, 7}, rgb(230, 250, 255));
      },
      eng::Mask::circle(7, 7, 5));
}

}  // namespace

void register_turret_art() {
  rotating("s_item_turrent", "s_item_turbody", "s_item_turhead", rgb(110, 114, 120), gun_head);
  rotating("s_item_spturrent", "s_item_spturbody", "s_item_spturhead", rgb(130, 104, 70),
           spear_head);
  rotating("s_item_arrturrent", "s_item_arrturbody", "s_item_arrturhead", rgb(84, 120, 80),
           arrow_head);
  rotating("s_item_homturrent", "s_item_hoturbody", "s_item_hoturhead", rgb(80, 84, 96),
           homing_head);

  head_shadow("s_spturshadow");
  head_shadow("s_arrturshadow");
  head_shadow("s_homturshadow");
  shots();

  fixed("s_item_miniturrent", rgb(96, 110, 70), 7, [](Canvas& c, int) {
    c.fill_rect(30, 17, 9, 6, kOutline);
    c.fill_rect(31, 18, 8, 4, kSteel);
    c.fill_circle(18, 20, 5, kSteelDark);
  });
  fixed("s_item_lazerturrent", rgb(44, 46, 60), 10, [](Canvas& c, int) {
    c.fill_rect(30, 16, 6, 8, kOutline);
    c.fill_circle(36, 20, 3.5, rgb(255, 60, 60));
    c.fill_circle(36, 20, 1.6, rgb(255, 220, 220));
    c.line(10, 20, 28, 20, 2, rgb(255, 60, 60));
  });
  fixed("s_item_fireturrent", rgb(190, 90, 30), 1, [](Canvas& c, int) {
    c.fill_circle(16, 20, 7, rgb(230, 150, 40));
    c.fill_polygon({30, 16, 39, 13, 39, 27, 30, 24}, kOutline);
    c.fill_polygon({31, 17, 38, 15, 38, 25, 31, 23}, rgb(255, 200, 60));
  });
  fixed("s_item_poisionturrent", rgb(70, 130, 50), 11, [](Canvas& c, int) {
    c.fill_circle(16, 20, 7, rgb(190, 60, 190));
    c.fill_circle(16, 20, 3, rgb(240, 150, 240));
    c.fill_rect(30, 17, 9, 6, kOutline);
    c.fill_rect(31, 18, 8, 4, rgb(150, 230, 90));
  });
  fixed("s_item_smartturrent", rgb(60, 110, 190), 1, [](Canvas& c, int) {
    c.fill_circle(18, 20, 9, rgb(220, 230, 245));
    c.fill_circle(21, 20, 3.5, kOutline);
    c.fill_circle(21, 20, 2, rgb(60, 220, 255));
    c.fill_rect(30, 18, 9, 4, kOutline);
  });
}

}  // namespace items
