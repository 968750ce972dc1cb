/*
 * Carries a mine from placing to explosion. The step hands the mine to the shared item code first,
 * then lets an armed one look for a zombie; a touch starts timer kFuse, and when that runs out
 * on_alarm plays the sound, calls the kind's blast() and destroys the mine. The kinds differ in
 * their placement data, fuse length, tint and blast; only the blade mine also replaces trigger().
 * The harm is left to the area objects and blades that blast() creates, which outlive the mine.
 */
#include "items/mines/mines.h"

#include <array>

#include "battle/effects/blast_effects.h"
#include "battle/effects/combat_effects.h"
#include "battle/effects/effects.h"
#include "battle/horde/zombie.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"
#include "items/common/install_effects.h"
#include "items/common/under_marker.h"
#include "items/mines/blast_areas.h"
#include "items/mines/blast_shows.h"

namespace items {
namespace {

constexpr double kCloudGrowth = 0.03, kCloudFade = 0.025;
constexpr double kEffectsAhead = 32;
constexpr eng::Colour kGreen = 32768, kOrange = 4235519, kGrey = 8421504;

// Ready-made effects 32 px ahead of the mine, white; a size of 0 makes none.
struct Show {
  int smoke = 0, flare = 0, firework = 0;
};

// Sizes of 3 and more are large, 2 is medium and the rest small. A 0 would come out small too, so
// show() must sort it out before calling this.
eng::EffectSize effect_size(int size) {
  return size >= 3   ? eng::EffectSize::kLarge
         : size == 2 ? eng::EffectSize::kMedium
                     : eng::EffectSize::kSmall;
}

void show(eng::Instance& mine, Show s) {
  eng::World& w = mine.world();
  // At image_angle 0 the effects appear at x + 32 and the mine's own y; they turn with the mine.
  const double ex = mine.x + eng::lengthdir_x(kEffectsAhead, mine.image_angle);
  const double ey = mine.y + eng::lengthdir_y(kEffectsAhead, mine.image_angle);
  const auto make = [&](eng::EffectKind kind, int size) {
    if (size > 0) w.effects().create(kind, ex, ey, effect_size(size), eng::c_white);
  };
  make(eng::EffectKind::kSmoke, s.smoke);
  make(eng::EffectKind::kFlare, s.flare);
  make(eng::EffectKind::kFirework, s.firework);
}

// Medium smoke, a large flare and a medium firework.
constexpr Show kFullShow{2, 3, 2};

// The puff of smoke at the mine, tinted, and its sparks.
void smoke_and_sparks(eng::Instance& mine, eng::Colour smoke_tint = eng::c_white,
                      bool sparks = true) {
  eng::World& w = mine.world();
  w.create<battle::o_smoke01>(mine.x, mine.y)->image_blend = smoke_tint;
  if (sparks) w.create<battle::o_msprk01>(mine.x, mine.y);
}

}  // namespace

void Mine::on_create() {
  ghost_create(*this);
  // Set after ghost_create, so the kind's own speed stands whatever that call does to image_speed.
  image_speed = animation();
}

void Mine::on_step() {
  life_step(*this);
  // life_step comes first and may end the mine, so alive() is asked again before a zombie can
  // start the fuse.
  if (alive() && armed()) trigger();
}

void Mine::trigger() {
  // A timer at -1 is not running. Without this test a zombie that stays on the mine would restart
  // the fuse in each step and put off the blast.
  if (alarm[kFuse] == -1 && world().overlapping<battle::o_z01_idle>(*this)) start_fuse();
}

void Mine::start_fuse() {
  alarm[kFuse] = fuse();
  world().audio().play("snd_metalsnds");
  // tint starts without a value, so an override that returns true must have set it; when false
  // comes back it is not read.
  if (eng::Colour tint; tints_on_fuse(tint)) image_blend = tint;
}

void Mine::on_alarm(int timer) {
  // The shared code gets every timer, the fuse's included, before the mine picks out its own.
  ghost_alarm(*this, timer);
  // A mine that has died with its fuse running does not explode.
  if (timer != kFuse || !alive()) return;
  world().audio().play("snd_mineexplosion");
  blast();
  // blast() and this call both read the mine's place, so destroy() comes last.
  leave_options_if_marked(*this);
  destroy();
}

const Placement& object_item_mine::placement() const {
  // Built at the first call and shared by all mines of the kind, so the returned reference stays
  // valid and must not hold anything that differs from mine to mine.
  static const Placement p{.install_flag = "deductmine", .ring_offset = 50};
  return p;
}
const Placement& object_item_minimine::placement() const {
  static const Placement p{.install_flag = "deductminimine", .ring_offset = 47};
  return p;
}
const Placement& object_item_tripwire::placement() const {
  // The only mine here that gives both speeds: 0.4 while it follows, 0.2 once placed.
  static const Placement p{.install_flag = "deducttripwire",
                           .ring_offset = 40,
                           .follow_speed = 0.4,
                           .placed_speed = 0.2};
  return p;
}
const Placement& object_item_claymore::placement() const {
  static const Placement p{
      .install_flag = "deductclaymore", .ring_offset = 47, .follow_speed = 0.4};
  return p;
}
const Placement& object_item_mininuke::placement() const {
  static const Placement p{.install_flag = "deductmininuke", .ring_offset = 55};
  return p;
}
const Placement& object_item_freezemine::placement() const {
  static const Placement p{.install_flag = "deductfreezemine", .ring_offset = 50};
  return p;
}
const Placement& object_item_poisionmine::placement() const {
  static const Placement p{.install_flag = "deductpoisionmine", .ring_offset = 50};
  return p;
}
const Placement& object_item_blademine::placement() const {
  static const Placement p{
      .install_flag = "deductblademine", .ring_offset = 50, .dust_tint = eng::c_black};
  return p;
}
const Placement& object_item_firemine::placement() const {
  static const Placement p{
      .install_flag = "deductfiremine", .ring_offset = 50, .dust_tint = eng::c_red};
  return p;
}

void object_item_mine::blast() {
  show(*this, kFullShow);
  smoke_and_sparks(*this);
  world().create<battle::o_mineradius>(x, y);
}

void object_item_minimine::blast() {
  show(*this, {.firework = 2});
  smoke_and_sparks(*this);
  world().create<battle::o_miniradius>(x, y);
}

void object_item_tripwire::blast() {
  // The angle is given only after create returns, so the area cannot use it in its on_create. A
  // wire facing 90 gets its line along 0, a claymore facing 90 along 90.
  world().create<o_tripradius>(x, y)->image_angle = image_angle;
  show(*this, kFullShow);
  smoke_and_sparks(*this);
}

void object_item_claymore::blast() {
  world().create<o_clayradius>(x, y)->image_angle = image_angle;
  show(*this, kFullShow);
  smoke_and_sparks(*this);
}

bool object_item_mininuke::tints_on_fuse(eng::Colour& c) const {
  c = eng::c_red;
  return true;
}

void object_item_mininuke::blast() {
  // No ready-made effects here: the mark, ring and cloud are the show, and the area grows by
  // itself from the same point.
  eng::World& w = world();
  w.create<o_nukedecal>(x, y);
  w.create<o_nukering01>(x, y);
  w.create<o_nuke_mush>(x, y);
  w.create<battle::o_mnukeradius>(x, y);
}

bool object_item_freezemine::tints_on_fuse(eng::Colour& c) const {
  c = kGrey;
  return true;
}

void object_item_freezemine::blast() {
  // Fields left out of a Show stay 0 and make nothing, so there is no firework here.
  show(*this, {.smoke = 2, .flare = 3});
  world().create<battle::o_bigdust01>(x, y);
  world().create<battle::o_FreezeMineRadius>(x, y);
}

void object_item_poisionmine::blast() {
  show(*this, {.smoke = 2});
  smoke_and_sparks(*this, kGreen, false);
  world().create<battle::o_PoisionMineRadius>(x, y);
}

void object_item_blademine::fields(eng::FieldVisitor& v) {
  // The base call keeps the inherited fields in the visit beside triggered.
  Mine::fields(v);
  v("triggered", triggered);
}

// It springs only on a zombie that covers its middle, and only once.
void object_item_blademine::trigger() {
  eng::World& w = world();
  // The wide overlap test only rules out steps with no zombie near; the point test below decides,
  // and also yields the zombie to blast.
  if (triggered != 0 || !w.overlapping<battle::o_z01_idle>(*this)) return;
  battle::o_z01_idle* z = w.at_point<battle::o_z01_idle>(x, y);
  if (!z) return;
  // Set before the fuse starts and never cleared, so during the ten frames of the fuse no second
  // zombie is blasted by the mine itself.
  triggered = 1;
  w.audio().play("snd_zgrowl");
  w.create<battle::o_buls01>(z->x, z->y);
  z->state = battle::o_z01_idle::kBlasted;
  if (alarm[kFuse] == -1) start_fuse();
}

void object_item_blademine::blast() {
  smoke_and_sparks(*this, eng::c_black);
  struct Throw {
    double dx, dy, angle;
  };
  // Each blade starts off the middle on the side it flies to: the one at 90 starts 30 px above,
  // the one at 315 starts 25 px right and 15 px below. All six angles are ones o_blade::bounce()
  // names; a new angle would fall to its plain about-turn.
  static constexpr std::array<Throw, 6> kBlades = {
      {{0, -30, 90}, {-25, -15, 135}, {25, -15, 45}, {0, 30, 270}, {-25, 15, 225}, {25, 15, 315}}};
  for (const Throw& t : kBlades) world().create<o_blade>(x + t.dx, y + t.dy)->image_angle = t.angle;
}

void object_item_firemine::blast() {
  show(*this, kFullShow);
  smoke_and_sparks(*this, kOrange);
  world().create<battle::o_FireMineRadius>(x, y);
}

void object_item_freezemine::install_effect(eng::Instance& self) {
  // This override replaces the whole base effect, so the wrench sound and the gear are asked for
  // here as well as the cloud.
  eng::World& w = self.world();
  w.create<o_FreezeSmoke>(self.x, self.y);
  wrench_sound(self);
  w.audio().play("snd_fusion1");
  scr_CreateGear(self);
}

void object_item_poisionmine::install_effect(eng::Instance& self) {
  self.world().create<o_PoisionSmoke>(self.x, self.y);
  wrench_sound(self);
  scr_CreateGear(self);
}

void InstallCloud::on_create() {
  image_speed = 0;
  image_alpha = 0.9;
}

void InstallCloud::on_step() {
  image_xscale += kCloudGrowth;
  image_yscale += kCloudGrowth;
  image_alpha -= kCloudFade;
  // From 0.9 at 0.025 a step this takes 36 steps, or one more if rounding leaves a trace above 0;
  // the cloud has then about doubled in size.
  if (image_alpha <= 0) destroy();
}

void register_mines() {
  // The areas and shows are registered along with the mines, so a caller needs no separate calls
  // for them; art and sounds are registered apart.
  register_blast_areas();
  register_blast_shows();
  using battle::o_smallcollision;
  using eng::Kinds;
  Kinds::add<object_item_mine, o_smallcollision>("object_item_mine", on_floor("s_item_mine"));
  Kinds::add<object_item_minimine, o_smallcollision>("object_item_minimine",
                                                     on_floor("s_item_minimine"));
  Kinds::add<object_item_tripwire, o_smallcollision>("object_item_tripwire",
                                                     on_floor("s_item_tripwire"));
  Kinds::add<object_item_claymore, o_smallcollision>("object_item_claymore",
                                                     on_floor("s_item_claymore"));
  Kinds::add<object_item_mininuke, o_smallcollision>("object_item_mininuke",
                                                     on_floor("s_item_mininuke"));
  Kinds::add<object_item_freezemine, o_smallcollision>("object_item_freezemine",
                                                       on_floor("s_item_freezemine"));
  Kinds::add<object_item_poisionmine, o_smallcollision>("object_item_poisionmine",
                                                        on_floor("s_item_poisionmine"));
  Kinds::add<object_item_blademine, o_smallcollision>("object_item_blademine",
                                                      on_floor("s_item_blademine"));
  Kinds::add<object_item_firemine, o_smallcollision>("object_item_firemine",
                                                     on_floor("s_item_firemine"));
  Kinds::add<o_FreezeSmoke, battle::o_effectclass>("o_FreezeSmoke",
                                                   {.sprite = "s_FreezeSmoke", .depth = -30});
  Kinds::add<o_PoisionSmoke, battle::o_effectclass>("o_PoisionSmoke",
                                                    {.sprite = "s_PoisionSmoke", .depth = -30});
}

}  // namespace items
