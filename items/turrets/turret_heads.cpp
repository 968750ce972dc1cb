/*
 * Aims and fires the rotating turrets. Each head kind supplies its numbers and related kinds
 * through rules(), and the shared code in TurretHead and TurretControl works from them. A head
 * creates its kind's control if there is none; each frame the control arms the fire timer of heads
 * with a zombie in range, and the alarm then tries a shot. A shot costs one round, and a dry head
 * is blown up with its body when a zombie comes near. The control destroys itself once no heads
 * remain.
 */
#include "items/turrets/turret_heads.h"

#include "battle/day/gate_switch.h"
#include "battle/horde/zombie.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/turrets/rotating_turrets.h"
#include "items/turrets/turret_projectiles.h"
#include "items/turrets/turret_targets.h"

namespace items {
namespace {

using battle::o_items_control;

constexpr int kHeadDepth = -11;  // on its body
constexpr eng::Colour kGrey = 8421504;

}  // namespace

// The values are positional, so a change to the order of HeadRules must be made in all four
// tables. Here the range is 500, a try comes 7 frames after arming, and the bullet starts 15 ahead
// of the head.
const HeadRules& o_item_turhead::rules() const {
  static const HeadRules r{"ta",
                           &o_items_control::turretStartAmount,
                           500,
                           7,
                           false,
                           15,
                           "snd_machinegunfire",
                           &eng::kind_id<o_turrbullet>,
                           &eng::kind_id<o_item_turbody>,
                           &eng::kind_id<o_TurretControl>};
  return r;
}
const HeadRules& o_item_spturhead::rules() const {
  static const HeadRules r{"sa",
                           &o_items_control::spearTurrStartAmount,
                           300,
                           40,
                           false,
                           15,
                           "snd_arrowlaunch",
                           &eng::kind_id<o_spammo>,
                           &eng::kind_id<o_item_spturbody>,
                           &eng::kind_id<o_SpearTurr_Control>};
  return r;
}
const HeadRules& o_item_arrturhead::rules() const {
  static const HeadRules r{"aa",
                           &o_items_control::arrowTurrStartAmount,
                           300,
                           30,
                           false,
                           15,
                           "snd_arrowlaunch",
                           &eng::kind_id<o_arrammo>,
                           &eng::kind_id<o_item_arrturbody>,
                           &eng::kind_id<o_ArrowTurr_Control>};
  return r;
}
// The `true` sends this kind to fire_missile() instead of fire().
const HeadRules& o_item_hoturhead::rules() const {
  static const HeadRules r{"ha",
                           &o_items_control::homingTurrStartAmount,
                           400,
                           90,
                           true,
                           1,
                           "snd_missilelaunch",
                           &eng::kind_id<o_homammo>,
                           &eng::kind_id<o_item_hoturbody>,
                           &eng::kind_id<o_HomTurr_Control>};
  return r;
}

// Without a rules table the amount is 0, so a head created before the table would start dry.
double TurretHead::start_amount() const {
  const o_items_control* table = world().first<o_items_control>();
  return table ? table->*(rules().start) : 0;
}

void TurretHead::on_create() {
  image_index = 0;
  image_speed = 0;
  depth = kHeadDepth;
  ammo = start_amount();
  eng::World& w = world();
  // One control must serve all heads of the kind: a second would turn each idle head 2 degrees a
  // frame instead of 1.
  if (w.list(rules().control()).empty()) w.create(rules().control(), x, y);
}

// An alarm is a try, not a sure shot: both functions can return without spending a round, and the
// control arms the timer again once it reads -1.
void TurretHead::on_alarm(int timer) {
  if (timer != kFireTimer) return;
  if (rules().over_items) {
    fire_missile();
  } else {
    fire();
  }
}

// The machine gun, the spear and the arrow turret: only in the fight phase,
// with a zombie within range and a line to the target clear of walls, doors
// and placed items. The target, nearest by origin, need not be the zombie
// that is closest by box.
void TurretHead::fire() {
  eng::World& w = world();
  if (w.exists<battle::object_maingateswitch>() || ammo <= 0) return;
  const Closest closest = closest_zombie(w, *this);
  if (!closest.zombie || closest.gap >= rules().range) return;
  // A zombie is known to exist here, so the target is used without a null test. It may lie beyond
  // the range by origin: at range 300, a box gap of 299 engages though the origins are 320 apart.
  battle::o_z01_idle* target = nearest_zombie(w, x, y);
  // The body is itself a placed item at the start of the line, so the check is told which one it
  // is.
  eng::Instance* body = standing_at(w, rules().body(), x, y);
  if (!fire_line_clear(w, x, y, target->x, target->y, true, body)) return;
  ammo -= 1;
  face(*this, target->x, target->y);
  w.audio().play(rules().sound);
  // Read after the head has turned, so the shot leaves along the new facing: at angle 0 it starts
  // at x + 15 and the same y.
  const double a = image_angle;
  eng::Instance* shot = w.create(rules().projectile(), x + eng::lengthdir_x(rules().ahead, a),
                                 y + eng::lengthdir_y(rules().ahead, a));
  face(*shot, target->x, target->y);
  if (auto* bullet = dynamic_cast<o_turrbullet*>(shot)) bullet->created = 1;
}

// The missile launcher reckons its range to the target itself and fires over
// placed items; the missile leaves before the head turns.
void TurretHead::fire_missile() {
  eng::World& w = world();
  if (w.exists<battle::object_maingateswitch>() || ammo <= 0) return;
  battle::o_z01_idle* target = nearest_zombie(w, x, y);
  // This measures origin to origin, while the control arms by box gap. With range 400, a zombie at
  // gap 390 but distance 410 arms the timer, yet no missile leaves.
  if (!target || eng::World::distance(*this, *target) >= rules().range) return;
  if (!fire_line_clear(w, x, y, target->x, target->y, false, nullptr)) return;
  const double a = image_angle;
  eng::Instance* missile = w.create(rules().projectile(), x + eng::lengthdir_x(rules().ahead, a),
                                    y + eng::lengthdir_y(rules().ahead, a));
  face(*missile, target->x, target->y);
  ammo -= 1;
  face(*this, target->x, target->y);
  w.audio().play(rules().sound);
}

void TurretHead::blow_up() {
  eng::World& w = world();
  w.effects().create(eng::EffectKind::kExplosion, x, y, eng::EffectSize::kSmall, eng::c_white);
  w.effects().create(eng::EffectKind::kSmoke, x, y, eng::EffectSize::kLarge, kGrey);
  w.effects().create(eng::EffectKind::kFlare, x, y, eng::EffectSize::kLarge, eng::c_white);
  // The body is looked up by position and may already be gone. Any shadow removes itself on its
  // own step once the body is missing.
  if (eng::Instance* body = standing_at(w, rules().body(), x, y)) body->destroy();
  close_options_on(*this);
  destroy();
}

void TurretHead::fields(eng::FieldVisitor& v) {
  battle::o_itemclass::fields(v);
  // The rounds go under the kind's own field name, such as `sa` for the spear head.
  v(rules().ammo_field, ammo);
}

// Range and period belong to the heads' kind; the control only walks them.
void TurretControl::on_step() {
  eng::World& w = world();
  const auto& heads = w.list(head_kind());
  // The next head to be created finds no control and makes a new one.
  if (heads.empty()) {
    destroy();
    return;
  }
  // Timers already armed are left to run; their try ends when it finds no zombie.
  if (!w.exists<battle::o_z01_idle>()) return;  // every head stands still
  // Walks a copy, since blow_up() destroys heads during the loop.
  for (eng::Instance* in : std::vector<eng::Instance*>(heads)) {
    if (!in->alive()) continue;
    auto& head = static_cast<TurretHead&>(*in);
    const HeadRules& r = head.rules();
    if (closest_zombie(w, head).gap < r.range) {
      if (head.ammo > 0) {
        // Arms only an idle timer. Setting it every frame would keep putting it back to the full
        // period, and it would never run out. The first try therefore comes a whole period after a
        // zombie enters range, 90 frames for the homing head.
        if (head.alarm[TurretHead::kFireTimer] == -1) head.alarm[TurretHead::kFireTimer] = r.period;
      } else {
        head.blow_up();
      }
    } else {
      // Drops the pending try, so a zombie that comes back into range starts a full period again.
      // The sweep is one degree a frame, a full turn in 360 frames.
      head.alarm[TurretHead::kFireTimer] = -1;
      head.set_direction(head.direction() + 1);
      head.image_angle = head.direction();
    }
  }
}

// Each must name the head kind whose rules() names this control; otherwise those heads would never
// be armed.
eng::KindId o_TurretControl::head_kind() const { return eng::kind_id<o_item_turhead>(); }
eng::KindId o_SpearTurr_Control::head_kind() const { return eng::kind_id<o_item_spturhead>(); }
eng::KindId o_ArrowTurr_Control::head_kind() const { return eng::kind_id<o_item_arrturhead>(); }
eng::KindId o_HomTurr_Control::head_kind() const { return eng::kind_id<o_item_hoturhead>(); }

void register_turret_heads() {
  using battle::o_itemclass;
  using eng::Kinds;
  Kinds::add<o_item_turhead, o_itemclass>("o_item_turhead", {.sprite = "s_item_turhead"});
  Kinds::add<o_item_spturhead, o_itemclass>("o_item_spturhead", {.sprite = "s_item_spturhead"});
  Kinds::add<o_item_arrturhead, o_itemclass>("o_item_arrturhead", {.sprite = "s_item_arrturhead"});
  Kinds::add<o_item_hoturhead, o_itemclass>("o_item_hoturhead", {.sprite = "s_item_hoturhead"});
  // Controls only act in on_step and have nothing to draw.
  Kinds::add<o_TurretControl>("o_TurretControl", {.visible = false});
  Kinds::add<o_SpearTurr_Control>("o_SpearTurr_Control", {.visible = false});
  Kinds::add<o_ArrowTurr_Control>("o_ArrowTurr_Control", {.visible = false});
  Kinds::add<o_HomTurr_Control>("o_HomTurr_Control", {.visible = false});
}

}  // namespace items
