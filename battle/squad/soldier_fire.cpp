/*
 * Turns each expiry of a soldier's timer 0 into shots. fire_timer sends the selected soldier to
 * selected_fire while the player is firing, and an unselected one to squad_fire under two of the
 * group commands. Both read the weapon flags and ammunition, create the projectiles and effects in
 * the soldier's world, take a round and set the timer again. When no gun fires, nothing here sets
 * the timer, so fire stops until other code arms it.
 */
#include "battle/squad/soldier_fire.h"

#include <cmath>

#include "battle/day/gate_switch.h"
#include "battle/effects/combat_effects.h"
#include "battle/horde/zombie.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_state.h"
#include "battle/hud/joysticks.h"
#include "battle/squad/projectiles.h"
#include "battle/squad/soldier.h"
#include "battle/squad/sounds_weapons.h"
#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace battle {
namespace {

namespace ss = soldier_sprite;

constexpr double kMachineGunShell = 10, kShotgunShell = 10, kSniperShell = 15, kHandgunShell = 20;
constexpr double kShotgunSmoke = 32, kSniperSmoke = 42;

// Where a point `ahead` pixels in front of the soldier lies.
struct Ahead {
  double x, y;
};
Ahead ahead(const object_sol_idle& s, double d) {
  // image_angle is in degrees with 90 up the screen, so a distance of 10 at 90 gives (x, y - 10).
  return {s.x + eng::lengthdir_x(d, s.image_angle), s.y + eng::lengthdir_y(d, s.image_angle)};
}

template <class T>
void make_ahead(object_sol_idle& s, double d) {
  const Ahead p = ahead(s, d);
  s.world().create<T>(p.x, p.y);
}

template <class T>
void make_at(object_sol_idle& s, int n = 1) {
  for (int i = 0; i < n; ++i) s.world().create<T>(s.x, s.y);
}

void report(object_sol_idle& s, const char* name) { s.world().audio().play(name); }

bool shows(const object_sol_idle& s, const char* a, const char* b) {
  const std::string& n = s.sprite_name();
  return n == a || n == b;
}

// The knife cuts in the frame its attack animation comes onto frame 3: the
// frame shown is 3 and was not a frame ago. (A pose taken over from another
// weapon's animation can leave the frame between whole numbers, so it never
// stands at exactly 3.)
bool knife_at_cut(const object_sol_idle& s) {
  if (!shows(s, ss::kKnifeAttack, ss::kKnifeAttackMove)) return false;
  // At a speed of 0.5, index 3.0 came from 2.5 and cuts, while 3.5 came from 3.0 and does not.
  // Index 3.25 came from 2.75 and still cuts.
  return std::floor(s.image_index) == fire::kKnifeFrame &&
         std::floor(s.image_index - s.image_speed) != fire::kKnifeFrame;
}

bool player_fires(eng::World& w) {
  const o_assaultfire* pad = w.first<o_assaultfire>();
  return (pad && pad->firing == 1) || hud::tap_target(w) || hud::fire_box(w);
}

void selected_fire(object_sol_idle& s) {
  // Separate tests, not an else chain: with two flags at 1 both guns would fire in this call, and
  // the later one's period would stay in the timer.
  if (s.machgunselect == 1 && s.machineammo > 0) {
    make_ahead<object_bullet_shells>(s, kMachineGunShell);
    report(s, sound::kMachineGun);
    s.machineammo -= 1;
    // Set even after the last round: the next expiry reads flags and ammunition afresh, and fires
    // the gun in hand by then or lets the timer lapse.
    s.alarm[0] = fire::kMachineGunPeriod;
    make_at<o_assaultbullet>(s);
  }
  if (s.shotgunselect == 1 && s.shotgunammo > 0) {
    make_ahead<object_bullet_shells>(s, kShotgunShell);
    report(s, sound::kShot);
    s.shotgunammo -= 1;
    s.alarm[0] = fire::kShotgunPeriod;
    make_at<o_shotbullet>(s, fire::kPellets);
  }
  if (s.sniperselect == 1 && s.sniperammo > 0) {
    make_ahead<object_bullet_shells>(s, kSniperShell);
    make_at<o_sniperbullet>(s);
    report(s, sound::kSniper);
    s.sniperammo -= 1;
    s.alarm[0] = fire::kSniperPeriod;
  }
  if (s.handgunselect == 1 && s.handgunammo > 0) {
    make_ahead<object_bullet_shells>(s, kHandgunShell);
    make_at<o_hgunbullet>(s);
    report(s, sound::kShot);
    s.handgunammo -= 1;
    s.alarm[0] = fire::kHandgunPeriod;
  }
  if (s.knifeselect == 1 && knife_at_cut(s)) make_at<o_knifslas>(s);
}

// A squad soldier fires only from the fire poses his command gives him.
void squad_fire(object_sol_idle& s) {
  eng::World& w = s.world();
  // Leaving here does not set the timer; the command rules arm it again once it reads -1.
  if (w.exists<object_maingateswitch>() || !w.exists<o_z01_idle>() || s.life <= 0) return;
  // The pose is the permission to shoot: if a blocked line has turned him to the ready pose, the
  // pending shot is dropped and costs no round.
  if (s.machgunselect == 1 && s.machineammo > 0 && shows(s, ss::kMachFire, ss::kMachFireMove)) {
    make_ahead<object_bullet_shells>(s, kMachineGunShell);
    make_at<o_assaultbullet>(s);
    report(s, sound::kMachineGun);
    s.machineammo -= 1;
    s.alarm[0] = fire::kMachineGunPeriod;
  }
  if (s.shotgunselect == 1 && s.shotgunammo > 0 && shows(s, ss::kShotFire, ss::kShotFireMove)) {
    make_ahead<object_bullet_shells>(s, kShotgunShell);
    make_ahead<o_smoke01>(s, kShotgunSmoke);
    make_at<o_shotbullet>(s, fire::kSquadPellets);
    report(s, sound::kShot);
    s.shotgunammo -= 1;
    s.alarm[0] = fire::kShotgunPeriod;
  }
  if (s.sniperselect == 1 && s.sniperammo > 0 && shows(s, ss::kSnipFire, ss::kSnipFireMove)) {
    make_ahead<object_bullet_shells>(s, kSniperShell);
    make_ahead<o_smoke01>(s, kSniperSmoke);
    make_at<o_sniperbullet>(s);
    report(s, sound::kSniper);
    s.sniperammo -= 1;
    s.alarm[0] = fire::kSquadSniperPeriod;
  }
  // No knife case follows, as the command rules create a squad soldier's slash themselves.
  if (s.handgunselect == 1 && s.handgunammo > 0 && shows(s, ss::kHgunFire, ss::kHgunFireMove)) {
    make_ahead<object_bullet_shells>(s, kHandgunShell);
    make_at<o_hgunbullet>(s);
    report(s, sound::kShot);
    s.handgunammo -= 1;
    s.alarm[0] = fire::kHandgunPeriod;
  }
}

}  // namespace

void fire_timer(object_sol_idle& s) {
  eng::World& w = s.world();
  if (s.selected == 1 && player_fires(w) && s.life > 0) selected_fire(s);
  const object_compcontrol* c = w.first<object_compcontrol>();
  // Without a controller the command reads 0, which matches neither command below, so the squad
  // holds its fire.
  const double command = c ? c->command : 0;
  if ((command == object_compcontrol::kStayAndAttack ||
       command == object_compcontrol::kProtectColony) &&
      s.selected == 0) {
    squad_fire(s);
  }
}

}  // namespace battle
