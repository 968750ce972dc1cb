// The HUD, painted in code: joysticks, fire pad, targets, the layout lock,
// the switch column, COMMAND, the health bar and the hurt flash. Controls are
// translucent plates and rings that read over any ground, one accent colour
// per family, with big simple icons that stay clear at a phone's size.

#include "battle/hud/art_hud.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/art/art_sets.h"
#include "engine/core/geometry.h"
#include "engine/gfx/draw.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

constexpr Rgba kInk = rgb(14, 20, 24);

void rounded_outline(Canvas& c, double x, double y, double w, double h, double r, double width,
                     Rgba col) {
  const std::vector<double> xy = rounded_path(x, y, w, h, r);
  for (size_t i = 0; i < xy.size(); i += 2) {
    const size_t j = (i + 2) % xy.size();
    c.line(xy[i], xy[i + 1], xy[j], xy[j + 1], width, col);
  }
}

// A ring of short dashes: the unlocked look of a movable control.
void dashed_ring(Canvas& c, double cx, double cy, double r, double width, Rgba col) {
  constexpr int kDashes = 16;
  for (int k = 0; k < kDashes; ++k) {
    const double a0 = 2 * eng::kPi * k / kDashes, a1 = a0 + eng::kPi / kDashes;
    c.line(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1),
           cy + r * std::sin(a1), width, col);
  }
}

// The common base of the joysticks and the fire pad: a dark translucent disc
// with a ring, or a dashed yellow ring while the layout is unlocked.
void control_disc(Canvas& c, double size, Rgba accent, bool unlocked) {
  const double m = size / 2, r = m - 4;
  c.clear(kClear);
  c.fill_circle(m, m, r, faded(kInk, 110));
  if (unlocked) {
    dashed_ring(c, m, m, r - 1, 5, kAccentLock);
  } else {
    c.ring(m, m, r, 5, faded(kInk, 160));
    c.ring(m, m, r - 1, 3, faded(accent, 210));
  }
  c.ring(m, m, r * 0.45, 2, faded(accent, 90));
}

void arrow_head(Canvas& c, double cx, double cy, double angle, double len, Rgba col) {
  const double ca = std::cos(angle), sa = std::sin(angle);
  const double px = -sa, py = ca;
  c.fill_polygon({cx + ca * len, cy + sa * len, cx + px * len * 0.8, cy + py * len * 0.8,
                  cx - px * len * 0.8, cy - py * len * 0.8},
                 col);
}

void crosshair(Canvas& c, double cx, double cy, double r, double width, Rgba col) {
  c.ring(cx, cy, r, width, col);
  for (int k = 0; k < 4; ++k) {
    const double a = eng::kPi / 2 * k;
    c.line(cx + (r - 4) * std::cos(a), cy + (r - 4) * std::sin(a), cx + (r + 7) * std::cos(a),
           cy + (r + 7) * std::sin(a), width, col);
  }
  c.fill_circle(cx, cy, width * 0.8, col);
}

void knob(Canvas& c, double size, Rgba face, Rgba edge) {
  const double m = size / 2;
  c.clear(kClear);
  c.fill_circle(m, m, m - 1, faded(kInk, 150));
  c.fill_circle(m, m, m - 4, faded(face, 225));
  c.ring(m, m, m - 4, 2.5, edge);
  c.fill_circle(m - m * 0.25, m - m * 0.25, m * 0.28, rgb(255, 255, 255, 120));
}

void paint_joysticks() {
  constexpr int kStick = 124;
  sprite(
      "s_joyrotate_frame", kStick, kStick, kStick / 2.0, kStick / 2.0, 2,
      [](Canvas& c, int f) {
        control_disc(c, kStick, kAccentStick, f == 1);
        // Sight marks: this stick aims.
        for (int k = 0; k < 4; ++k) {
          const double a = eng::kPi / 2 * k;
          c.line(62 + 40 * std::cos(a), 62 + 40 * std::sin(a), 62 + 52 * std::cos(a),
                 62 + 52 * std::sin(a), 5, faded(kAccentStick, 200));
        }
      },
      eng::Mask::circle(kStick / 2.0, kStick / 2.0, kStick / 2.0 - 4));
  sprite(
      "s_joymove_frame", kStick, kStick, kStick / 2.0, kStick / 2.0, 2,
      [](Canvas& c, int f) {
        control_disc(c, kStick, kAccentStick, f == 1);
        // Arrows on four sides: this stick walks.
        for (int k = 0; k < 4; ++k) {
          const double a = eng::kPi / 2 * k;
          arrow_head(c, 62 + 44 * std::cos(a), 62 + 44 * std::sin(a), a, 9,
                     faded(kAccentStick, 210));
        }
      },
      eng::Mask::circle(kStick / 2.0, kStick / 2.0, kStick / 2.0 - 4));
  sprite(
      "s_rotfireframe", kStick, kStick, kStick / 2.0, kStick / 2.0, 2,
      [](Canvas& c, int f) {
        control_disc(c, kStick, kAccentFire, f == 1);
        c.fill_circle(62, 62, 30, faded(kAccentFire, 170));
        c.ring(62, 62, 30, 3, faded(rgb(255, 200, 180), 200));
        // A round of ammunition, point up.
        c.fill_rect(55, 58, 14, 22, rgb(250, 214, 120));
        c.fill_ellipse(62, 58, 7, 12, rgb(200, 120, 60));
        c.fill_rect(53, 78, 18, 4, rgb(180, 140, 60));
      },
      eng::Mask::circle(kStick / 2.0, kStick / 2.0, kStick / 2.0 - 4));
  sprite(
      "s_joyrothandle", 52, 52, 26, 26, 1,
      [](Canvas& c, int) {
        knob(c, 52, kAccentStick, kInk);
        crosshair(c, 26, 26, 8, 2.5, kInk);
      },
      eng::Mask::circle(26, 26, 20));
  sprite(
      "s_joymovehandle", 52, 52, 26, 26, 1, [](Canvas& c, int) { knob(c, 52, kAccentStick, kInk); },
      eng::Mask::circle(26, 26, 20));
  sprite(
      "s_rf_box", 48, 48, 24, 24, 1,
      [](Canvas& c, int) {
        knob(c, 48, kAccentFire, rgb(90, 10, 5));
        crosshair(c, 24, 24, 8, 2.5, rgb(255, 240, 230));
      },
      eng::Mask::circle(24, 24, 18));
  // Where a tap aims, on the battlefield.
  sprite(
      "s_pointtarget", 56, 56, 28, 28, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        crosshair(c, 28, 28, 15, 6, faded(kInk, 150));
        crosshair(c, 28, 28, 15, 3, kAccentFire);
      },
      eng::Mask::circle(28, 28, 10));
  // Where a finger came down: a ring that widens and fades.
  sprite(
      "s_fingermark", 32, 32, 16, 16, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.ring(16, 16, 13, 3, rgb(255, 255, 255, 220));
      },
      eng::Mask::box(8, 8, 24, 24));
}

void padlock(Canvas& c, double x, double y, bool open, Rgba col) {
  c.fill_rect(x, y + 8, 16, 12, col);
  const double lift = open ? 3 : 0;
  // The shackle stays inside the plate when open, lifted or not.
  c.line(x + 4, y + 9 - lift, x + 4, y + 5 - lift, 3, col);
  c.line(x + 12, y + 9 - (open ? 0 : lift), x + 12, y + 5 - lift, 3, col);
  c.ring(x + 8, y + 5 - lift, 4, 3, col);
  c.fill_rect(x + 6.5, y + 12, 3, 5, open ? kAccentLock : kInk);
}

void paint_lock() {
  // A padlock and a four-way arrow: the layout of the HUD can be moved.
  sprite("s_gui_lock", 64, 28, 32, 14, 2, [](Canvas& c, int f) {
    const bool open = f == 1;
    hud_plate(c, 64, 28, kAccentLock, open);
    const Rgba ink = open ? kInk : kAccentLock;
    padlock(c, 8, 6, open, ink);
    c.line(34, 14, 56, 14, 2.5, ink);
    c.line(45, 4, 45, 24, 2.5, ink);
    arrow_head(c, 57, 14, 0, 4, ink);
    arrow_head(c, 33, 14, eng::kPi, 4, ink);
    arrow_head(c, 45, 3, -eng::kPi / 2, 4, ink);
    arrow_head(c, 45, 25, eng::kPi / 2, 4, ink);
  });
}

// The switches are painted large and drawn at 1/2.25: their touch outline
// is drawn size times 1.5.
constexpr int kSwitch = 96;

void switch_plate(Canvas& c, Rgba accent, bool lit) {
  c.clear(kClear);
  c.fill_circle(48, 48, 46, kPlateEdge);
  c.fill_circle(48, 48, 42, lit ? accent : kPlate);
  c.ring(48, 48, 42, 6, accent);
}

void rifle(Canvas& c, Rgba ink, double barrel, bool scope, bool pump) {
  c.fill_rect(14, 42, 26, 14, ink);     // stock
  c.fill_rect(36, 40, 26, 12, ink);     // body
  c.fill_rect(58, 43, barrel, 7, ink);  // barrel
  c.fill_rect(44, 50, 8, 16, ink);      // grip / magazine
  if (scope) c.fill_rect(42, 30, 22, 8, ink);
  if (pump) c.fill_rect(62, 50, 14, 7, ink);
}

void paint_switches() {
  const Rgba heal = rgb(255, 90, 90);
  sprite("s_healswitch", kSwitch, kSwitch, 48, 48, 2, [heal](Canvas& c, int f) {
    switch_plate(c, heal, f == 1);
    const Rgba ink = f ? kInk : heal;
    c.fill_rect(38, 20, 20, 56, ink);
    c.fill_rect(20, 38, 56, 20, ink);
  });
  const Rgba arms = kAccentSquad;
  sprite("sprite_knife_switch", kSwitch, kSwitch, 48, 48, 2, [arms](Canvas& c, int f) {
    switch_plate(c, arms, f == 1);
    const Rgba ink = f ? kInk : arms;
    c.fill_polygon({34, 56, 78, 30, 82, 34, 42, 62}, ink);  // blade
    c.line(28, 50, 44, 68, 6, ink);                         // guard
    c.line(20, 70, 32, 60, 9, ink);                         // handle
  });
  sprite("sprite_hgun_switch", kSwitch, kSwitch, 48, 48, 2, [arms](Canvas& c, int f) {
    switch_plate(c, arms, f == 1);
    const Rgba ink = f ? kInk : arms;
    c.fill_rect(24, 34, 50, 14, ink);                       // slide
    c.fill_polygon({28, 46, 44, 46, 40, 72, 26, 72}, ink);  // grip
    c.line(44, 50, 50, 58, 4, ink);                         // trigger guard
  });
  // 0 machine gun, 1 shotgun, 2 sniper rifle, 3 no main weapon.
  sprite("sprite_weap_switch", kSwitch, kSwitch, 48, 48, 4, [arms](Canvas& c, int f) {
    switch_plate(c, arms, false);
    switch (f) {
      case 0:
        rifle(c, arms, 20, false, false);
        c.fill_rect(30, 50, 6, 10, arms);  // second magazine: automatic
        break;
      case 1:
        rifle(c, arms, 22, false, true);
        break;
      case 2:
        rifle(c, arms, 26, true, false);
        break;
      default:
        rifle(c, faded(arms, 90), 20, false, false);
        c.line(22, 74, 74, 22, 8, rgb(255, 90, 90));
        break;
    }
  });
}

void paint_command() {
  sprite("sprite_compcontrol", 92, 30, 46, 15, 2,
         [](Canvas& c, int f) { hud_plate(c, 92, 30, kAccentSquad, f == 1); });
}

void paint_health_bar() {
  // 11 frames: full and green at 0, a red sliver at 10.
  sprite("s_healthbar", 40, 7, 20, 3.5, 11, [](Canvas& c, int f) {
    c.clear(kClear);
    rounded_rect(c, 0, 0, 40, 7, 3.5, rgb(10, 10, 10, 200));
    const double share = f >= 10 ? 0.06 : (10 - f) / 10.0;
    const double t = f / 10.0;  // green through yellow to red
    const Rgba fill = rgb(static_cast<int>(std::min(255.0, 60 + 400 * t)),
                          static_cast<int>(std::min(230.0, 460 * (1 - t))), 40);
    rounded_rect(c, 1.5, 1.5, 37 * share, 4, 2, fill);
  });
}

void paint_hurt_flash() {
  // Drawn 61 times over: red at the screen's edges, clear in its middle.
  sprite(
      "s_solHurtRed", 13, 9, 6.5, 4.5, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        constexpr int kBands = 12;
        constexpr double kBand = 0.25;
        for (int k = 0; k < kBands; ++k) {
          const double in = k * kBand;
          const Rgba red = rgb(230, 20, 20, 70 - 5 * k);
          c.fill_rect(in, in, 13 - 2 * in, kBand, red);
          c.fill_rect(in, 9 - in - kBand, 13 - 2 * in, kBand, red);
          c.fill_rect(in, in + kBand, kBand, 9 - 2 * in - 2 * kBand, red);
          c.fill_rect(13 - in - kBand, in + kBand, kBand, 9 - 2 * in - 2 * kBand, red);
        }
      },
      eng::Mask::none());
}

}  // namespace

void hud_plate(Canvas& c, double w, double h, Rgba accent, bool lit) {
  const double r = std::min(10.0, h / 2);
  c.clear(kClear);
  rounded_rect(c, 1, 1, w - 2, h - 2, r - 1, lit ? accent : kPlate);
  rounded_outline(c, 1.5, 1.5, w - 3, h - 3, r - 1.5, 3, kPlateEdge);
  rounded_outline(c, 2.5, 2.5, w - 5, h - 5, r - 2.5, 2, accent);
}

void hud_caption(eng::Draw& d, double x, double y, std::string_view text, bool lit, double scale) {
  d.set_font("font_ammo");
  d.set_alpha(1);
  d.set_colour(lit ? eng::make_colour_rgb(14, 20, 24) : eng::make_colour_rgb(235, 240, 245));
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text_transformed(x, y, text, scale, scale, 0);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

void register_hud_art() {
  paint_joysticks();
  paint_lock();
  paint_switches();
  paint_command();
  paint_health_bar();
  paint_hurt_flash();
}

}  // namespace battle::art
