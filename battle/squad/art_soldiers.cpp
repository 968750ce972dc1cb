// Soldiers, citizens, the select ring and the soldier switch, seen from
// above and facing right (angle 0); the runtime turns them to their facing.
// Soldiers: olive fatigues, a round helmet and a weapon held forward.
// Citizens: bright shirts, bare heads of hair, empty hands.

#include <cmath>
#include <functional>

#include "battle/art/art.h"
#include "battle/art/art_figure.h"
#include "battle/art/art_scaled.h"
#include "battle/art/art_sets.h"
#include "engine/core/geometry.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

constexpr double kMid = kFigureMid;

constexpr Rgba kEdge = rgb(22, 28, 16);
constexpr Rgba kUniform = rgb(96, 122, 54);
constexpr Rgba kUniformDark = rgb(62, 80, 34);
constexpr Rgba kHelmet = rgb(74, 98, 46);
constexpr Rgba kHelmetLight = rgb(120, 146, 80);
constexpr Rgba kSkin = rgb(222, 178, 134);
constexpr Rgba kBoot = rgb(34, 28, 22);
constexpr Rgba kGunMetal = rgb(30, 32, 36);
constexpr Rgba kGunStock = rgb(118, 78, 40);
constexpr Rgba kFlash = rgb(255, 226, 110);
constexpr Rgba kFlashCore = rgb(255, 255, 225);
constexpr Rgba kBlade = rgb(225, 230, 238);

enum class Weapon { kRifle, kShotgun, kSniper, kHandgun, kKnife };
// The pose decides the movement: walking poses swing the feet, aiming poses hold the weapon
// further forward, firing poses alternate flash and recoil, and stabbing poses thrust the arm.
enum class Pose { kStill, kWalk, kReady, kFire, kFireWalk, kStab, kStabWalk };

// A limb with a dark edge, so it reads against any ground.
void limb(Canvas& c, double x1, double y1, double x2, double y2, double w, Rgba fill) {
  outlined_limb(c, x1, y1, x2, y2, w, fill, kEdge);
}

void disc(Canvas& c, double x, double y, double r, Rgba fill) {
  outlined_disc(c, x, y, r, fill, kEdge);
}

// Feet swing front and back on walking frames.
void feet(Canvas& c, double swing) {
  // The feet move in opposite directions: at a swing of 5 one is centred at kMid + 6 and the other
  // at kMid - 4.
  c.fill_ellipse(kMid + 1 + swing, kMid - 6, 5, 3.2, kBoot);
  c.fill_ellipse(kMid + 1 - swing, kMid + 6, 5, 3.2, kBoot);
}

// Draws the weapon pointing right. `reach` slides it along x, in step with the arms drawn by
// paint_soldier; the x positions are fixed canvas coordinates, while y is measured from the
// figure's middle.
void weapon(Canvas& c, Weapon w, double reach, bool flash, int frame) {
  const double m = kMid;
  switch (w) {
    case Weapon::kRifle:
      // The dark shape goes down first and slightly larger, so that a thin edge is left around the
      // metal: here 25 by 5 under 23 by 3.4.
      c.fill_rect(20 + reach, m - 2.5, 25, 5, kEdge);
      c.fill_rect(21 + reach, m - 1.7, 23, 3.4, kGunMetal);
      c.fill_rect(31 + reach, m + 1, 4, 5, kGunMetal);  // magazine
      if (flash) {
        // Flashes come only on even frames, so this alternates a large one on frames 0 and 4 with
        // a smaller one on frames 2 and 6.
        const double f = frame % 4 == 0 ? 5 : 3.5;
        c.fill_polygon({45 + reach, m, 48, m - f, 47, m, 48, m + f}, kFlash);
        c.fill_circle(45.5 + reach, m, 2, kFlashCore);
      }
      break;
    case Weapon::kShotgun:
      c.fill_rect(18 + reach, m - 3.2, 26, 6.4, kEdge);
      c.fill_rect(19 + reach, m - 2.4, 10, 4.8, kGunStock);
      c.fill_rect(29 + reach, m - 2.4, 14, 4.8, kGunMetal);
      if (flash) {
        c.fill_circle(45 + reach, m, 5, kFlash);
        c.fill_circle(45 + reach, m, 2.4, kFlashCore);
      }
      break;
    case Weapon::kSniper:
      // The width shrinks by as much as the start moves, so the muzzle stays at x 48: with a reach
      // of 2 the barrel starts at 20 and is 28 long. The flash below is therefore placed without
      // `reach`.
      c.fill_rect(18 + reach, m - 2, 30 - reach, 4, kEdge);
      c.fill_rect(19 + reach, m - 1.2, 29 - reach, 2.4, kGunMetal);
      c.fill_rect(27 + reach, m - 4.5, 9, 3, rgb(16, 16, 18));  // scope
      if (flash) c.fill_circle(46.5, m, 2.8, kFlash);
      break;
    case Weapon::kHandgun:
      c.fill_rect(30 + reach, m - 2.2, 10, 4.4, kEdge);
      c.fill_rect(31 + reach, m - 1.4, 8.5, 2.8, kGunMetal);
      if (flash) c.fill_circle(42 + reach, m, 3.2, kFlash);
      break;
    case Weapon::kKnife:
      // The knife lies off the middle line, beside the hand that paint_soldier draws at kMid + 7.
      // It has no flash.
      c.fill_polygon({33 + reach, m + 5, 45 + reach, m + 4.5, 33 + reach, m + 8.5}, kEdge);
      c.fill_polygon({33.8 + reach, m + 5.6, 43.5 + reach, m + 4.9, 33.8 + reach, m + 7.6}, kBlade);
      c.fill_rect(30 + reach, m + 5, 4, 3.5, kBoot);
      break;
  }
}

// Paints one frame from the ground up: feet, pack, torso, shoulders, arms, weapon, helmet. Each
// layer covers those before it, so changing the order changes what is hidden.
void paint_soldier(Canvas& c, Weapon w, Pose pose, int frame, int frames) {
  c.clear(kClear);
  // One loop of the animation is one full turn. With 8 frames each step is 45 degrees, and the
  // last frame stops one step short of the start, so the loop closes without a repeated frame.
  const double phase = frames > 1 ? 2 * eng::kPi * frame / frames : 0;
  const bool walking = pose == Pose::kWalk || pose == Pose::kFireWalk || pose == Pose::kStabWalk;
  // Over 8 frames the swing peaks at 5 on frame 2 and at -5 on frame 6.
  feet(c, walking ? 5 * std::sin(phase) : 0);
  // Pack, torso, shoulders.
  c.fill_rect(kMid - 13.5, kMid - 7, 9, 14, kEdge);
  c.fill_rect(kMid - 12.7, kMid - 6.2, 7.4, 12.4, kUniformDark);
  c.fill_ellipse(kMid - 1, kMid, 9.6, 13.6, kEdge);
  c.fill_ellipse(kMid - 1, kMid, 8.6, 12.6, kUniform);
  // The shoulders move apart and together by 0.4: over 4 frames the offsets are 0, 0.4, 0 and
  // -0.4. A still pose with a single frame has phase 0 and does not breathe.
  const double breathe = pose == Pose::kStill ? 0.4 * std::sin(phase) : 0;
  c.fill_ellipse(kMid + 1, kMid - 9.5 - breathe, 4.5, 4.5, kUniformDark);
  c.fill_ellipse(kMid + 1, kMid + 9.5 + breathe, 4.5, 4.5, kUniformDark);
  // Arms reach for the weapon; raised and aiming poses reach further.
  const bool aiming = pose == Pose::kReady || pose == Pose::kFire || pose == Pose::kFireWalk;
  double reach = aiming ? 2 : 0;
  // Firing gives a reach of 2, 1, 2, 1: the weapon jumps back on the odd frames, between the
  // flashes.
  if (pose == Pose::kFire || pose == Pose::kFireWalk) reach -= frame % 2 ? 1 : 0;  // recoil
  // Half the phase keeps the sine from going negative, so each loop is one thrust out and back:
  // over 8 frames the reach climbs from 0 to 7 on frame 4, then falls to about 2.7 on frame 7.
  if (pose == Pose::kStab || pose == Pose::kStabWalk) reach = 7 * std::sin(phase / 2);
  if (w == Weapon::kKnife) {
    // Only the knife arm follows the thrust; the other arm stays where it is. Both hands are
    // painted before the weapon, so the handle lies over the fist.
    limb(c, kMid + 1, kMid + 9, kMid + 9 + reach, kMid + 7, 4, kUniform);
    disc(c, kMid + 10 + reach, kMid + 7, 2.3, kSkin);
    limb(c, kMid + 1, kMid - 9, kMid + 6, kMid - 8, 4, kUniform);
    disc(c, kMid + 7, kMid - 8, 2.3, kSkin);
  } else {
    // The handgun is held 2 pixels nearer the body than the long guns. The same choice is made
    // again below for the hands, and the two must agree or the hands come away from the arms.
    const double hand = w == Weapon::kHandgun ? 31 : 33;
    limb(c, kMid + 1, kMid - 9, hand - 2 + reach, kMid - 1, 4, kUniform);
    limb(c, kMid + 1, kMid + 9, hand - 6 + reach, kMid + 2, 4, kUniform);
  }
  // The test for even frames complements the recoil test above, so no frame shows both.
  const bool flash = (pose == Pose::kFire || pose == Pose::kFireWalk) && frame % 2 == 0;
  weapon(c, w, reach, flash, frame);
  if (w != Weapon::kKnife) {
    const double hand = w == Weapon::kHandgun ? 31 : 33;
    // Gun hands are painted after the weapon so that they appear to grip it. Each sits 1 pixel
    // beyond the end of its arm and covers the joint.
    disc(c, hand - 1 + reach, kMid - 1, 2.3, kSkin);
    disc(c, hand - 5 + reach, kMid + 2, 2.3, kSkin);
  }
  // The helmet: the round shape everyone reads as "soldier".
  disc(c, kMid - 1, kMid, 6.4, kHelmet);
  c.ring(kMid - 1, kMid, 4.6, 1.1, rgb(58, 78, 34));
  // The highlight is off centre and part of the sprite, so it turns with the soldier.
  c.fill_circle(kMid - 2.8, kMid - 2.2, 2.1, kHelmetLight);
}

// Registers one soldier sprite. The frame count goes both to the figure and to the painter, so the
// phase divides by the real length of the loop.
void soldier(const char* name, Weapon w, Pose pose, int frames) {
  figure(name, frames,
         [w, pose, frames](Canvas& c, int f) { paint_soldier(c, w, pose, f, frames); });
}

void paint_citizen(Canvas& c) {
  c.clear(kClear);
  feet(c, 0);
  // Bright clothes, arms hanging at the sides, a bare head of hair.
  c.fill_ellipse(kMid - 1, kMid, 8, 12, kEdge);
  c.fill_ellipse(kMid - 1, kMid, 7, 11, rgb(56, 136, 222));
  c.fill_ellipse(kMid - 3, kMid, 3, 7, rgb(40, 104, 180));
  disc(c, kMid + 1, kMid - 12, 2.6, kSkin);
  disc(c, kMid + 1, kMid + 12, 2.6, kSkin);
  disc(c, kMid + 1, kMid, 6, kSkin);
  // The hair is set back from the centre of the head: its front edge is at kMid + 4 and the skin
  // reaches kMid + 7, which leaves a strip of face showing the way he looks.
  c.fill_ellipse(kMid - 1.2, kMid, 5.2, 6, rgb(104, 62, 30));
  c.fill_ellipse(kMid + 5.5, kMid, 1.4, 2.6, rgb(190, 140, 100));  // nose
}

}  // namespace

// Registers the sprites under the names by which kinds refer to them. Firing sprites need an even
// number of frames: with an odd number, the last frame and the first would both flash.
void register_soldier_art() {
  soldier("sprite_sol_idle", Weapon::kRifle, Pose::kStill, 4);
  soldier("sprite_sol_idlewalk", Weapon::kRifle, Pose::kWalk, 8);
  soldier("s_sol_machready_idle", Weapon::kRifle, Pose::kReady, 1);
  soldier("s_sol_machfire_idle", Weapon::kRifle, Pose::kFire, 4);
  soldier("s_sol_machfire_move", Weapon::kRifle, Pose::kFireWalk, 8);
  soldier("s_sol_shotfire_idle", Weapon::kShotgun, Pose::kFire, 4);
  soldier("s_sol_shotfire_move", Weapon::kShotgun, Pose::kFireWalk, 8);
  soldier("s_sol_snipfire_idle", Weapon::kSniper, Pose::kFire, 4);
  soldier("s_sol_snipfire_move", Weapon::kSniper, Pose::kFireWalk, 8);
  soldier("s_sol_hgun_idle", Weapon::kHandgun, Pose::kStill, 1);
  soldier("s_sol_hgunready_idle", Weapon::kHandgun, Pose::kReady, 1);
  soldier("s_sol_hgun_move", Weapon::kHandgun, Pose::kWalk, 8);
  soldier("s_sol_hgunfire_idle", Weapon::kHandgun, Pose::kFire, 4);
  soldier("s_sol_hgunfire_move", Weapon::kHandgun, Pose::kFireWalk, 8);
  soldier("s_sol_knife_idle", Weapon::kKnife, Pose::kStill, 1);
  soldier("s_sol_knifeready_move", Weapon::kKnife, Pose::kWalk, 8);
  soldier("s_sol_knifeattack_idle", Weapon::kKnife, Pose::kStab, 8);
  soldier("s_sol_knifeattack_move", Weapon::kKnife, Pose::kStabWalk, 8);
  // One mask for every pose, so a change of pose never moves his outline.
  figure(
      "s_sol_mask", 1, [](Canvas& c, int) { c.clear(kClear); }, eng::Mask::box(13, 12, 35, 36));

  figure("s_man_idle", 1, [](Canvas& c, int) { paint_citizen(c); });
  // The citizen's outline is 20 wide, 2 less than the soldier's, and equally tall.
  figure(
      "s_man_mask", 1, [](Canvas& c, int) { c.clear(kClear); }, eng::Mask::box(14, 12, 34, 36));

  // The ring on the ground under the selected soldier, with four sights.
  sprite(
      "s_selectring", 72, 72, 36, 36, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        // The dark ring is wider than the bright one painted over it, so its rim still shows
        // against light ground.
        c.ring(36, 36, 30, 5, rgb(10, 40, 50, 120));
        c.ring(36, 36, 30, 3, rgb(70, 230, 255, 235));
        c.ring(36, 36, 25, 1.5, rgb(70, 230, 255, 110));
        for (int k = 0; k < 4; ++k) {
          // The sights stand on the diagonals, at 45, 135, 225 and 315 degrees, and run from
          // radius 26 to 35, across the ring at 30.
          const double a = eng::kPi / 2 * k + eng::kPi / 4;
          c.line(36 + 26 * std::cos(a), 36 + 26 * std::sin(a), 36 + 35 * std::cos(a),
                 36 + 35 * std::sin(a), 3.5, rgb(70, 230, 255, 255));
        }
      },
      eng::Mask::box(26, 26, 46, 46));

  // The soldier switch: two helmets and a turning arrow; lit while pressed.
  sprite("s_changesol", 64, 64, 32, 32, 2, [](Canvas& c, int f) {
    c.clear(kClear);
    // Frame 1 is the lit state: the plate turns bright and the ink dark, the reverse of frame 0.
    c.fill_circle(32, 32, 30, f ? rgb(70, 230, 255, 230) : rgb(16, 26, 32, 200));
    c.ring(32, 32, 29, 3, rgb(70, 230, 255, 255));
    const Rgba ink = f ? rgb(16, 26, 32) : rgb(200, 240, 250);
    c.fill_circle(23, 28, 8, ink);
    c.fill_circle(41, 36, 8, ink);
    // When lit, the centres take the colour of the plate, so the helmets look like open rings.
    c.fill_circle(23, 28, 4, f ? rgb(70, 230, 255) : rgb(74, 98, 46));
    c.fill_circle(41, 36, 4, f ? rgb(70, 230, 255) : rgb(74, 98, 46));
    c.line(18, 47, 30, 47, 3, ink);
    // Each arrowhead starts where its shaft ends, at x 30 here and x 34 above. The lower arrow
    // points right and the upper one left, which together suggest an exchange.
    c.fill_polygon({30, 42, 36, 47, 30, 52}, ink);
    c.line(46, 17, 34, 17, 3, ink);
    c.fill_polygon({34, 12, 28, 17, 34, 22}, ink);
  });
}

}  // namespace battle::art
