// Zombies and what is left of them, seen from above and facing right.
// Pale grey-green skin and arms held out in front set them apart from the
// squad at a glance; the light palette lets the poison and fire tints show.

#include <cmath>

#include "battle/art.h"
#include "battle/art_sets.h"
#include "engine/core/geometry.h"

namespace battle::art {
namespace {

using eng::Canvas;
using eng::Rgba;

constexpr int kSize = 48;
constexpr double kMid = 24;
constexpr Rgba kClear = rgb(0, 0, 0, 0);
constexpr Rgba kSkin = rgb(176, 196, 150);
constexpr Rgba kSkinDark = rgb(120, 140, 100);
constexpr Rgba kRags = rgb(150, 120, 150);
constexpr Rgba kRagsDark = rgb(100, 76, 100);
constexpr Rgba kBlood = rgb(150, 20, 20);
constexpr Rgba kBloodDark = rgb(96, 10, 10);
constexpr Rgba kIce = rgb(170, 225, 255, 200);

// A standing zombie; `sway` swings the arms, `lunge` pushes the head forward.
void paint_zombie(Canvas& c, double sway, double lunge) {
  // The feet share the arms' sway, again with opposite signs.
  c.fill_ellipse(kMid - 2 + sway, kMid - 7, 4, 3, rgb(50, 44, 40));
  c.fill_ellipse(kMid - 2 - sway, kMid + 7, 4, 3, rgb(50, 44, 40));
  // Torn shirt, with a blood stain.
  c.fill_ellipse(kMid - 2, kMid, 7.5, 11, kRags);
  c.fill_polygon({kMid - 9, kMid + 4, kMid - 5, kMid + 11, kMid - 3, kMid + 6}, kRagsDark);
  c.fill_circle(kMid - 3, kMid - 4, 3, kBlood);
  // Arms out straight ahead, hands clawing.
  c.line(kMid, kMid - 8, kMid + 16 + sway, kMid - 7 + sway * 0.4, 4, kSkin);
  c.line(kMid, kMid + 8, kMid + 16 - sway, kMid + 7 - sway * 0.4, 4, kSkin);
  // Each hand sits 1 beyond its arm's end and repeats that arm's sway terms, so change them
  // together. At sway 3 one hand is 20 ahead of the middle and the other 14, both drawn in towards
  // the centre line.
  c.fill_circle(kMid + 17 + sway, kMid - 7 + sway * 0.4, 2.8, kSkinDark);
  c.fill_circle(kMid + 17 - sway, kMid + 7 - sway * 0.4, 2.8, kSkinDark);
  // Bare, lolling head.
  c.fill_circle(kMid + 1 + lunge, kMid, 6.5, kSkinDark);
  // Shifted half a unit forward of the dark circle, so the rim is 1.5 wide at the back of the head
  // and 0.5 at the front.
  c.fill_circle(kMid + 1.5 + lunge, kMid, 5.5, kSkin);
  c.fill_circle(kMid - 1 + lunge, kMid - 2, 2, rgb(90, 100, 80));  // patch of hair
}

void paint_run(Canvas& c, int f, int frames) {
  c.clear(kClear);
  // A full sine wave over the frames, so the run loops smoothly: of 8 frames, frame 2 sways by 3
  // and frame 6 by -3.
  paint_zombie(c, 3 * std::sin(2 * eng::kPi * f / frames), 0);
}

void paint_bite(Canvas& c, int f, int frames) {
  c.clear(kClear);
  // Half a sine wave: the head goes out and comes back once. Of 6 frames, frame 3 is the peak,
  // with t at 1 and the head 4 forward.
  const double t = std::sin(eng::kPi * f / frames);
  paint_zombie(c, -1.5 * t, 4 * t);
  // Shown near the peak only, and moved with the lunge so the jaw stays on the face. Frames 2 to 4
  // pass the test, with t at 0.87, 1 and 0.87.
  if (t > 0.5) c.fill_ellipse(kMid + 8 + 4 * t, kMid, 2, 3, rgb(60, 0, 0));  // open jaw
}

void paint_frozen(Canvas& c, int f) {
  c.clear(kClear);
  // Two frames with opposite sway make it shudder in place. The crust is painted afterwards and is
  // translucent, so the body shows through.
  paint_zombie(c, f ? 2 : -2, 0);
  // An icy crust over it.
  c.fill_ellipse(kMid + 3, kMid, 15, 15, rgb(150, 210, 255, 110));
  for (int k = 0; k < 6; ++k) {
    // Six spokes 60 degrees apart; the second frame turns them by half a radian, so the ice
    // glints.
    const double a = k * eng::kPi / 3 + f * 0.5;
    c.line(kMid + 3, kMid, kMid + 3 + 16 * std::cos(a), kMid + 16 * std::sin(a), 2, kIce);
  }
  c.ring(kMid + 3, kMid, 15, 1.5, rgb(235, 250, 255, 220));
}

// Falling backwards: the body tips over and spreads, blood seeps out.
void paint_dying(Canvas& c, int f, int frames) {
  c.clear(kClear);
  // Runs from 0 to exactly 1 on the last frame, since a fall ends rather than loops. It needs at
  // least two frames, or the divisor is 0.
  const double t = static_cast<double>(f) / (frames - 1);
  // The pool goes under the body. It grows from 10 by 10 to 18 by 14 while its opacity climbs from
  // 0 to 160.
  c.fill_ellipse(kMid - 6 * t, kMid, 10 + 8 * t, 10 + 4 * t, rgb(110, 14, 14, int(160 * t)));
  const double back = -8 * t;
  c.fill_ellipse(kMid - 2 + back, kMid, 7.5 + 2 * t, 11, kRags);
  c.fill_circle(kMid - 3 + back, kMid - 4, 3, kBlood);
  // The arms shorten from 16 to 6 ahead of the body while their ends spread 8 further apart on
  // each side.
  const double arms = 16 - 10 * t;
  c.line(kMid + back, kMid - 8, kMid + back + arms, kMid - 8 - 8 * t, 4, kSkin);
  c.line(kMid + back, kMid + 8, kMid + back + arms, kMid + 8 + 8 * t, 4, kSkin);
  // The head travels 12 back against the torso's 8, so it ends up beyond the shoulders.
  c.fill_circle(kMid - 12 * t + 1, kMid, 6.5 - 1.2 * t, kSkinDark);
  c.fill_circle(kMid - 12 * t + 1.5, kMid, 5.5 - t, kSkin);
}

void paint_dead(Canvas& c) {
  c.clear(kClear);
  // Centred 6 back and 18 long, close to the pool on the last frame of paint_dying.
  c.fill_ellipse(kMid - 6, kMid + 1, 18, 13, rgb(110, 14, 14, 170));
  c.fill_ellipse(kMid - 2, kMid, 9.5, 11, kRags);
  c.line(kMid - 2, kMid - 8, kMid + 6, kMid - 17, 4, kSkin);
  c.line(kMid - 2, kMid + 8, kMid + 4, kMid + 18, 4, kSkin);
  c.fill_circle(kMid - 12, kMid + 1, 5.5, kSkinDark);
  c.fill_circle(kMid - 11.5, kMid + 1, 4.5, kSkin);
  c.fill_circle(kMid - 3, kMid - 3, 3.5, kBloodDark);
}

// Charred to a black husk; seven variants of the sprawl.
void paint_nuked(Canvas& c, int f) {
  c.clear(kClear);
  // The angle only moves the far ends of the two arms. At frame 0 they lie 16 and 6 ahead of the
  // middle; the other frames give different pairs.
  const double a = f * 0.9;
  c.fill_ellipse(kMid, kMid, 17, 14, rgb(40, 36, 32, 150));
  c.fill_ellipse(kMid - 2, kMid, 7.5, 10.5, rgb(30, 26, 24));
  c.line(kMid, kMid - 7, kMid + 10 * std::cos(a) + 6, kMid - 14, 4, rgb(44, 40, 36));
  c.line(kMid, kMid + 7, kMid + 8 * std::sin(a) + 6, kMid + 15, 4, rgb(44, 40, 36));
  c.fill_circle(kMid + 3, kMid, 5.5, rgb(56, 50, 44));
  c.fill_circle(kMid + 5, kMid - 1.5, 1.2, rgb(230, 120, 40));  // embers
  c.fill_circle(kMid - 4, kMid + 4, 1.2, rgb(230, 120, 40));
}

// For single-frame parts, with the origin at the middle and the default mask.
void piece(const char* name, int w, int h, eng::SpritePainter paint) {
  sprite(name, w, h, w / 2.0, h / 2.0, 1, std::move(paint));
}

}  // namespace

void register_zombie_art() {
  // The frame count appears twice, for the table and for the painter's wave; if the two differ,
  // the cycle no longer closes.
  sprite("s_z01_run", kSize, kSize, kMid, kMid, 8, [](Canvas& c, int f) { paint_run(c, f, 8); });
  sprite("s_z01_biting", kSize, kSize, kMid, kMid, 6,
         [](Canvas& c, int f) { paint_bite(c, f, 6); });
  sprite("s_z01_Frozen", kSize, kSize, kMid, kMid, 2, [](Canvas& c, int f) { paint_frozen(c, f); });
  sprite(
      "s_z01_mask", kSize, kSize, kMid, kMid, 1, [](Canvas& c, int) { c.clear(kClear); },
      eng::Mask::box(13, 12, 35, 36));
  sprite(
      "s_z01bite", 24, 24, 12, 12, 1,
      [](Canvas& c, int) {
        c.clear(kClear);
        // Three parallel slashes 5 apart, each dropping 6 from left to right: 4 to 10, 9 to 15 and
        // 14 to 20.
        for (int k = -1; k <= 1; ++k) c.line(6, 12 + 5 * k - 3, 18, 12 + 5 * k + 3, 2, kBlood);
      },
      eng::Mask::box(2, 2, 22, 22));
  sprite("s_z01_die", kSize, kSize, kMid, kMid, 8, [](Canvas& c, int f) { paint_dying(c, f, 8); });
  sprite("s_z01_dead", kSize, kSize, kMid, kMid, 1, [](Canvas& c, int) { paint_dead(c); });
  sprite("s_z01_nuked", kSize, kSize, kMid, kMid, 7, [](Canvas& c, int f) { paint_nuked(c, f); });

  piece("s_z01_head", 16, 16, [](Canvas& c, int) {
    c.clear(kClear);
    c.fill_circle(8, 8, 6, kSkinDark);
    c.fill_circle(8.5, 7.5, 5, kSkin);
    c.fill_circle(4, 10, 2.5, kBlood);
  });
  // Returns a painter that holds its own copy of the colour, since painting can happen after this
  // function has returned. The blood marks the torn end; passing kSkin gives a bare arm.
  auto limb = [](Rgba cloth) {
    return [cloth](Canvas& c, int) {
      c.clear(kClear);
      c.line(3, 5, 15, 5, 4, cloth);
      c.line(15, 5, 20, 5, 3.5, kSkin);
      c.fill_circle(3, 5, 2.6, kBlood);
    };
  };
  piece("s_z01_limb01", 24, 10, limb(kRags));
  piece("s_z01_limb02", 24, 10, limb(kRagsDark));
  piece("s_z01_arm", 24, 10, limb(kSkin));
  piece("s_z01_leg", 24, 10, [](Canvas& c, int) {
    c.clear(kClear);
    // Laid out like the limbs, torn end at x 3, but thicker and ending in a shoe.
    c.line(3, 5, 17, 5, 5, rgb(70, 66, 80));
    c.fill_ellipse(19, 5, 3.5, 3, rgb(50, 44, 40));
    c.fill_circle(3, 5, 3, kBlood);
  });
}

}  // namespace battle::art
