/*
 * Runs the marks, clouds and blades of an explosion frame by frame. Marks and clouds share one
 * pattern: countdown timer 0, started at creation, sets makefade, and from then on the step lowers
 * image_alpha until the object destroys itself. Blades have no countdown; they fly until a wall
 * met with no bounces left, a zombie, a gate or the room's edge ends them. register_blast_shows
 * ties the classes to their kind names and sprites.
 */
#include "items/mines/blast_shows.h"

#include <array>

#include "battle/effects/ambient_smoke.h"
#include "battle/effects/blast_effects.h"
#include "battle/effects/effects.h"
#include "battle/horde/zombie.h"
#include "battle/rules/collision_classes.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace items {
namespace {

constexpr double kScorchFade = 0.02;
// Alphas reached by repeated subtraction are compared with 0 under a small
// tolerance, so fifty steps of 0.02 end a mark.
constexpr double kAlphaTolerance = 1e-6;

constexpr double kMushGrowth = 0.5, kMushLargest = 5, kMushAnimation = 0.1, kMushFade = 0.8;
constexpr int kMushFrames = 30;
constexpr double kMushDust = 100;

constexpr double kRingGrowth = 0.05, kRingLargest = 7, kRingFade = 0.02;
constexpr int kRingFrames = 40;

bool faded_out(const eng::Instance& in) { return in.image_alpha <= kAlphaTolerance; }

}  // namespace

void Scorch::on_create() {
  image_speed = 0;
  // The wait comes from the subclass. With the fade's fifty steps added, a mine's mark lasts about
  // 350 frames and the other three about 550.
  alarm[0] = frames_before_fading();
}

void Scorch::on_alarm(int timer) {
  if (timer == 0) makefade = 1;
}

void Scorch::on_step() {
  if (makefade != 1) return;
  image_alpha -= kScorchFade;
  if (faded_out(*this)) destroy();
}

void Scorch::fields(eng::FieldVisitor& v) { v("makefade", makefade); }

void o_nukedecal::on_create() {
  // The base call starts the countdown; without it this mark would never fade.
  Scorch::on_create();
  image_xscale = 2;
  image_yscale = 2;
}

void GrowingShow::on_alarm(int timer) {
  if (timer == 0) makefade = 1;
}

void GrowingShow::fields(eng::FieldVisitor& v) { v("makefade", makefade); }

// Only image_xscale is tested, so both scales must start equal to stop together. Growth goes on
// during the fade: the ring, from scale 1, is gone after about 90 steps near scale 5.5, before it
// reaches 7. A subclass must start timer 0 itself, or makefade stays 0 and the object stays.
void GrowingShow::grow_and_fade(double growth, double largest, double fade) {
  if (image_xscale < largest) {
    image_xscale += growth;
    image_yscale += growth;
  }
  if (makefade == 1) {
    image_alpha -= fade;
    if (faded_out(*this)) destroy();
  }
}

void o_nuke_mush::on_create() {
  eng::World& w = world();
  // Directions to the eight neighbours, multiplied by kMushDust: the straight ones land 100 px
  // away, the diagonal ones about 141.
  static constexpr std::array<std::array<double, 2>, 8> kDust = {
      {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  for (const auto& [dx, dy] : kDust) {
    w.create<battle::o_buls01>(x + dx * kMushDust, y + dy * kMushDust);
  }
  w.create<battle::o_bigdust01>(x, y);
  w.create<battle::o_env_smoke01>(x, y);
  image_speed = kMushAnimation;
  alarm[0] = kMushFrames;
}

void o_nuke_mush::on_step() {
  // It settles on its first picture once it has risen through them.
  if (image_index >= 2) {
    image_index = 0;
    image_speed = 0;
  }
  // At 0.8 a step the fade takes two steps: alpha goes from 1 to 0.2, then below 0. Growth from 1
  // to 5 takes eight steps, so it is over long before timer 0 runs out at 30.
  grow_and_fade(kMushGrowth, kMushLargest, kMushFade);
}

void o_nukering01::on_create() {
  image_speed = 0;
  alarm[0] = kRingFrames;
}

void o_nukering01::on_step() { grow_and_fade(kRingGrowth, kRingLargest, kRingFade); }

void o_blade::bounce() {
  eng::World& w = world();
  const int a = static_cast<int>(image_angle + 0.5);
  // The new course depends on the old angle alone, not on the side of the wall. Each named case
  // leads to another named case, so a blade thrown at one of these angles never reaches the
  // default.
  switch (a) {
    case 90:
      image_angle = w.random().choose({270.0, 225.0, 315.0});
      break;
    case 270:
      image_angle = w.random().choose({45.0, 90.0, 135.0});
      break;
    case 135:
      image_angle = 45;
      break;
    case 45:
      image_angle = 135;
      break;
    case 225:
      image_angle = 315;
      break;
    case 315:
      image_angle = 225;
      break;
    default:
      image_angle = image_angle + 180;
      break;
  }
}

void o_blade::on_step() {
  eng::World& w = world();
  // Direction is taken from image_angle afresh in each step, so an angle set by the maker or by
  // bounce() counts from the next step on.
  set_direction(image_angle);
  set_speed(kSpeed);
  if (w.overlapping<battle::o_wallcoll>(*this)) {
    // With hitAmount at 3, three steps that touch a wall bounce and the fourth destroys. A step in
    // a wall ends before zombies and gates are looked at.
    if (hitAmount > 0) {
      w.create<battle::o_buls01>(x, y);
      w.audio().play("snd_metalsnds");
      bounce();
      --hitAmount;
    } else {
      destroy();
    }
    return;
  }
  if (w.overlapping<battle::o_z01_idle>(*this)) {
    // Only a blade that reaches a zombie's middle cuts it down.
    battle::o_z01_idle* z = w.at_point<battle::o_z01_idle>(x, y);
    if (!z) return;
    z->zomb01health = 0;
    w.create<battle::o_bullblood01>(x, y);
    w.create<battle::o_ranblood01>(x, y);
    w.create<battle::o_buls01>(x, y);
    w.audio().play("snd_knife_out");
    destroy();
    return;
  }
  if (w.overlapping<battle::object_colonygate>(*this)) destroy();
}

void o_blade::fields(eng::FieldVisitor& v) { v("hitAmount", hitAmount); }

void register_blast_shows() {
  using eng::Kinds;
  Kinds::add<o_minedecal, battle::o_noncollclass>("o_minedecal",
                                                  {.sprite = "s_minedecal", .depth = 5});
  Kinds::add<o_twire_decal, battle::o_noncollclass>("o_twire_decal",
                                                    {.sprite = "s_twire_decal", .depth = 5});
  Kinds::add<o_clay_decal, battle::o_noncollclass>("o_clay_decal",
                                                   {.sprite = "s_clay_decal", .depth = 5});
  Kinds::add<o_nukedecal, battle::o_noncollclass>("o_nukedecal",
                                                  {.sprite = "s_nukedecal", .depth = 5});
  Kinds::add<o_nuke_mush, battle::o_bigeffectclass>("o_nuke_mush",
                                                    {.sprite = "s_nuke_mush", .depth = -40});
  Kinds::add<o_nukering01, battle::o_bigeffectclass>("o_nukering01",
                                                     {.sprite = "s_nukering01", .depth = -35});
  Kinds::add<o_blade>("o_blade", {.sprite = "s_blade", .depth = -21});
}

}  // namespace items
