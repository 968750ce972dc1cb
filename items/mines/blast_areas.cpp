/*
 * Blast areas set off the rockets, demo sticks and gunpowder they touch and leave scorch marks on
 * the ground. A line blast touches nothing itself: it lays a row of round areas on a chain of
 * timers, and those do the work. The nuke's area looks for explosives at each step while it grows,
 * and the fire mine's area draws its own fading flames. Registration at the end names the kinds
 * and ties the battle side's types to these classes.
 */
#include "items/mines/blast_areas.h"

#include "battle/rules/named_kinds.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "items/common/placeable.h"
#include "items/mines/blast_shows.h"

namespace items {
namespace {

constexpr int kLineFirstLay = 2, kLineNextLay = 5;

// The first committed instance of `kind` under `area`; ghosts are inert.
eng::Instance* chain_item_under(eng::World& w, eng::Instance& area, const char* kind) {
  const eng::KindId k = eng::Kinds::find(kind);
  // A name without a kind, or a kind without instances, ends the search before the overlap test.
  if (k == eng::kNoKind || w.list(k).empty()) return nullptr;
  for (eng::Instance* in : w.all_overlapping(k, area)) {
    const Placeable* p = placeable(*in);
    // An item that is no Placeable counts as committed. A ghost is passed over without ending the
    // search, so it can't hide a real item beneath it.
    if (!p || p->armed()) return in;
  }
  return nullptr;
}

}  // namespace

// Handles at most one item of each kind per call, so a pile goes up over repeated calls.
void set_off_chain_items(eng::Instance& area) {
  eng::World& w = area.world();
  // A rocket or stick already on its way is left alone, so the area moves
  // on to the next one only once the first has flown or blown.
  if (eng::Instance* rocket = chain_item_under(w, area, "object_it_FireRocket")) {
    // -1 means the timer is idle; writing 1 over a running countdown would restart it.
    if (rocket->alarm[1] == -1) rocket->alarm[1] = 1;
  }
  if (eng::Instance* stick = chain_item_under(w, area, "object_it_DemoStick")) {
    if (stick->alarm[0] == -1) stick->alarm[0] = 1;
  }
  if (eng::Instance* powder = chain_item_under(w, area, "object_it_GunPowder")) {
    powder->image_index = 2;
    powder->alarm[0] = 1;
  }
}

void o_mineradius::fields(eng::FieldVisitor& v) { v("decalmake", decalmake); }

void o_mineradius::act() {
  // Areas laid by a line blast carry decalmake = 1, so its one long strip isn't covered by round
  // scorches.
  if (steps == 0 && decalmake == 0) world().create<o_minedecal>(x, y);
  set_off_chain_items(*this);
}

// The area at the origin needs no direction. The rest wait for the timers and read image_angle
// then, so an angle set after creation still counts.
void LineBlastArea::on_create() {
  world().create<battle::o_mineradius>(x, y)->decalmake = 1;
  alarm[0] = kLineFirstLay;
}

void LineBlastArea::lay(double distance) {
  const double a = image_angle + line_turn();
  world()
      .create<battle::o_mineradius>(x + eng::lengthdir_x(distance, a),
                                    y + eng::lengthdir_y(distance, a))
      ->decalmake = 1;
  // Counts the areas laid along the line, not the one made at the origin.
  ++minerad;
}

// Each stage starts the next: countdowns of 2, 5 and 5 lay areas at one, two and three spacings,
// and the last stage removes the object.
void LineBlastArea::on_alarm(int timer) {
  switch (timer) {
    case 0:
      lay(kSpacing);
      make_decal();
      decalmade = 1;
      alarm[1] = kLineNextLay;
      break;
    case 1:
      lay(2 * kSpacing);
      alarm[2] = kLineNextLay;
      break;
    case 2:
      lay(3 * kSpacing);
      destroy();
      break;
    default:
      break;
  }
}

void LineBlastArea::fields(eng::FieldVisitor& v) {
  v("minerad", minerad);
  v("decalmade", decalmade);
}

// The strip is painted running down the picture, to the right of the facing, so it takes the plain
// angle without line_turn().
void o_tripradius::make_decal() { world().create<o_twire_decal>(x, y)->image_angle = image_angle; }

void o_clayradius::make_decal() { world().create<o_clay_decal>(x, y)->image_angle = image_angle; }

void o_mnukeradius::on_step() {
  set_off_chain_items(*this);
  image_xscale += kGrowth;
  image_yscale += kGrowth;
  // Growth comes after the search, so the step that reaches kLastScale still searched at the size
  // before it.
  if (image_xscale >= kLastScale) destroy();
}

void o_FireMineRadius::on_draw(eng::Draw& d) {
  // Flames that flicker and die down over the area's life.
  const double left = 1 - steps / kLifetime;
  // The scale swaps every three steps: 0.9 for steps 0 to 2, 1.0 for 3 to 5. It affects the
  // drawing alone, not the area's own scale.
  const double flicker = 0.9 + 0.1 * ((static_cast<int>(steps) / 3) % 2);
  d.sprite_ext(sprite_index(), 0, x, y, flicker, flicker, image_angle, image_blend, left);
}

void register_blast_areas() {
  using eng::Kinds;
  const auto invisible = [](const char* mask) {
    return eng::KindDefaults{.sprite = mask, .depth = -25, .visible = false};
  };
  Kinds::add<o_mineradius>("o_mineradius", invisible("s_mineradius"));
  Kinds::add<o_miniradius>("o_miniradius", invisible("s_miniradius"));
  Kinds::add<o_tripradius>("o_tripradius", invisible("s_mineradius"));
  Kinds::add<o_clayradius>("o_clayradius", invisible("s_mineradius"));
  Kinds::add<o_mnukeradius>("o_mnukeradius", invisible("s_mnukeradius"));
  Kinds::add<o_FreezeMineRadius>("o_FreezeMineRadius", invisible("s_FreezeMineRadius"));
  Kinds::add<o_PoisionMineRadius>("o_PoisionMineRadius", invisible("s_PoisionMineRadius"));
  Kinds::add<o_FireMineRadius>("o_FireMineRadius", {.sprite = "s_FireMineRadius", .depth = 2});
  // LineBlastArea creates its round areas through battle::o_mineradius, the first type tied here.
  Kinds::bind<battle::o_mineradius, o_mineradius>();
  Kinds::bind<battle::o_miniradius, o_miniradius>();
  Kinds::bind<battle::o_mnukeradius, o_mnukeradius>();
  Kinds::bind<battle::o_FreezeMineRadius, o_FreezeMineRadius>();
  Kinds::bind<battle::o_PoisionMineRadius, o_PoisionMineRadius>();
  Kinds::bind<battle::o_FireMineRadius, o_FireMineRadius>();
}

}  // namespace items
