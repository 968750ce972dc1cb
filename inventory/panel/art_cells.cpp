// The cell icons. Each is a plate edged in its page's colour (lit: filled with
// it) carrying a picture of the kind, drawn big and simple so that every kind
// reads apart at a phone's size: the mines as discs with their own marks, the
// walls by their material, the turrets by what they shoot, and so on.

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "battle/art/art.h"
#include "battle/hud/art_hud.h"
#include "engine/core/geometry.h"
#include "inventory/kinds/item_kinds.h"
#include "inventory/panel/art_panel.h"

namespace inventory {
namespace {

using battle::art::rgb;
using eng::Canvas;
using eng::Rgba;
using Icon = std::function<void(Canvas&)>;

// The icons below mix kMid with literal pixel positions chosen for a 48 px square, so changing
// this size alone would shift the centred shapes and the plate but leave the rest where they are.
constexpr int kSize = 48;
constexpr double kMid = kSize / 2.0;
constexpr double kPi = eng::kPi;

constexpr Rgba kInk = rgb(20, 20, 22);
constexpr Rgba kOlive = rgb(92, 110, 60);
constexpr Rgba kRed = rgb(220, 50, 40);
constexpr Rgba kOrange = rgb(255, 140, 30);
constexpr Rgba kYellow = rgb(250, 215, 60);
constexpr Rgba kIce = rgb(150, 220, 255);
constexpr Rgba kToxic = rgb(120, 230, 70);
constexpr Rgba kSteel = rgb(170, 180, 190);
constexpr Rgba kSteelDark = rgb(80, 88, 98);
constexpr Rgba kWood = rgb(170, 115, 60);
constexpr Rgba kWoodDark = rgb(105, 66, 32);
constexpr Rgba kBrass = rgb(215, 170, 70);
constexpr Rgba kWhite = rgb(240, 240, 240);
constexpr Rgba kBlue = rgb(70, 140, 255);
constexpr Rgba kMoney = rgb(90, 180, 90);

// A star of `n` points between radii r0 and r1.
std::vector<double> star(double cx, double cy, int n, double r0, double r1, double turn = 0) {
  std::vector<double> xy;
  for (int k = 0; k < 2 * n; ++k) {
    // Corners lie pi / n apart, even ones on the outer radius r1 and odd ones on r0. For n = 8
    // that makes 16 corners 22.5 degrees apart, the first an outer one pointing right when turn is
    // 0.
    const double a = turn + kPi * k / n, r = k % 2 ? r0 : r1;
    xy.push_back(cx + r * std::cos(a));
    xy.push_back(cy + r * std::sin(a));
  }
  return xy;
}

// The flame reaches s above its centre, 0.7 s below it and 0.6 s to either side, so s = 9 at (24,
// 24) spans y 15 to 30.3. The yellow core has to be painted after the orange, which would
// otherwise cover it.
void flame(Canvas& c, double cx, double cy, double s) {
  c.fill_polygon({cx, cy - s, cx + s * 0.6, cy + s * 0.1, cx + s * 0.4, cy + s * 0.7, cx - s * 0.4,
                  cy + s * 0.7, cx - s * 0.6, cy + s * 0.1},
                 kOrange);
  c.fill_polygon({cx, cy - s * 0.3, cx + s * 0.3, cy + s * 0.4, cx - s * 0.3, cy + s * 0.4},
                 kYellow);
}

// Both bars are s long and s / 3 thick and overlap in the middle. With s = 18 around (24, 25) the
// upright covers x 21 to 27 and y 16 to 34.
void cross(Canvas& c, double cx, double cy, double s, Rgba col) {
  c.fill_rect(cx - s / 6, cy - s / 2, s / 3, s, col);
  c.fill_rect(cx - s / 2, cy - s / 6, s, s / 3, col);
}

// A landmine seen from above with a mark of its own in the middle.
void mine(Canvas& c, double r, Rgba body, const Icon& mark) {
  // Painted from the outside in: the wider ink disc survives as a 2 px rim, and the mark goes last
  // so that it lies over the ring. For r = 15 the ring sits at 10.5, which is roughly the room a
  // mark has.
  c.fill_circle(kMid, kMid, r + 2, kInk);
  c.fill_circle(kMid, kMid, r, body);
  c.ring(kMid, kMid, r * 0.7, 1.5, kInk);
  mark(c);
}

// Has the signature of an Icon, so it can be handed to mine() directly as the mark.
void red_button(Canvas& c) { c.fill_circle(kMid, kMid, 5, kRed); }

// A small fixed turret: a square box whose muzzle shows what it fires.
void box_turret(Canvas& c, Rgba muzzle, const Icon& shot) {
  // The shot callback draws in whole-canvas coordinates, not relative to the box. The steel face
  // is centred on (23, 30), where the emblems go, and the muzzle ends at x = 38, so whatever flies
  // out of it belongs to the right of that.
  c.fill_rect(12, 20, 22, 20, kInk);
  c.fill_rect(14, 22, 18, 16, kSteel);
  c.fill_rect(30, 27, 8, 6, muzzle);
  shot(c);
}

// A big rotating turret: a round base with a head turned up-right.
void round_turret(Canvas& c, const Icon& head) {
  // The base sits left of and below the middle to leave the upper right corner for the head, which
  // is drawn last and so covers the base where they meet.
  c.fill_circle(20, 30, 13, kInk);
  c.fill_circle(20, 30, 11, kSteelDark);
  c.fill_circle(20, 30, 6, kSteel);
  head(c);
}

// A little robot bug: a round body with six legs and its tool on top.
void bot(Canvas& c, Rgba shell, const Icon& tool) {
  // Three slanted lines across the whole icon give six legs, because the body painted afterwards
  // hides their middles. The first runs from (4, 13) to (44, 19).
  for (int k = 0; k < 3; ++k) {
    const double y = 16 + 9 * k;
    c.line(4, y - 3, 44, y + 3, 3, kInk);
  }
  c.fill_ellipse(kMid, 25, 13, 15, kInk);
  c.fill_ellipse(kMid, 25, 11, 13, shell);
  tool(c);
}

// (x, y) is the top left corner of the whole round. The tip's ellipse is centred 0.6 w down with
// that same vertical radius, so its top just touches y; the case starts at the ellipse's middle to
// leave no gap. For w = 8, h = 40 at y = 4 the case runs from 8.8 to 44. h must exceed 0.6 w.
void bullet(Canvas& c, double x, double y, double w, double h, Rgba tip) {
  c.fill_rect(x, y + w * 0.6, w, h - w * 0.6, kBrass);
  c.fill_ellipse(x + w / 2, y + w * 0.6, w / 2, w * 0.6, tip);
}

// Built on the first call and kept until the program ends. register_cell_art holds pointers to the
// entries, which works because a map's elements do not move; the map must not be turned into a
// local or a container that relocates its values.
const std::map<std::string, Icon>& icons() {
  static const std::map<std::string, Icon> m = {
      // --- mines ---
      {"Mine", [](Canvas& c) { mine(c, 15, kOlive, red_button); }},
      {"MiniMine",
       [](Canvas& c) {
         // The ring of this smaller mine is at 6.3, so the usual 5 px button would nearly fill it;
         // 3 px keeps them apart.
         mine(c, 9, kOlive, [](Canvas& c2) { c2.fill_circle(kMid, kMid, 3, kRed); });
       }},
      {"TripWire",
       [](Canvas& c) {
         c.fill_rect(6, 14, 6, 22, kWoodDark);
         c.fill_rect(36, 14, 6, 22, kWoodDark);
         // The wire's ends lie in the middle of the two 6 px posts, at x = 9 and x = 39.
         c.line(9, 22, 39, 22, 1.5, kSteel);
         c.fill_rect(19, 26, 10, 8, kOlive);
       }},
      {"Claymore",
       [](Canvas& c) {
         c.fill_polygon({8, 20, 24, 14, 40, 20, 40, 32, 24, 26, 8, 32}, kInk);
         // The same outline drawn slightly smaller leaves the ink below showing as an edge.
         c.fill_polygon({10, 21, 24, 16, 38, 21, 38, 30, 24, 24, 10, 30}, kOlive);
         c.line(14, 32, 11, 40, 2, kInk);
         c.line(34, 32, 37, 40, 2, kInk);
       }},
      {"MiniNuke",
       [](Canvas& c) {
         c.fill_circle(kMid, kMid, 16, kInk);
         c.fill_circle(kMid, kMid, 14, kYellow);
         for (int k = 0; k < 3; ++k) {
           // The blades are 120 degrees apart and the first points up, since y grows downwards and
           // -pi / 2 is therefore the top.
           const double a = -kPi / 2 + k * 2 * kPi / 3;
           std::vector<double> xy = {kMid, kMid};
           for (int s = 0; s <= 6; ++s) {
             // Seven points from 30 degrees before the blade's axis to 30 after it, in steps of
             // 10, follow the arc. Together with the centre they close a 60 degree wedge, leaving
             // equal gaps between blades.
             const double b = a - kPi / 6 + s * kPi / 18;
             xy.push_back(kMid + 12 * std::cos(b));
             xy.push_back(kMid + 12 * std::sin(b));
           }
           c.fill_polygon(xy, kInk);
         }
         // The yellow disc cuts the blades off from the hub, and the smaller ink disc on it leaves
         // a 1 px yellow ring.
         c.fill_circle(kMid, kMid, 3.5, kYellow);
         c.fill_circle(kMid, kMid, 2.5, kInk);
       }},
      {"FreezeMine",
       [](Canvas& c) {
         mine(c, 15, rgb(60, 110, 150), [](Canvas& c2) {
           for (int k = 0; k < 3; ++k) {
             const double a = k * kPi / 3;
             c2.line(kMid - 9 * std::cos(a), kMid - 9 * std::sin(a), kMid + 9 * std::cos(a),
                     kMid + 9 * std::sin(a), 2.5, kIce);
           }
         });
       }},
      {"PoisionMine",
       [](Canvas& c) {
         mine(c, 15, rgb(60, 90, 50), [](Canvas& c2) {
           // A disc and a triangle with its tip at y = 14 merge into one drop, having the same
           // colour.
           c2.fill_circle(kMid, kMid + 2, 6, kToxic);
           c2.fill_polygon({kMid - 5, kMid, kMid, kMid - 10, kMid + 5, kMid}, kToxic);
         });
       }},
      {"BladeMine",
       [](Canvas& c) {
         mine(c, 15, kSteelDark, [](Canvas& c2) {
           // The teeth reach radius 11, just past the ring at 10.5, so their tips break its line.
           c2.fill_polygon(star(kMid, kMid, 8, 5, 11), kSteel);
           c2.fill_circle(kMid, kMid, 3, kInk);
         });
       }},
      {"FireMine",
       [](Canvas& c) {
         mine(c, 15, rgb(110, 50, 30), [](Canvas& c2) { flame(c2, kMid, kMid, 9); });
       }},
      // --- fences and walls ---
      {"WoodSpike",
       [](Canvas& c) {
         for (int k = 0; k < 4; ++k) {
           // Spikes are 8 px wide at a step of 9, which leaves 1 px between them; the rail comes
           // after the loop so that it crosses in front.
           const double x = 8 + 9 * k;
           c.fill_polygon({x, 40, x + 4, 8, x + 8, 40}, kWood);
         }
         c.fill_rect(6, 30, 36, 4, kWoodDark);
       }},
      {"WireFence",
       [](Canvas& c) {
         c.fill_rect(7, 8, 4, 32, kSteelDark);
         c.fill_rect(37, 8, 4, 32, kSteelDark);
         for (int k = 0; k < 5; ++k) {
           // The right end works out to 38 - 28 + 7k = 10 + 7k, the height of the left end, so the
           // wires are level at 10, 17, 24, 31 and 38.
           c.line(9, 10 + 7 * k, 39, 38 - 7 * (4 - k) + 0, 1.2, kSteel);
           c.line(9 + 7.5 * k, 10, 9 + 7.5 * k, 38, 1.2, kSteel);
         }
       }},
      {"BarbedFence",
       [](Canvas& c) {
         c.fill_rect(7, 8, 4, 32, kWoodDark);
         c.fill_rect(37, 8, 4, 32, kWoodDark);
         for (int k = 0; k < 3; ++k) {
           const double y = 14 + 10 * k;
           c.line(9, y, 39, y, 1.5, kSteel);
           // Each barb is two crossed 6 px strokes centred on the wire, at x = 16, 24 and 32.
           for (int b = 0; b < 3; ++b) {
             const double x = 16 + 8 * b;
             c.line(x - 3, y - 3, x + 3, y + 3, 1.5, kSteel);
             c.line(x - 3, y + 3, x + 3, y - 3, 1.5, kSteel);
           }
         }
       }},
      {"Bricks",
       [](Canvas& c) {
         // The pale fill is the mortar: it shows wherever the bricks laid over it leave a gap.
         c.fill_rect(6, 10, 36, 28, rgb(230, 220, 200));
         for (int r = 0; r < 4; ++r) {
           // Starting at -1 supplies the half brick at the left of the odd rows, which are shifted
           // by 9.
           for (int k = -1; k < 3; ++k) {
             const double x = 6 + 18 * k + (r % 2 ? 9 : 0);
             // Bricks are clipped to x 7 to 41. In an odd row k = -1 gives x = -3 and a piece from
             // 7 to 14; in an even row it gives x = -12, hence x0 = 7 and x1 = 5, and the test
             // below drops it.
             const double x0 = std::max(7.0, x + 1), x1 = std::min(41.0, x + 17);
             if (x1 > x0) c.fill_rect(x0, 11 + 7 * r, x1 - x0, 5.5, rgb(180, 70, 50));
           }
         }
       }},
      {"WoodWall",
       [](Canvas& c) {
         for (int k = 0; k < 5; ++k) {
           c.fill_rect(7 + 7 * k, 8, 6, 32, k % 2 ? kWood : rgb(150, 100, 50));
         }
         c.fill_rect(6, 14, 36, 3, kWoodDark);
         c.fill_rect(6, 31, 36, 3, kWoodDark);
       }},
      {"CementWall",
       [](Canvas& c) {
         c.fill_rect(6, 10, 36, 28, rgb(150, 150, 145));
         c.fill_rect(6, 10, 36, 4, rgb(190, 190, 185));
         c.line(16, 18, 21, 26, 1.5, rgb(90, 90, 88));
         // Starts where the previous stroke ended, at (21, 26), so the two read as one bent crack.
         c.line(21, 26, 18, 33, 1.5, rgb(90, 90, 88));
         c.line(30, 20, 34, 30, 1.5, rgb(90, 90, 88));
       }},
      {"MetalGate",
       [](Canvas& c) {
         c.fill_rect(6, 10, 17, 28, kSteelDark);
         // The leaves end at 23 and start at 25, leaving a 2 px slit on the icon's middle line
         // that shows the gate opens there.
         c.fill_rect(25, 10, 17, 28, kSteelDark);
         for (int k = 0; k < 3; ++k) {
           c.fill_rect(9 + 5 * k, 12, 2.5, 24, kSteel);
           c.fill_rect(28 + 5 * k, 12, 2.5, 24, kSteel);
         }
       }},
      {"MetalDoor",
       [](Canvas& c) {
         c.fill_rect(12, 6, 24, 36, kInk);
         c.fill_rect(14, 8, 20, 32, kSteel);
         c.fill_rect(16, 11, 16, 10, kSteelDark);
         c.fill_circle(30, 27, 2.5, kYellow);
       }},
      // --- turrets ---
      {"Turret",
       [](Canvas& c) {
         round_turret(c, [](Canvas& c2) {
           c2.line(22, 28, 42, 10, 5, kInk);
           // The thinner steel line stops a pixel short of the ink one, which keeps an outline
           // along the barrel and at its mouth.
           c2.line(22, 28, 41, 11, 3, kSteel);
         });
       }},
      {"SpearTurret",
       [](Canvas& c) {
         round_turret(c, [](Canvas& c2) {
           c2.line(20, 30, 36, 14, 2.5, kWood);
           // Drawn after the shaft so that the blade covers the shaft's end at (36, 14).
           c2.fill_polygon({33, 11, 44, 6, 39, 17}, kSteel);
         });
       }},
      {"ArrowTurret",
       [](Canvas& c) {
         round_turret(c, [](Canvas& c2) {
           // The bow crosses the arrow's shaft at a right angle at (33, 17), which is the bow's
           // own middle; moving either line means moving the other.
           c2.line(24, 8, 42, 26, 3, kWoodDark);
           c2.line(20, 30, 40, 10, 1.5, kWhite);
           c2.fill_polygon({40, 6, 44, 14, 36, 12}, kWhite);
         });
       }},
      {"HomingTurret",
       [](Canvas& c) {
         round_turret(c, [](Canvas& c2) {
           c2.fill_rect(26, 8, 8, 18, kSteelDark);
           c2.fill_rect(36, 8, 8, 18, kSteelDark);
           // The red tips are centred 1 px below the tubes' top with radius 3, so they stand 2 px
           // proud of them.
           c2.fill_circle(30, 9, 3, kRed);
           c2.fill_circle(40, 9, 3, kRed);
         });
       }},
      {"MiniTurret",
       [](Canvas& c) {
         box_turret(c, kInk, [](Canvas& c2) { c2.fill_circle(43, 30, 2, kBrass); });
       }},
      {"LazerTurret",
       [](Canvas& c) {
         box_turret(c, kRed, [](Canvas& c2) {
           // The beam begins at x = 38, exactly where the muzzle ends.
           c2.line(38, 30, 47, 30, 2, kRed);
           c2.fill_circle(23, 30, 4, kRed);
         });
       }},
      {"FireTurret",
       [](Canvas& c) {
         box_turret(c, kInk, [](Canvas& c2) {
           flame(c2, 23, 30, 7);
           c2.fill_circle(43, 29, 3, kOrange);
         });
       }},
      {"PoisionTurret",
       [](Canvas& c) {
         box_turret(c, kInk, [](Canvas& c2) {
           c2.fill_circle(23, 31, 5, kToxic);
           c2.fill_circle(43, 35, 2.5, kToxic);
         });
       }},
      {"SmartTurret",
       [](Canvas& c) {
         box_turret(c, kInk, [](Canvas& c2) {
           c2.fill_circle(23, 30, 6, kInk);
           c2.fill_circle(23, 30, 4, kBlue);
           c2.ring(23, 14, 5, 1.5, kBlue);
           // The stem fills the space between the ring's lowest point at y = 19 and the box's top
           // edge.
           c2.line(23, 19, 23, 22, 1.5, kBlue);
         });
       }},
      // --- explosives ---
      {"Gas",
       [](Canvas& c) {
         c.fill_rect(12, 12, 24, 30, kInk);
         c.fill_rect(14, 14, 20, 26, kRed);
         c.fill_rect(26, 7, 6, 6, kInk);
         c.line(17, 18, 31, 36, 2, rgb(150, 30, 20));
         c.line(31, 18, 17, 36, 2, rgb(150, 30, 20));
       }},
      {"C4",
       [](Canvas& c) {
         c.fill_rect(8, 18, 32, 20, rgb(200, 190, 150));
         c.fill_rect(8, 26, 32, 3, kInk);
         c.line(34, 18, 38, 6, 1.5, kInk);
         c.fill_circle(38, 6, 2.5, kRed);
       }},
      {"TimerC4",
       [](Canvas& c) {
         c.fill_rect(8, 22, 32, 18, rgb(200, 190, 150));
         c.fill_circle(kMid, 18, 10, kInk);
         c.fill_circle(kMid, 18, 8, kWhite);
         // Both hands start at the dial's centre (24, 18) and, at 6 and 5 px, stay within the 8 px
         // face.
         c.line(kMid, 18, kMid, 12, 1.5, kInk);
         c.line(kMid, 18, kMid + 5, 18, 1.5, kInk);
       }},
      {"DominoC4",
       [](Canvas& c) {
         for (int k = 0; k < 3; ++k) {
           c.fill_rect(6 + 13 * k, 14 + 5 * k, 10, 18, rgb(200, 190, 150));
           c.fill_rect(6 + 13 * k, 21 + 5 * k, 10, 2.5, kInk);
         }
         // The fuse links the middles of the blocks' bottom edges: (11, 32), (24, 37) and (37,
         // 42), following the step of 13 across and 5 down.
         c.line(11, 32, 24, 37, 1, kRed);
         c.line(24, 37, 37, 42, 1, kRed);
       }},
      {"ExploShooter",
       [](Canvas& c) {
         c.fill_polygon({14, 42, 20, 14, 30, 14, 36, 42}, kSteelDark);
         c.fill_rect(19, 12, 12, 4, kInk);
         c.fill_circle(18, 7, 3.5, kOrange);
         c.fill_circle(30, 5, 3.5, kOrange);
       }},
      {"StickBomb",
       [](Canvas& c) {
         c.fill_circle(kMid, 27, 13, kInk);
         c.fill_circle(kMid, 27, 11, rgb(60, 160, 70));
         c.fill_circle(19, 24, 2.5, kToxic);
         c.fill_circle(28, 31, 2.5, kToxic);
         c.fill_circle(27, 21, 2, kToxic);
         c.line(30, 15, 35, 8, 2, kWoodDark);
         c.fill_circle(35, 7, 2, kOrange);
       }},
      {"FireRocket",
       [](Canvas& c) {
         // The stick goes first so that the rocket's body hides its upper end.
         c.line(24, 26, 24, 44, 2, kWoodDark);
         c.fill_rect(19, 12, 10, 18, kRed);
         c.fill_polygon({19, 12, 24, 4, 29, 12}, kYellow);
         c.fill_rect(19, 19, 10, 3, kWhite);
       }},
      {"LavaBomb",
       [](Canvas& c) {
         c.fill_circle(kMid, kMid, 15, rgb(120, 30, 10));
         c.fill_circle(kMid, kMid, 12, kOrange);
         c.line(16, 18, 26, 26, 2, kYellow);
         c.line(26, 26, 22, 34, 2, kYellow);
         c.line(26, 26, 34, 22, 2, kYellow);
       }},
      {"DemoStick",
       [](Canvas& c) {
         for (int k = 0; k < 3; ++k) c.fill_rect(11 + 9 * k, 14, 8, 26, rgb(200, 40, 35));
         c.fill_rect(10, 22, 28, 4, kInk);
         c.line(24, 14, 30, 5, 1.5, kInk);
       }},
      {"DemoDetonator",
       [](Canvas& c) {
         c.fill_rect(10, 24, 28, 18, kInk);
         c.fill_rect(12, 26, 24, 14, kYellow);
         c.fill_rect(22, 10, 4, 16, kSteelDark);
         c.fill_rect(13, 8, 22, 5, kSteelDark);
       }},
      {"DemoWire",
       [](Canvas& c) {
         std::vector<double> pts;
         for (int k = 0; k <= 12; ++k) {
           // Steps of 60 degrees up to k = 12 make two full turns. While x advances 2.7 a step,
           // the cosine pulls it back over part of each turn, and so the wire loops instead of
           // forming a plain wave.
           const double a = k * kPi / 3;
           pts.push_back(8 + k * 2.7 + 5 * std::cos(a));
           pts.push_back(kMid + 9 * std::sin(a));
         }
         // The list holds x and y alternately, so moving on by two makes each segment start where
         // the last one ended: 13 points give 12 segments. Adding 3 to i, rather than taking 3
         // from the unsigned size, keeps the test right for a short list as well.
         for (size_t i = 0; i + 3 < pts.size(); i += 2) {
           c.line(pts[i], pts[i + 1], pts[i + 2], pts[i + 3], 2.5, kRed);
         }
       }},
      {"Gunpowder",
       [](Canvas& c) {
         c.fill_polygon({6, 40, 14, 26, 24, 20, 34, 26, 42, 40}, rgb(40, 40, 40));
         c.fill_circle(20, 30, 1.5, kSteel);
         c.fill_circle(28, 34, 1.5, kSteel);
         c.fill_circle(24, 26, 1.5, kSteel);
         c.line(30, 18, 38, 8, 2, kOrange);
       }},
      // --- mechanics ---
      {"DroidBug",
       [](Canvas& c) {
         bot(c, rgb(200, 60, 50), [](Canvas& c2) { c2.fill_circle(kMid, 18, 3, kYellow); });
       }},
      {"TurretBot",
       [](Canvas& c) {
         bot(c, kSteelDark, [](Canvas& c2) {
           c2.fill_rect(21, 6, 6, 18, kInk);
           c2.fill_circle(kMid, 26, 5, kSteel);
         });
       }},
      {"MedicBot",
       [](Canvas& c) { bot(c, kWhite, [](Canvas& c2) { cross(c2, kMid, 25, 14, kRed); }); }},
      {"GuardBot",
       [](Canvas& c) {
         bot(c, rgb(60, 80, 160), [](Canvas& c2) {
           c2.fill_polygon({16, 17, 32, 17, 32, 26, 24, 34, 16, 26}, kYellow);
         });
       }},
      {"SawFan",
       [](Canvas& c) {
         // With radii of 12 and 17 the twelve teeth stay shallow, and the dark disc of radius 9
         // fits inside their roots.
         c.fill_polygon(star(kMid, kMid, 12, 12, 17), kSteel);
         c.fill_circle(kMid, kMid, 9, kSteelDark);
         c.fill_circle(kMid, kMid, 3, kInk);
       }},
      // --- recruit ---
      {"RecruitTicket",
       [](Canvas& c) {
         c.fill_rect(5, 12, 38, 26, kYellow);
         c.fill_circle(5, 25, 4, battle::art::kClear);
         c.fill_circle(16, 21, 4.5, kInk);
         c.fill_ellipse(16, 32, 7, 5, kInk);
         cross(c, 32, 25, 10, kInk);
       }},
      // --- supplies ---
      {"Wrench",
       [](Canvas& c) {
         c.line(14, 36, 32, 16, 6, kSteel);
         c.fill_circle(34, 14, 8, kSteel);
         c.fill_polygon({34, 14, 40, 4, 44, 12}, battle::art::kClear);
         c.fill_circle(36, 10, 3.5, kInk);
       }},
      {"AssaultAmmo",
       [](Canvas& c) {
         // Rounds 6 px wide at a step of 8 leave 2 px between them and end at x = 39.
         for (int k = 0; k < 4; ++k) bullet(c, 9 + 8 * k, 8, 6, 32, kBrass);
       }},
      {"ShotAmmo",
       [](Canvas& c) {
         for (int k = 0; k < 2; ++k) {
           c.fill_rect(11 + 14 * k, 10, 12, 22, kRed);
           // The brass base starts at y = 32, right where the red case stops.
           c.fill_rect(11 + 14 * k, 32, 12, 7, kBrass);
         }
       }},
      {"SniperAmmo", [](Canvas& c) { bullet(c, 20, 4, 8, 40, kSteel); }},
      {"HandAmmo",
       [](Canvas& c) {
         for (int k = 0; k < 3; ++k) bullet(c, 10 + 10 * k, 20, 8, 16, kBrass);
       }},
      {"Grenade",
       [](Canvas& c) {
         c.fill_ellipse(kMid, 28, 12, 14, kInk);
         c.fill_ellipse(kMid, 28, 10, 12, kOlive);
         c.line(14, 28, 34, 28, 1.5, kInk);
         c.line(kMid, 16, kMid, 40, 1.5, kInk);
         c.fill_rect(20, 10, 8, 6, kSteelDark);
         c.ring(32, 10, 4, 1.5, kSteel);
       }},
      {"Health",
       [](Canvas& c) {
         c.fill_rect(8, 12, 32, 26, kWhite);
         c.fill_rect(19, 8, 10, 5, kWhite);
         // Centred on the box, whose middle is y = 25 rather than kMid because the handle takes up
         // room above.
         cross(c, kMid, 25, 18, kRed);
       }},
      {"Cash",
       [](Canvas& c) {
         c.fill_rect(4, 14, 40, 22, rgb(40, 110, 50));
         c.fill_rect(6, 16, 36, 18, kMoney);
         c.ring(kMid, 25, 6, 2, rgb(40, 110, 50));
         c.fill_circle(10, 25, 2, rgb(40, 110, 50));
         c.fill_circle(38, 25, 2, rgb(40, 110, 50));
       }},
  };
  return m;
}

}  // namespace

void register_cell_art() {
  for (const ItemKind& k : item_kinds()) {
    const int page = k.page;
    // at() throws std::out_of_range for a name without an entry, so a kind added to item_kinds()
    // needs an icon under exactly the same name.
    const Icon* icon = &icons().at(k.name);
    // Two frames with the origin in the middle; frame 1 is the lit one. The painter captures the
    // page number and the icon's address by value and so does not depend on the loop variable.
    battle::art::sprite(std::string("spr_cell_") + k.name, kSize, kSize, kMid, kMid, 2,
                        [page, icon](Canvas& c, int f) {
                          // The plate has to come first, as the icons paint straight over it and
                          // do not clear the canvas.
                          battle::art::hud_plate(c, kSize, kSize, page_accent(page), f == 1);
                          (*icon)(c);
                        });
  }
}

}  // namespace inventory
