// The explosives from above, facing right: the canister, three charges told
// apart by their fittings, the shooter's tubes, the sticky bomb, the rocket,
// the demolition set and the two thrown bombs.

#include <cmath>

#include "items/common/art_kit.h"
#include "items/explosives/explosives.h"

namespace items {

using namespace items::art;

namespace {

const Rgba kPutty = rgb(214, 206, 170), kPuttyDark = rgb(150, 142, 110);
const Rgba kLamp = rgb(255, 60, 40);

// A charge: a block of putty with a strap and a fitting painted by `top`.
template <class Top>
void charge(const char* name, Top top) {
  item_sprite(name, 32, 28, 26, 20, false, 1, [=](Canvas& c, int) {
    c.clear(kClear);
    box(c, 3, 4, 26, 20, kPutty);
    c.fill_rect(4, 5, 24, 4, rgb(232, 226, 196));
    c.fill_rect(11, 4, 3, 20, kPuttyDark);
    c.fill_rect(19, 4, 3, 20, kPuttyDark);
    top(c);
  });
}

}  // namespace

void register_explosive_art() {
  // Gas canister: a red bottle lying on the ground, valve forward; each hit
  // (frames 1 to 3) dents it and lets gas hiss out.
  item_sprite("s_it_gas", 36, 28, 30, 22, false, 4, [](Canvas& c, int f) {
    c.clear(kClear);
    shadow(c, 16, 14, 13, 9);
    c.fill_ellipse(15, 14, 13, 10, kOutline);
    c.fill_ellipse(15, 14, 12, 9, rgb(200, 40, 36));
    c.fill_rect(7, 7, 14, 3, rgb(240, 110, 100));
    box(c, 27, 10, 6, 8, kSteel);
    c.fill_rect(10, 12, 8, 4, kHazard);
    for (int k = 0; k < f; ++k) {
      c.fill_circle(9 + k * 6, 19 - (k % 2) * 9, 2, rgb(90, 20, 18));
      c.fill_circle(33, 9 - k * 3, 1.5 + k * 0.6, rgb(220, 230, 200, 150));
    }
  });
  charge("s_it_C4", [](Canvas& c) {  // a receiver with its aerial
    box(c, 13, 10, 8, 8, rgb(40, 40, 44));
    c.line(17, 10, 27, 1, 1.4, kOutline);
    c.fill_circle(27, 1.5, 1.5, kLamp);
  });
  charge("s_it_TimerC4", [](Canvas& c) {  // a clock face
    box(c, 10, 8, 13, 12, rgb(30, 30, 34));
    c.fill_rect(12, 11, 9, 6, rgb(40, 200, 80));
    c.fill_rect(14, 13, 5, 2, rgb(20, 60, 30));
  });
  charge("s_it_DominoC4", [](Canvas& c) {  // domino pips
    box(c, 9, 8, 15, 12, rgb(245, 245, 240));
    c.line(16.5, 9, 16.5, 19, 1, kOutline);
    for (double x : {12.0, 14.5}) c.fill_circle(x, 14, 1.2, kOutline);
    for (double x : {19.0, 21.5}) c.fill_circle(x, 11.5 + (x - 19) * 2, 1.2, kOutline);
  });
  // Explosive shooter: a launcher of ten tubes, frame n with n fired.
  item_sprite("s_it_ExpShooter", 40, 40, 34, 34, false, 11, [](Canvas& c, int f) {
    c.clear(kClear);
    shadow(c, 20, 20, 16, 16);
    box(c, 4, 4, 30, 32, rgb(70, 76, 60));
    for (int k = 0; k < 10; ++k) {
      const double x = 10 + (k % 2) * 10, y = 7 + (k / 2) * 6;
      c.fill_circle(x + 4, y + 2, 2.6, kOutline);
      if (k >= f) c.fill_circle(x + 4, y + 2, 1.8, rgb(255, 150, 40));
    }
    c.fill_polygon({34, 14, 39, 20, 34, 26}, kHazard);
  });
  // Sticky bomb: a red bundle with a fuse, smeared with glue.
  item_sprite("s_it_StickBomb", 24, 24, 16, 16, false, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_ellipse(12, 12, 10, 9, rgb(120, 200, 80, 140));
    box(c, 5, 6, 14, 12, rgb(180, 30, 30));
    c.fill_rect(9, 6, 2, 12, rgb(230, 200, 60));
    c.fill_rect(14, 6, 2, 12, rgb(230, 200, 60));
    c.line(19, 12, 23, 8, 1.5, rgb(60, 60, 60));
  });
  // Firework rocket: a striped tube with its cone forward and a stick behind.
  item_sprite("s_it_FireRocket", 40, 16, 34, 12, true, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.line(1, 8, 14, 8, 1.6, kWoodDark);
    box(c, 12, 4, 20, 8, rgb(60, 90, 200));
    c.fill_rect(18, 5, 3, 6, rgb(255, 255, 255));
    c.fill_rect(25, 5, 3, 6, rgb(255, 255, 255));
    c.fill_polygon({32, 3, 39, 8, 32, 13}, rgb(230, 40, 40));
  });
  // Demolition stick: a red stick with a white band and a cap.
  item_sprite("s_it_DemoStick", 32, 14, 28, 10, true, 1, [](Canvas& c, int) {
    c.clear(kClear);
    box(c, 3, 3, 25, 8, rgb(200, 40, 30));
    c.fill_rect(12, 4, 4, 6, rgb(245, 240, 230));
    box(c, 27, 4, 4, 6, kSteelDark);
  });
  // Detonator: a box with a T-handle plunger, up before the first press (0),
  // pushed (1), then worn: frames 2 to 10 light one more of nine lamps.
  item_sprite("s_it_DemoDetonator", 32, 32, 28, 28, false, 11, [](Canvas& c, int f) {
    c.clear(kClear);
    shadow(c, 16, 16, 13, 13);
    box(c, 4, 6, 24, 22, rgb(150, 110, 40));
    c.fill_rect(6, 8, 20, 3, rgb(190, 150, 70));
    const double h = f == 1 ? 4 : 9;
    c.line(16, 17, 16, 17 - h, 2.5, kOutline);
    c.line(9, 17 - h, 23, 17 - h, 3, kOutline);
    for (int k = 0; k < 9; ++k) {
      const bool used = f >= 2 && k < f - 1;
      c.fill_circle(7 + k * 2.3, 25, 0.9, used ? kLamp : rgb(60, 50, 30));
    }
    if (f == 1) c.fill_circle(24, 21, 1.8, kLamp);
  });
  // Demolition wire: a coil's length of cable, red alone, yellow joined,
  // black and broken once burnt; outlined so it reads on the concrete.
  item_sprite("s_it_DemoWire", 44, 12, 38, 8, true, 3, [](Canvas& c, int f) {
    c.clear(kClear);
    const Rgba col = f == 0 ? rgb(215, 70, 50) : f == 1 ? rgb(250, 210, 40) : rgb(30, 26, 24);
    for (int pass = 0; pass < 2; ++pass) {
      for (int k = 0; k < 10; ++k) {
        if (f == 2 && k % 3 == 1) continue;
        const double x0 = 2 + k * 4;
        c.line(x0, 6 + 2 * std::sin(k), x0 + 4, 6 + 2 * std::sin(k + 1), pass == 0 ? 3.6 : 2,
               pass == 0 ? kOutline : col);
      }
    }
    c.fill_circle(3, 6, 2.2, kOutline);
    c.fill_circle(41, 6, 2.2, kOutline);
  });
  // Gunpowder: a dark heap; burning (frame 2) it glows.
  item_sprite("s_it_GunPowder", 30, 30, 24, 24, false, 3, [](Canvas& c, int f) {
    c.clear(kClear);
    c.fill_ellipse(15, 15, 13, 11, rgb(40, 36, 34));
    c.fill_ellipse(14, 13, 8, 6, rgb(70, 64, 60));
    for (int k = 0; k < 6; ++k) c.fill_circle(8 + k * 3, 11 + (k * 7) % 9, 0.9, rgb(120, 112, 100));
    if (f == 1) c.ring(15, 15, 13, 1.2, rgb(250, 210, 40));
    if (f == 2) {
      c.fill_ellipse(15, 15, 10, 8, rgb(255, 120, 20, 200));
      c.fill_ellipse(15, 14, 5, 4, rgb(255, 230, 120));
    }
  });
  // The thrown bombs: a glowing lava ball and a green pineapple grenade.
  sprite("s_it_LavaBomb", 20, 20, 10, 10, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_circle(10, 10, 8, kOutline);
    c.fill_circle(10, 10, 7, rgb(210, 60, 20));
    c.fill_circle(8, 8, 3.5, rgb(255, 190, 60));
    c.fill_circle(13, 12, 1.5, rgb(255, 230, 120));
  });
  sprite("s_it_grenade", 20, 16, 9, 8, 1, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_ellipse(8, 8, 7, 6, kOutline);
    c.fill_ellipse(8, 8, 6, 5, rgb(70, 100, 50));
    c.line(4, 8, 12, 8, 0.8, rgb(40, 60, 30));
    c.line(8, 3, 8, 13, 0.8, rgb(40, 60, 30));
    box(c, 14, 5, 4, 6, kSteel);
    c.ring(18.5, 5, 1.5, 0.8, kSteel);
  });
}

}  // namespace items
