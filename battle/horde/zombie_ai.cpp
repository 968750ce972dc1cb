/*
 * Gives each zombie one turn a frame, driven by the controller's step, as long as both zombies and
 * soldiers exist. A turn settles death first, then chasing or biting the nearest soldier, then
 * blasts, and last the statuses. Later steps leave their results on the zombie itself, in its
 * health, state, flags and timers, and the next turn acts on them. After the turns, the pass
 * silences the groans if the day is ending with no zombie left, and brings flung pieces to rest.
 */
#include "battle/horde/zombie_ai.h"

#include <array>

#include "battle/day/day_cards.h"
#include "battle/day/day_system.h"
#include "battle/effects/effects.h"
#include "battle/horde/zombie.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/placed_stubs.h"
#include "battle/squad/projectiles.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/sprites.h"

namespace battle {
namespace {

constexpr std::array<const char*, 5> kAmbientSounds = {"snd_zamb01", "snd_zamb02", "snd_zamb03",
                                                       "snd_zamb04", "snd_zamb05"};

// How a zombie looks and moves for its status while chasing or biting.
struct Look {
  eng::SpriteId sprite;
  eng::Colour tint;
  double animation;
  double speed;
};

struct Sprites {
  eng::SpriteId run, biting, frozen;
};

// The sprites are looked up once, on the first call, so they must be registered before the first
// zombie takes a turn.
const Sprites& zombie_sprites() {
  static const Sprites s{eng::Sprites::require("s_z01_run"), eng::Sprites::require("s_z01_biting"),
                         eng::Sprites::require("s_z01_Frozen")};
  return s;
}

constexpr eng::Colour kPoisonTint = eng::make_colour_rgb(0, 128, 0);
constexpr eng::Colour kFireTint = eng::make_colour_rgb(255, 0, 0);

// Poison and fire both halve the speed from 2 to 1. Frozen has no look here, so callers must test
// for it first.
Look chase_look(const o_z01_idle& z) {
  const Sprites& s = zombie_sprites();
  if (z.poisioned == 1) return {s.run, kPoisonTint, 0.3, 1};
  if (z.on_Fire == 1) return {s.run, kFireTint, 0.3, 1};
  return {s.run, eng::c_white, 0.4, 2};
}

// The speed is 0 in each case: a biting zombie stands still.
Look bite_look(const o_z01_idle& z) {
  const Sprites& s = zombie_sprites();
  if (z.poisioned == 1) return {s.biting, kPoisonTint, 0.3, 0};
  if (z.on_Fire == 1) return {s.biting, kFireTint, 0.3, 0};
  return {s.biting, eng::c_white, 0.5, 0};
}

// Sets only what differs, so an animation runs on when its sprite stays.
void apply(o_z01_idle& z, const Look& look) {
  if (z.sprite_index() != look.sprite) z.set_sprite(look.sprite);
  if (z.image_blend != look.tint) z.image_blend = look.tint;
  if (z.image_speed != look.animation) z.image_speed = look.animation;
  if (z.speed() != look.speed) z.set_speed(look.speed);
}

void freeze_look(o_z01_idle& z) {
  const eng::SpriteId frozen = zombie_sprites().frozen;
  // Leaving early keeps the frame picked when the freeze began; otherwise a new random one would
  // be drawn each turn. When the status ends, `apply` sees a different sprite and sets the motion
  // again.
  if (z.sprite_index() == frozen) return;
  z.set_sprite(frozen);
  z.image_index = static_cast<double>(z.world().random().integer(0, 1));
  z.image_speed = 0;
  z.set_speed(0);
}

void blow_apart(eng::World& w, o_z01_idle& z) {
  // The position is copied once so that every piece and splash starts from the same point.
  const double x = z.x, y = z.y;
  w.create<o_buls01>(x, y);
  w.create<o_bldsplat01>(x, y);
  w.create<o_ranblood01>(x, y);
  w.create<o_z01_head>(x, y);
  w.create<o_z01_limb01>(x, y);
  w.create<o_z01_limb02>(x, y);
  w.create<o_z01_armright>(x, y);
  w.create<o_z01_armleft>(x, y);
  w.create<o_z01_legright>(x, y);
  w.create<o_z01_legleft>(x, y);
  z.destroy();
  scr_RewardPlayer(w);
}

void chase_and_bite(eng::World& w, o_z01_idle& z, const object_sol_idle& s) {
  // The distance is measured again below, after the step, so a zombie that walks into reach also
  // bites in the same turn.
  if (eng::World::distance(z, s) > kBiteRange) {
    z.image_angle = z.direction();
    if (z.Frozen == 1) {
      freeze_look(z);
    } else {
      const Look look = chase_look(z);
      apply(z, look);
      // Boxed in, the step only turns it; its motion must not then carry it
      // into the obstacle, or zombies would seep through walls.
      if (w.step_towards(z, s.x, s.y, look.speed) == eng::World::Step::kBlocked) z.set_speed(0);
      // The step may have turned the zombie around an obstacle, so its picture is pointed back at
      // the soldier.
      z.image_angle = eng::point_direction(z.x, z.y, s.x, s.y);
    }
  }
  if (eng::World::distance(z, s) <= kBiteRange) {
    const double towards = eng::point_direction(z.x, z.y, s.x, s.y);
    z.set_direction(towards);
    z.image_angle = towards;
    if (z.Frozen == 1) {
      freeze_look(z);
    } else {
      apply(z, bite_look(z));
      // A new bite is made on every turn in reach, and each lives 2 frames, so the hurt area stays
      // in place while the zombie bites. A frozen zombie makes none.
      w.create<o_z01bite>(z.x + eng::lengthdir_x(kBiteAhead, z.image_angle),
                          z.y + eng::lengthdir_y(kBiteAhead, z.image_angle));
    }
  }
}

// A status is taken only while its own timer is idle, so standing in fire costs 5 health per 100
// frames and not 5 per frame. Different statuses do not block each other: touched by ice and fire
// in one turn, the zombie ends up burning with both timers running.
void take_statuses(eng::World& w, o_z01_idle& z) {
  auto idle = [&z](int timer) { return z.alarm[static_cast<size_t>(timer)] == -1; };
  if (idle(o_z01_idle::kFreezeTimer) && w.overlapping<o_FreezeMineRadius>(z)) {
    z.alarm[o_z01_idle::kFreezeTimer] = kStatusFrames;
    z.set_status(&o_z01_idle::Frozen);
  }
  if (idle(o_z01_idle::kPoisonTimer) && w.overlapping<o_PoisionMineRadius>(z)) {
    z.alarm[o_z01_idle::kPoisonTimer] = kStatusFrames;
    z.set_status(&o_z01_idle::poisioned);
  }
  if (idle(o_z01_idle::kFireTimer) && w.overlapping<o_FireMineRadius>(z)) {
    z.alarm[o_z01_idle::kFireTimer] = kStatusFrames;
    z.zomb01health -= kBurnDamage;
    z.set_status(&o_z01_idle::on_Fire);
  }
  // This shares the fire timer with the mine above. If the mine has just lit the zombie, the timer
  // is no longer idle and the bullet adds no second burn.
  if (idle(o_z01_idle::kFireTimer) && w.overlapping<o_FireTurrBullet>(z)) {
    z.alarm[o_z01_idle::kFireTimer] = kFireBulletFrames;
    z.zomb01health -= kBurnDamage;
    z.set_status(&o_z01_idle::on_Fire);
  }
}

// One zombie's turn; it ends early when the zombie dies.
void zombie_turn(eng::World& w, o_z01_idle& z) {
  const object_sol_idle* s = w.nearest<object_sol_idle>(z.x, z.y);
  if (!s) return;
  // Burn damage comes at the end of a turn, so a zombie with 5 health that catches fire drops to 0
  // and falls on its next turn.
  if (z.zomb01health <= 0) {
    w.change<o_z01_die01>(z, true);
    scr_RewardPlayer(w);
    return;
  }
  z.depth = -19;
  if (z.state == o_z01_idle::kRunToSoldier) chase_and_bite(w, z, *s);
  // The state is set further down, so a zombie caught in a blast is blown apart on the following
  // turn.
  if (z.state == o_z01_idle::kBlasted) {
    blow_apart(w, z);
    return;
  }
  if (w.overlapping<o_mineradius>(z) || w.overlapping<o_miniradius>(z) ||
      w.overlapping<o_sniperbullet>(z) || w.overlapping<o_sawfanradius>(z)) {
    z.state = o_z01_idle::kBlasted;
  }
  // This can take a zombie marked as blasted just above. It becomes a nuked body and the turn
  // ends, so the blast is never carried out and the death is paid once.
  if (w.overlapping<o_mnukeradius>(z)) {
    z.set_speed(0);
    z.image_speed = 0;
    w.change<o_z01nuked>(z, true);
    scr_RewardPlayer(w);
    return;
  }
  // Only a bomb without a target is handled, so it keeps the first zombie it sticks to. That
  // zombie is looked up from the bomb's side and may be another one in a crowd.
  if (StickBomb* bomb = w.overlapping<StickBomb>(z); bomb && bomb->target == eng::noone) {
    if (const o_z01_idle* rider = w.overlapping<o_z01_idle>(*bomb)) bomb->target = rider->id();
    bomb->depth = -20;
  }
  take_statuses(w, z);
}

void rest_body_pieces(eng::World& w) {
  w.each<o_z01_bodypart>([&w](o_z01_bodypart& p) {
    // Friction is cleared along with the speed, both for pieces that have slowed to a stop and for
    // those touching an obstacle.
    if (p.speed() == 0 || w.overlapping<object_coll01>(p) || w.overlapping<object_coll02>(p)) {
      p.set_speed(0);
      p.friction = 0;
    }
  });
}

}  // namespace

void Z_AI_Test(eng::World& w) {
  if (w.exists<o_z01_idle>() && w.exists<object_sol_idle>()) {
    for (o_z01_idle* z : w.all<o_z01_idle>()) {
      // Turns destroy and change instances while the list is being walked, so each zombie is
      // checked just before its own turn.
      if (z->alive() && z->active()) zombie_turn(w, *z);
    }
  }
  // Without soldiers the zombies are left alone and walk on as they were.
  if (!w.exists<o_z01_idle>()) {
    o_zcontroller* c = w.first<o_zcontroller>();
    // Stopping the timer ends the ambient groans and also makes this test fail from then on, so
    // the roar plays once.
    if (c && c->alarm[0] != -1 && w.exists<o_dayendcont>()) {
      c->alarm[0] = -1;
      w.audio().play("snd_zangry01");
    }
  }
  rest_body_pieces(w);
}

void o_zcontroller::on_step() { Z_AI_Test(world()); }

void o_zcontroller::on_alarm(int timer) {
  if (timer != 0) return;
  eng::Random& r = world().random();
  // The upper bound 4 is the last index of the five names; adding a sound means raising it too.
  world().audio().play(kAmbientSounds[static_cast<size_t>(r.integer(0, 4))]);
  // The timer restarts itself with a random gap of 30 to 180 frames, so the groans go on until the
  // pass stops it.
  alarm[0] = r.choose({30, 60, 120, 180});
}

void register_zombie_ai() { eng::Kinds::add<o_zcontroller>("o_zcontroller", {.visible = false}); }

}  // namespace battle
