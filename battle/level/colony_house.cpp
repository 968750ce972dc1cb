#include "battle/level/colony_house.h"

#include <algorithm>
#include <cmath>

#include "battle/art/art.h"
#include "battle/hud/popup.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/geometry.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

using art::rgb;
using eng::Canvas;

constexpr double kDoorReach = 20;     // how far above or below the door the ring may stand
constexpr double kButtonDx = 50;      // the button, right of the door
constexpr double kButtonReach = 50;   // beyond this the soldier has walked away
constexpr double kButtonRadius = 22;  // the button as drawn
constexpr double kButtonMargin = 3;   // a thumb that lands just off its rim
// Where a soldier keeps the button, relative to it: all along the doorway.
constexpr eng::Box kDoorwayFromButton{-130, -45, 30, 45};
constexpr double kRoofFade = 0.02, kRoofReturn = 0.05;
constexpr int kComingSoon = 0;  // "AVAILABLE IN UPCOMING UPDATE"

void register_sprites() {
  art::sprite("s_colonydoor", 120, 24, 60, 12, 1, [](Canvas& c, int) {
    c.clear(art::kSteelDark);
    c.fill_rect(3, 3, 114, 18, art::kSteel);
    for (int x = 10; x < 120; x += 14) c.line(x, 3, x, 21, 1.5, art::kSteelDark);
    c.fill_rect(54, 8, 12, 8, art::kHazard);
  });
  // A round wall switch: green arrows apart (open it), red arrows together
  // (shut it). Only a touch on the switch itself works it, so a press on a
  // zombie in the doorway beside it still shoots.
  art::sprite(
      "s_coldoorask", 44, 44, 22, 22, 2,
      [](Canvas& c, int f) {
        c.clear(art::kClear);
        c.fill_circle(22, 22, 20, art::kOutline);
        c.fill_circle(22, 22, 17, f == 0 ? rgb(40, 150, 60) : rgb(190, 50, 40));
        const eng::Rgba ink = rgb(245, 245, 240);
        if (f == 0) {
          c.fill_polygon({6, 22, 15, 14, 15, 30}, ink);
          c.fill_polygon({38, 22, 29, 14, 29, 30}, ink);
        } else {
          c.fill_polygon({19, 22, 10, 14, 10, 30}, ink);
          c.fill_polygon({25, 22, 34, 14, 34, 30}, ink);
        }
        c.fill_rect(20.5, 10, 3, 24, ink);
      },
      eng::Mask::circle(22, 22, kButtonRadius + kButtonMargin));
  art::sprite("s_colroof", 440, 360, 0, 0, 1, [](Canvas& c, int) {
    c.clear(rgb(120, 62, 45));
    for (int y = 0; y < 360; y += 24) c.fill_rect(0, y, 440, 4, rgb(96, 48, 34));
    c.fill_rect(200, 0, 40, 360, rgb(105, 54, 40));
    c.fill_rect(40, 60, 50, 50, rgb(70, 70, 72));  // vent
    c.fill_circle(65, 85, 16, rgb(40, 40, 44));
  });
  art::sprite("s_notavailyet", 300, 220, 0, 0, 1, [](Canvas& c, int) {
    c.clear(rgb(60, 60, 60, 90));
    for (int i = -220; i < 300; i += 30) c.line(i, 220, i + 220, 0, 6, rgb(230, 190, 40, 120));
    c.ring(150, 110, 40, 6, rgb(230, 190, 40, 200));
    c.fill_rect(146, 85, 8, 30, rgb(230, 190, 40, 220));
    c.fill_rect(146, 122, 8, 8, rgb(230, 190, 40, 220));
  });
}

}  // namespace

// --- door ---

void object_colonydoor::on_create() {
  doorclosed = 1;
  image_index = 0;
  image_speed = 0;
}

bool object_colonydoor::ring_at(double px, double py) const {
  eng::World& w = world();
  return w.overlapping_at(eng::kind_id<object_selectring>(), *this, px, py - kDoorReach) ||
         w.overlapping_at(eng::kind_id<object_selectring>(), *this, px, py + kDoorReach);
}

void object_colonydoor::on_step() {
  eng::World& w = world();
  const bool button = w.exists<object_coldoorask>();
  if (!button && w.exists<object_selectring>()) {
    // Shut (or sliding shut), the soldier at the door where it stands; open,
    // the soldier in the doorway.
    if (doorclosed == 1 && ring_at(x, y)) {
      w.create<object_coldoorask>(x + kButtonDx, y);
    } else if (doorclosed == 0 && ring_at(xstart, ystart)) {
      w.create<object_coldoorask>(xstart + kButtonDx, ystart);
    }
  }
  if (doorclosed == 0 && x > xstart - kSlide) {
    x = std::max(xstart - kSlide, x - kSlideStep);
  } else if (doorclosed == 1 && x < xstart) {
    x = std::min(xstart, x + kSlideStep);
  }
}

void object_colonydoor::fields(eng::FieldVisitor& v) {
  o_doorcoll::fields(v);
  v("doorclosed", doorclosed);
}

// --- door button ---

namespace {

// The button shows what a press will do: shut a door that is open or opening.
void show_what_a_press_does(object_coldoorask& button) {
  const object_colonydoor* door = button.world().first<object_colonydoor>();
  button.image_index = door && door->doorclosed == 0 ? 1 : 0;
}

}  // namespace

void object_coldoorask::on_create() {
  image_speed = 0;
  show_what_a_press_does(*this);
}

void object_coldoorask::on_step() {
  eng::World& w = world();
  show_what_a_press_does(*this);
  if (const object_selectring* ring = w.first<object_selectring>()) {
    const eng::Box& d = kDoorwayFromButton;
    if (eng::point_distance(x, y, ring->x, ring->y) > kButtonReach &&
        !w.in_rect<object_selectring>(x + d.left, y + d.top, x + d.right, y + d.bottom)) {
      destroy();
    }
  }
}

void object_coldoorask::on_press() {
  world().each<object_colonydoor>(
      [](object_colonydoor& door) { door.doorclosed = door.doorclosed == 1 ? 0 : 1; });
  world().audio().play("snd_bpress01");
}

// --- roof and the coming-soon area ---

void o_colroof01::on_step() {
  if (world().overlapping<object_sol_idle>(*this)) {
    image_alpha = std::max(0.0, image_alpha - kRoofFade);
  } else if (image_alpha <= 1) {
    image_alpha = std::min(1.0, image_alpha + kRoofReturn);
  }
}

void o_notavailyet::on_step() {
  eng::World& w = world();
  if (w.exists<o_popup>()) return;
  if (w.first<object_selectring>() && w.overlapping<object_selectring>(*this)) {
    raise_popup(w, kComingSoon);
  }
}

void register_colony_house() {
  using eng::Kinds;
  register_sprites();
  Kinds::add<object_colonydoor, o_doorcoll>("object_colonydoor",
                                            {.sprite = "s_colonydoor", .depth = -5});
  Kinds::add<object_coldoorask>("object_coldoorask", {.sprite = "s_coldoorask", .depth = -40});
  Kinds::add<o_colroof01>("o_colroof01", {.sprite = "s_colroof", .depth = -30});
  Kinds::add<o_notavailyet>("o_notavailyet", {.sprite = "s_notavailyet", .depth = 4});
}

}  // namespace battle
