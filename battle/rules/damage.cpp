// The rules table's per-frame pass: contact damage of bullets, slashes and
// barriers, the wear of barriers, and the upkeep that belongs to no single
// object; and its drawing of the snipers' aim lines and the droid bugs'
// range. Zombie health is only lowered here; the zombie pass turns it into
// deaths on the zombie's next turn.
//
// Placed items are found by their kind's name, so the pass works on whatever
// of them the game has, and their fields by name (placed, life, parent, ssp).

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "battle/effects/ambient_smoke.h"
#include "battle/effects/combat_effects.h"
#include "battle/effects/effects.h"
#include "battle/horde/zombie.h"
#include "battle/hud/hud_command.h"
#include "battle/level/colony_house.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/items_control.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/projectiles.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "battle/squad/sounds_weapons.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/sprites.h"

namespace battle {
namespace {

constexpr size_t kShellsKept = 10;
constexpr double kShellGap = 30;
constexpr double kSolidNear = 50;
constexpr double kBarrierReach = 5;  // a barrier's front and back, and a zombie's front
constexpr double kSmokeSpawnerDx = 600, kSmokeSpawnerDy = -200;
constexpr double kSniperLineFrom = 35, kSelectedLineTo = 1000, kSquadLineTo = 2000;
constexpr double kOpenViewX = 575, kOpenViewY = 100;

// The kinds marked solid while something stands near them.
constexpr std::array<const char*, 21> kSolidWhenNear = {
    "object_item_woodspike",
    "object_item_wirefence",
    "object_item_barbedfence",
    "o_it_woodwall",
    "o_it_cemwall",
    "o_wincoll",
    "o_doorcoll",
    "o_item_turhead",
    "o_item_spturhead",
    "o_item_arrturhead",
    "o_item_hoturhead",
    "object_item_miniturrent",
    "object_item_lazerturrent",
    "object_item_fireturrent",
    "object_item_poisionturrent",
    "object_item_smartturrent",
    "object_it_ExpShooter",
    "object_it_DemoDetonator",
    "object_item_turretbug",
    "object_item_medicbug",
    "object_item_guardbug",
};

eng::KindId kind_named(std::string_view name) { return eng::Kinds::find(name); }

bool is_sniper_pose(const object_sol_idle& s) {
  const std::string& n = s.sprite_name();
  return n == soldier_sprite::kReady || n == soldier_sprite::kSnipFire ||
         n == soldier_sprite::kSnipFireMove;
}

void lose_life(eng::Instance& inst, double loss) {
  set_field_named(inst, "life", field_or(inst, "life", 0) - loss);
}

bool placed(eng::Instance& inst) { return field_or(inst, "placed", 0) == 1; }

}  // namespace

// What the player hears of a frame's hits: one slap, and one groan for the
// zombies that went down, however many.
struct o_items_control::Noise {
  bool hit = false;
  bool down = false;
};

// Every zombie that one or more instances of `bullets` overlap takes the
// damage once, is marked shot and bleeds. Found from the bullets, which lie
// mostly in the open, rather than from the zombies, amid their own blood.
void o_items_control::hit_zombies(eng::KindId bullets, double damage, Noise& noise) {
  eng::World& w = world();
  std::vector<o_z01_idle*> struck;
  for (eng::Instance* b : w.list(bullets)) {
    for (o_z01_idle* z : w.all_overlapping<o_z01_idle>(*b)) struck.push_back(z);
  }
  // Once each, in creation order, as a pass over the zombies would go.
  std::sort(struck.begin(), struck.end(),
            [](const o_z01_idle* a, const o_z01_idle* b) { return a->id() < b->id(); });
  struck.erase(std::unique(struck.begin(), struck.end()), struck.end());
  for (o_z01_idle* z : struck) {
    const bool standing = z->zomb01health > 0;
    z->shot = 1;
    z->zomb01health -= damage;
    w.create<o_ranblood01>(z->x, z->y)->image_angle = w.random().real(0, 360);
    noise.hit = true;
    if (standing && z->zomb01health <= 0) noise.down = true;
  }
}

namespace {

void dust_and_remove(eng::World& w, eng::Instance& in) {
  w.create<o_buls01>(in.x, in.y);
  in.destroy();
}

bool zombie_off(eng::World& w, eng::Instance& barrier, double ahead) {
  const double a = barrier.image_angle;
  return w.overlapping_at<o_z01_idle>(barrier, barrier.x + eng::lengthdir_x(ahead, a),
                                      barrier.y + eng::lengthdir_y(ahead, a)) != nullptr;
}
bool zombie_at_front(eng::World& w, eng::Instance& b) { return zombie_off(w, b, kBarrierReach); }
bool zombie_at_front_or_back(eng::World& w, eng::Instance& b) {
  return zombie_off(w, b, kBarrierReach) || zombie_off(w, b, -kBarrierReach);
}

// The zombies against any barrier of `kind`, placed or a ghost: overlapping
// it, at its front or at its back, in creation order.
std::vector<o_z01_idle*> zombies_against(eng::World& w, eng::KindId kind) {
  std::vector<o_z01_idle*> out;
  for (eng::Instance* b : w.list(kind)) {
    for (const double ahead : {0.0, kBarrierReach, -kBarrierReach}) {
      const double a = b->image_angle;
      for (o_z01_idle* z : w.all_overlapping_at<o_z01_idle>(*b, b->x + eng::lengthdir_x(ahead, a),
                                                            b->y + eng::lengthdir_y(ahead, a))) {
        out.push_back(z);
      }
    }
  }
  std::sort(out.begin(), out.end(),
            [](const o_z01_idle* x, const o_z01_idle* y) { return x->id() < y->id(); });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void bleed_drops(eng::World& w, o_z01_idle& z) {
  if (!w.at_point<o_blooddrops01>(z.x, z.y)) w.create<o_blooddrops01>(z.x, z.y);
}

}  // namespace

void o_items_control::on_step() {
  eng::World& w = world();
  Noise noise;
  thin_shells();
  const bool zombies = w.exists<o_z01_idle>();
  if (w.exists<o_assaultbullet>() && zombies) {
    hit_zombies(eng::kind_id<o_assaultbullet>(), dam_assbull, noise);
  }
  if (w.exists<o_shotbullet>() && zombies) {
    hit_zombies(eng::kind_id<o_shotbullet>(), dam_shotbull, noise);
  }
  if (zombies) {
    w.each<o_sniperbullet>([&w](o_sniperbullet& b) {
      if (w.overlapping<o_itemscollision>(b) || w.overlapping<o_wallcoll>(b)) dust_and_remove(w, b);
    });
  }
  if (w.exists<o_hgunbullet>()) hit_zombies(eng::kind_id<o_hgunbullet>(), dam_handbull, noise);
  if (w.exists<o_knifslas>()) {
    hit_zombies(eng::kind_id<o_knifslas>(), dam_knifebull, noise);
    const bool none_left = !w.exists<o_z01_idle>();
    w.each<o_knifslas>([none_left](o_knifslas& k) {
      if (none_left || static_cast<int>(k.image_index) == 3) k.destroy();
    });
  }
  if (w.exists<o_ammocoll>()) {
    hit_zombies(eng::kind_id<o_ammocoll>(), dam_assbull, noise);
    w.each<o_ammocoll>([&w](o_ammocoll& b) {
      if (w.overlapping<o_itemscollision>(b) || w.overlapping<o_doorcoll>(b) ||
          w.overlapping<o_wallcoll>(b) || w.overlapping<o_z01_idle>(b)) {
        dust_and_remove(w, b);
      }
    });
  }
  mark_solid_when_near();
  offer_open_option();
  if (w.exists<o_z01_idle>()) wear_barriers();
  if (const object_selectring* ring = w.first<object_selectring>()) {
    w.each<o_effspn1>(
        [ring](o_effspn1& s) { s.move_to(ring->x + kSmokeSpawnerDx, ring->y + kSmokeSpawnerDy); });
  }
  turret_bullets(noise);
  if (!w.exists<o_z01_idle>()) {
    for (eng::Instance* m : all_named(w, "o_homammo")) m->destroy();
  }
  for (eng::Instance* fan : all_named(w, "o_it_sawfan")) {
    if (!placed(*fan)) continue;
    fan->image_angle = fan->direction();
    fan->set_direction(fan->direction() + field_or(*fan, "ssp", 0));
  }

  if (noise.hit && !w.audio().is_playing(sound::kHit)) w.audio().play(sound::kHit);
  if (noise.down) w.audio().play(sound::kZombieDown);
}

// Spent shells far from every soldier go while more than ten lie about.
void o_items_control::thin_shells() {
  eng::World& w = world();
  for (object_bullet_shells* shell : w.all<object_bullet_shells>()) {
    if (static_cast<size_t>(w.count<object_bullet_shells>()) <= kShellsKept) return;
    const object_sol_idle* s = w.nearest<object_sol_idle>(shell->x, shell->y);
    if (!s || eng::World::distance(*shell, *s) > kShellGap) shell->destroy();
  }
}

// Barriers, turrets and bots near anything are obstacles that zombies and
// the squad step around; alone, nothing needs to go round them. "Anything"
// is an instance of any kind, so the test asks each family of kinds in turn.
void o_items_control::mark_solid_when_near() {
  eng::World& w = world();
  static const std::vector<eng::KindId> families = [] {
    std::vector<eng::KindId> roots;
    for (eng::KindId k = 0; k < eng::Kinds::count(); ++k) {
      if (eng::Kinds::get(k).parent == eng::kNoKind) roots.push_back(k);
    }
    return roots;
  }();
  for (const char* name : kSolidWhenNear) {
    const eng::KindId k = kind_named(name);
    if (k == eng::kNoKind) continue;
    for (eng::Instance* in : std::vector<eng::Instance*>(w.list(k))) {
      bool near = false;
      for (const eng::KindId family : families) {
        if (near) break;
        near = !w.list(family).empty() && w.in_circle(family, in->x, in->y, kSolidNear, in);
      }
      in->solid = near;
    }
  }
}

// A touch marker on a metal gate or door brings up the OPEN option.
void o_items_control::offer_open_option() {
  eng::World& w = world();
  const eng::KindId open = kind_named("o_open");
  eng::Instance* marker = first_named(w, "o_touchitem");
  if (!marker || open == eng::kNoKind || !w.list(open).empty()) return;
  for (const char* door : {"o_it_metgate", "o_it_metdoor"}) {
    const eng::KindId k = kind_named(door);
    if (k != eng::kNoKind && w.at_point(k, marker->x, marker->y, nullptr) && w.list(open).empty()) {
      w.create(open, w.view().x + kOpenViewX, w.view().y + kOpenViewY);
    }
  }
}

// Zombies pressing on barriers wear them, each barrier once a frame however
// many press on it; spikes and barbed wire cut the zombies back.
void o_items_control::wear_barriers() {
  eng::World& w = world();
  const auto wear = [&](const char* name, double loss) {
    for (eng::Instance* b : all_named(w, name)) {
      if (!placed(*b) || !zombie_at_front_or_back(w, *b)) continue;
      lose_life(*b, loss);
      b->alarm[0] = 1;
    }
  };
  wear("object_item_wirefence", dam_wifence);

  int spikes = 0;
  for (eng::Instance* spike : all_named(w, "object_item_woodspike")) {
    if (!placed(*spike) || !zombie_at_front(w, *spike)) continue;
    spike->alarm[0] = 1;  // the spike takes its own wear
    ++spikes;
  }
  if (const eng::KindId spike = kind_named("object_item_woodspike"); spikes > 0) {
    for (o_z01_idle* z : w.all<o_z01_idle>()) {
      const double a = z->image_angle;
      if (!w.overlapping_at(spike, *z, z->x + eng::lengthdir_x(kBarrierReach, a),
                            z->y + eng::lengthdir_y(kBarrierReach, a))) {
        continue;
      }
      z->zomb01health -= spikes * dam_z_ws;
      bleed_drops(w, *z);
    }
  }

  int fences = 0;
  for (eng::Instance* fence : all_named(w, "object_item_barbedfence")) {
    if (!placed(*fence) || !zombie_at_front_or_back(w, *fence)) continue;
    lose_life(*fence, dam_barbfe);
    fence->alarm[0] = 1;
    ++fences;
  }
  // Fences stand solid in the zombies' way, so the barbs cut those pressing
  // on them, the same contact that wears them, and any a fence lies over.
  if (fences > 0) {
    for (o_z01_idle* z : zombies_against(w, kind_named("object_item_barbedfence"))) {
      z->zomb01health -= fences * dam_z_bf;
      bleed_drops(w, *z);
    }
  }

  wear("o_it_brick", dam_brick);
  wear("o_it_woodwall", dam_wwall);
  wear("o_it_cemwall", dam_cwall);

  // Gate wings and door leaves wear whether placed or not, and pass a share
  // on to their gate or door.
  const auto wear_part = [&](const char* part, double loss, double passed_on) {
    for (eng::Instance* p : all_named(w, part)) {
      if (!zombie_at_front_or_back(w, *p)) continue;
      lose_life(*p, loss);
      p->alarm[0] = 1;
      if (eng::Instance* whole = w.get(id_field(*p, "parent"))) lose_life(*whole, passed_on);
    }
  };
  if (exists_named(w, "o_it_metgate")) wear_part("o_it_metgatepart", dam_mgate, dam_mgate / 2);
  wear_part("o_it_metdoorpart", dam_mdoor, exists_named(w, "o_it_metdoor") ? dam_mdoor : 0);
}

// The machine-gun turret's bullets: stopped by walls, the gate, the door and
// placed items; a bullet whose point lies on a zombie strikes it once.
void o_items_control::turret_bullets(Noise& noise) {
  eng::World& w = world();
  const eng::KindId bullet = kind_named("o_turrbullet");
  if (bullet == eng::kNoKind || w.list(bullet).empty()) return;
  for (eng::Instance* b : all_named(w, "o_turrbullet")) {
    if (w.overlapping<object_coll01>(*b) || w.overlapping<object_coll02>(*b) ||
        w.overlapping<object_maingateA>(*b) || w.overlapping<object_maingateB>(*b) ||
        w.overlapping<object_colonydoor>(*b) || w.overlapping<o_itemscollision>(*b)) {
      dust_and_remove(w, *b);
    }
  }
  if (w.exists<o_z01_idle>() && !w.list(bullet).empty()) {
    for (eng::Instance* b : all_named(w, "o_turrbullet")) {
      o_z01_idle* z = w.at_point<o_z01_idle>(b->x, b->y);
      if (!z) continue;
      b->destroy();
      z->zomb01health -= dam_turrbull;
      w.create<o_ranblood01>(z->x, z->y);
      noise.hit = true;
    }
    if (eng::Instance* first = first_named(w, "o_turrbullet")) {
      const double away = first->direction() + 180;
      w.each<o_ranblood01>([&](o_ranblood01& stain) {
        if (stain.made == 0 && w.overlapping_at(bullet, stain, stain.x, stain.y)) {
          stain.image_angle = away;
          stain.made = 1;
        }
      });
    }
  }
  for (eng::Instance* b : all_named(w, "o_turrbullet")) {
    if (w.overlapping<o_z01_idle>(*b)) w.create<o_buls01>(b->x, b->y);
  }
}

void o_items_control::on_draw(eng::Draw& d) {
  eng::World& w = world();
  const object_compcontrol* command = w.first<object_compcontrol>();
  const bool stay_and_attack = command && command->command == object_compcontrol::kStayAndAttack;
  d.set_colour(eng::make_colour_rgb(255, 30, 20));
  for (const object_sol_idle* s : w.all<object_sol_idle>()) {
    if (s->sniperselect != 1 || !is_sniper_pose(*s)) continue;
    const bool selected = s->selected == 1;
    if (!selected && !stay_and_attack) continue;
    const double to = selected ? kSelectedLineTo : kSquadLineTo;
    const double a = s->image_angle;
    const double x1 = s->x + eng::lengthdir_x(kSniperLineFrom, a);
    const double y1 = s->y + eng::lengthdir_y(kSniperLineFrom, a);
    const double x2 = s->x + eng::lengthdir_x(to, a), y2 = s->y + eng::lengthdir_y(to, a);
    d.set_alpha(0.25);
    d.line(x1, y1, x2, y2, 4);
    d.set_alpha(0.85);
    d.line(x1, y1, x2, y2, 1.5);
  }
  d.set_alpha(1);
  d.set_colour(eng::c_white);
  static const eng::SpriteId range = eng::Sprites::require("s_200radius");
  for (const eng::Instance* bug : all_named(w, "object_item_droidbug")) {
    d.sprite(range, 0, bug->x, bug->y);
  }
}

}  // namespace battle
