// Soldiers, citizens, the select ring and the soldier switch, seen from
// above and facing right (angle 0); the runtime turns them to their facing.

#include <cmath>

#include "battle/art.h"
#include "battle/art_sets.h"
#include "engine/core/geometry.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

// Every figure here shares this square and turns about its middle, so swapping one pose's sprite
// for another doesn't shift the figure.
constexpr int kSize = 48;
constexpr double kMid = 24;
constexpr Rgba kClear = rgb(0, 0, 0, 0);

// Squad colours: olive fatigues, a darker helmet, tan skin.
constexpr Rgba kUniform = rgb(92, 116, 52);
constexpr Rgba kUniformDark = rgb(58, 76, 32);
constexpr Rgba kHelmet = rgb(70, 92, 44);
constexpr Rgba kHelmetRim = rgb(40, 54, 26);
constexpr Rgba kSkin = rgb(214, 170, 128);
constexpr Rgba kBoot = rgb(36, 30, 24);
constexpr Rgba kGunMetal = rgb(38, 40, 44);
constexpr Rgba kGunStock = rgb(110, 74, 40);
constexpr Rgba kFlash = rgb(255, 226, 110);
constexpr Rgba kFlashCore = rgb(255, 255, 220);
constexpr Rgba kBlade = rgb(215, 220, 228);

enum class Weapon { kRifle, kShotgun, kSniper, kHandgun, kKnife, kNone };
// The pose decides three things in paint_soldier: whether the feet swing, how far the arms reach
// and whether the muzzle flashes.
enum class Pose { kStill, kWalk, kReady, kFire, kFireWalk, kStab, kStabWalk };

// Feet swing front and back on walking frames.
void feet(Canvas& c, double swing) {
  // The feet take opposite signs, so one leads by as much as the other trails; a swing of 0 sets
  // them level.
  c.fill_ellipse(kMid + swing, kMid - 7, 4.5, 3, kBoot);
  c.fill_ellipse(kMid - swing, kMid + 7, 4.5, 3, kBoot);
}

// Slides the weapon forward by `reach`, the same amount paint_soldier gives the hands, so the grip
// holds. Drawn after the hands, it covers part of them.
void weapon(Canvas& c, Weapon w, double reach, bool flash, int frame) {
  switch (w) {
    case Weapon::kRifle:
      c.fill_rect(22 + reach, kMid - 2, 22, 4, kGunMetal);
      c.fill_rect(30 + reach, kMid + 1, 4, 5, kGunMetal);  // magazine
      if (flash) {
        // The flash starts at the muzzle, which moves with reach, but its tips stay at 48, the
        // sprite's right edge.
        c.fill_polygon(
            {44 + reach, kMid, 48, kMid - 4 - frame % 2, 47, kMid, 48, kMid + 4 + frame % 2},
            kFlash);
        c.fill_circle(45 + reach, kMid, 1.8, kFlashCore);
      }
      break;
    case Weapon::kShotgun:
      c.fill_rect(20 + reach, kMid - 2.5, 10, 5, kGunStock);
      c.fill_rect(28 + reach, kMid - 2.5, 14, 5, kGunMetal);
      if (flash) {
        c.fill_circle(44 + reach, kMid, 4.5, kFlash);
        c.fill_circle(44 + reach, kMid, 2, kFlashCore);
      }
      break;
    case Weapon::kSniper:
      // The length shrinks as reach grows, so the barrel ends at the sprite's edge: reach 2 starts
      // it at 22 with length 26, ending at 48.
      c.fill_rect(20 + reach, kMid - 1.5, 28 - reach, 3, kGunMetal);
      c.fill_rect(28 + reach, kMid - 3.5, 8, 2, rgb(20, 20, 22));  // scope
      if (flash) c.fill_circle(47, kMid, 2.5, kFlash);
      break;
    case Weapon::kHandgun:
      c.fill_rect(31 + reach, kMid - 1.5, 8, 3, kGunMetal);
      if (flash) c.fill_circle(41 + reach, kMid, 3, kFlash);
      break;
    case Weapon::kKnife:
      c.fill_polygon({33 + reach, kMid + 5, 43 + reach, kMid + 4, 33 + reach, kMid + 8}, kBlade);
      c.fill_rect(30 + reach, kMid + 5, 3, 3, kBoot);
      break;
    case Weapon::kNone:
      break;
  }
}

// Paints from the ground up: feet, pack, torso, arms, weapon, helmet. Later shapes hide earlier
// ones, so moving a step changes what shows on top.
void paint_soldier(Canvas& c, Weapon w, Pose pose, int frame, int frames) {
  c.clear(kClear);
  // One full turn spread over the frames. The last frame stops a step short of the full turn, so
  // the loop runs on into frame 0 without a repeated picture. A single frame gets phase 0.
  const double phase = frames > 1 ? 2 * eng::kPi * frame / frames : 0;
  const bool walking = pose == Pose::kWalk || pose == Pose::kFireWalk || pose == Pose::kStabWalk;
  // With 8 frames the swing is 0, 3.5, 5, 3.5, 0 and then the same values negative, one stride for
  // each foot.
  feet(c, walking ? 5 * std::sin(phase) : 0);
  // Pack on the back, then the torso and shoulders.
  c.fill_rect(kMid - 12, kMid - 6, 7, 12, kUniformDark);
  c.fill_ellipse(kMid - 1, kMid, 8, 12, kUniform);
  c.fill_ellipse(kMid + 1, kMid - 9, 4, 4, kUniform);
  c.fill_ellipse(kMid + 1, kMid + 9, 4, 4, kUniform);
  // Arms reach for the weapon; raised and aiming poses reach further.
  const bool aiming = pose == Pose::kReady || pose == Pose::kFire || pose == Pose::kFireWalk;
  double reach = aiming ? 2 : 0;
  // Half the phase gives a single thrust out and back, never behind the rest position: over 8
  // frames reach is 0 at frame 0, 6 at frame 4 and about 2.3 at frame 7.
  if (pose == Pose::kStab || pose == Pose::kStabWalk) reach = 6 * std::sin(phase / 2);
  const bool one_handed = w == Weapon::kKnife || w == Weapon::kNone;
  // Only the arm on the knife's side follows reach; the other stays by the body.
  if (one_handed) {
    c.line(kMid + 1, kMid + 9, kMid + 9 + reach, kMid + 7, 4, kUniform);
    c.fill_circle(kMid + 10 + reach, kMid + 7, 2.4, kSkin);
    c.line(kMid + 1, kMid - 9, kMid + 6, kMid - 8, 4, kUniform);
    c.fill_circle(kMid + 7, kMid - 8, 2.4, kSkin);
  } else {
    // The grip's x before reach is added, shorter for a handgun. The leading hand sits 1 behind it
    // and the other hand 5 behind, so both arms and hands move together.
    const double hand = w == Weapon::kHandgun ? 31 : 33;
    c.line(kMid + 1, kMid - 9, hand - 2 + reach, kMid - 1, 4, kUniform);
    c.line(kMid + 1, kMid + 9, hand - 6 + reach, kMid + 2, 4, kUniform);
    c.fill_circle(hand - 1 + reach, kMid - 1, 2.4, kSkin);
    c.fill_circle(hand - 5 + reach, kMid + 2, 2.4, kSkin);
  }
  // Even frames only, so the muzzle flickers: a 4-frame burst lights frames 0 and 2.
  const bool flash = (pose == Pose::kFire || pose == Pose::kFireWalk) && frame % 2 == 0;
  weapon(c, w, reach, flash, frame);
  // Helmet last: the one round shape everyone reads as "soldier".
  c.fill_circle(kMid, kMid, 7.5, kHelmetRim);
  // Smaller than the rim circle by 1.3, which is the width of rim left showing.
  c.fill_circle(kMid, kMid, 6.2, kHelmet);
  c.fill_circle(kMid - 1.5, kMid - 2, 2.2, rgb(110, 134, 74));
}

// The painter is told only which frame to draw, so the frame count is captured too, for working
// out the phase.
void soldier(const char* name, Weapon w, Pose pose, int frames) {
  sprite(name, kSize, kSize, kMid, kMid, frames,
         [w, pose, frames](Canvas& c, int f) { paint_soldier(c, w, pose, f, frames); });
}

void paint_citizen(Canvas& c) {
  c.clear(kClear);
  feet(c, 0);
  // Bright civilian clothes, arms at the sides, bare head of hair.
  c.fill_ellipse(kMid - 1, kMid, 7, 11, rgb(60, 132, 210));
  c.fill_ellipse(kMid, kMid - 11, 3, 3.2, kSkin);
  c.fill_ellipse(kMid, kMid + 11, 3, 3.2, kSkin);
  c.fill_circle(kMid + 1, kMid, 6, kSkin);
  // The hair sits 2.5 behind the centre of the skin circle, leaving a strip of face on the right,
  // the side he faces.
  c.fill_ellipse(kMid - 1.5, kMid, 5, 5.8, rgb(96, 58, 30));
}

}  // namespace

void register_soldier_art() {
  // A still pose uses neither the phase nor the frame number, so these four frames are the same
  // picture.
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
  sprite(
      "s_sol_mask", kSize, kSize, kMid, kMid, 1, [](Canvas& c, int) { c.clear(kClear); },
      eng::Mask::box(13, 12, 35, 36));

  // Picture and mask are separate sprites of one size and origin, so the mask's box stays centred
  // on the man.
  sprite("s_man_idle", kSize, kSize, kMid, kMid, 1, [](Canvas& c, int) { paint_citizen(c); });
  sprite(
      "s_man_mask", kSize, kSize, kMid, kMid, 1, [](Canvas& c, int) { c.clear(kClear); },
      eng::Mask::box(14, 12, 34, 36));

  // The ring on the ground under the selected soldier.
  sprite(
      "s_selectring", 56, 56, 28, 28, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        c.ring(28, 28, 24, 3, rgb(70, 230, 255, 230));
        c.ring(28, 28, 20, 1.5, rgb(70, 230, 255, 110));
        // Four ticks a quarter turn apart, from radius 20 to 27: they cross both rings and end
        // just inside the sprite's half-width of 28.
        for (int k = 0; k < 4; ++k) {
          const double a = eng::kPi / 2 * k;
          c.line(28 + 20 * std::cos(a), 28 + 20 * std::sin(a), 28 + 27 * std::cos(a),
                 28 + 27 * std::sin(a), 3, rgb(70, 230, 255, 255));
        }
      },
      eng::Mask::box(20, 20, 36, 36));

  // The soldier switch: two helmets and a turning arrow; lit while pressed.
  sprite("s_changesol", 64, 64, 32, 32, 2, [](Canvas& c, int f) {
    c.clear(kClear);
    c.fill_circle(32, 32, 30, f ? rgb(70, 230, 255, 220) : rgb(20, 30, 36, 190));
    c.ring(32, 32, 29, 3, rgb(70, 230, 255, 255));
    // The ink turns dark when the disc lights up, to keep the contrast.
    const Rgba ink = f ? rgb(20, 30, 36) : rgb(200, 240, 250);
    c.fill_circle(23, 28, 8, ink);
    c.fill_circle(41, 36, 8, ink);
    c.line(18, 46, 30, 46, 3, ink);
    c.fill_polygon({30, 41, 36, 46, 30, 51}, ink);
    // This arrow is the first one turned half round about the centre (32, 32), as the second
    // helmet is of the first. Move one and its partner must move to match.
    c.line(46, 18, 34, 18, 3, ink);
    c.fill_polygon({34, 13, 28, 18, 34, 23}, ink);
  });
}

}  // namespace battle::art
