/*
 * Builds and tears down the slot screen and gives its parts their shared helpers.
 * build_slot_screen places the background, buttons and reels around the view's centre in world
 * coordinates, and draw_in_place takes the view's corner off again for the GUI. The background
 * owns the rest: close_slot_screen destroys it, and its on_destroy removes the other parts. The
 * payer is found under the select ring when a button is created and looked up by id afterwards;
 * the background closes the screen once that lookup fails.
 */
#include "slots/screen/slot_screen.h"

#include "battle/rules/globals.h"
#include "battle/squad/select_ring.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "slots/screen/art_slot_screen.h"
#include "slots/screen/slot_coin.h"
#include "slots/screen/slot_play.h"
#include "slots/screen/win_schedule.h"

namespace slots {
namespace {

constexpr double kWalkAfterClosing = 6;

template <class T>
void remove_all(eng::World& w) {
  w.each<T>([](T& part) { part.destroy(); });
}

}  // namespace

// GUI drawing is relative to the view: an instance at x = 440 with the view at 100 is drawn at
// 340.
void draw_in_place(eng::Draw& d, const eng::Instance& self) {
  const eng::View& v = self.world().view();
  d.sprite_ext(self.sprite_index(), self.image_index, self.x - v.x, self.y - v.y, self.image_xscale,
               self.image_yscale, self.image_angle, self.image_blend, self.image_alpha);
}

// --- background ---

void o_SlotBkg::on_step() {
  eng::World& w = world();
  const o_SlotInsertCoin* coin = w.first<o_SlotInsertCoin>();
  // Without a coin button there is no payer to test, so the screen stays. An id of noone counts as
  // no payer.
  if (coin && !paying_soldier(w, coin->instpos)) close_slot_screen(w);
}

void o_SlotBkg::on_destroy() {
  eng::World& w = world();
  remove_all<o_SlotClose>(w);
  remove_all<o_SlotPlay>(w);
  remove_all<o_SlotInsertCoin>(w);
  // The three displays are registered with SlotReel as their parent, so this one call covers them.
  remove_all<SlotReel>(w);
}

void o_SlotBkg::on_draw_gui(eng::Draw& d) {
  draw_in_place(d, *this);
  const eng::View& v = world().view();
  draw_slot_screen_captions(d, x - v.x, y - v.y);
}

// --- close button ---

void o_SlotClose::on_create() {
  image_index = 0;
  image_speed = 0;
}

void o_SlotClose::on_release() { close_slot_screen(world()); }

void o_SlotClose::on_draw_gui(eng::Draw& d) { draw_in_place(d, *this); }

// --- reels ---

void SlotReel::on_create() {
  image_index = kIdleSymbol;
  image_speed = 0;
}

void SlotReel::on_draw_gui(eng::Draw& d) { draw_in_place(d, *this); }

// Gives null for an index outside 0 to 2 or a reel that does not exist, so callers test the
// result.
SlotReel* reel(eng::World& w, int index) {
  switch (index) {
    case 0:
      return w.first<o_SlotDisplay_01>();
    case 1:
      return w.first<o_SlotDisplay_02>();
    case 2:
      return w.first<o_SlotDisplay_03>();
    default:
      return nullptr;
  }
}

void set_reels(eng::World& w, int r1, int r2, int r3) {
  const int symbols[3] = {r1, r2, r3};
  for (int i = 0; i < 3; ++i) {
    if (SlotReel* r = reel(w, i)) r->image_index = symbols[i];
  }
}

// --- opening and closing ---

void build_slot_screen(eng::World& w) {
  const double cx = w.view().x + w.view().w / 2, cy = w.view().y + w.view().h / 2;
  w.create<o_SlotBkg>(cx, cy);
  w.create<o_SlotClose>(cx + SlotLayout::kClose[0], cy + SlotLayout::kClose[1]);
  w.create<o_SlotPlay>(cx + SlotLayout::kPlay[0], cy + SlotLayout::kPlay[1]);
  w.create<o_SlotInsertCoin>(cx + SlotLayout::kCoin[0], cy + SlotLayout::kCoin[1]);
  const double ry = cy + SlotLayout::kReelY;
  w.create<o_SlotDisplay_01>(cx + SlotLayout::kReelX[0], ry);
  w.create<o_SlotDisplay_02>(cx + SlotLayout::kReelX[1], ry);
  w.create<o_SlotDisplay_03>(cx + SlotLayout::kReelX[2], ry);
}

void close_slot_screen(eng::World& w) {
  w.audio().play("snd_placement");
  // Sets a fixed speed instead of restoring an earlier one.
  battle::globals(w).ply_move_speed = kWalkAfterClosing;
  if (w.audio().is_playing("snd_rewardmix")) w.audio().stop("snd_rewardmix");
  remove_all<o_SlotBkg>(w);
}

// --- the paying soldier ---

eng::Id soldier_under_ring(eng::World& w) {
  const battle::object_selectring* ring = w.first<battle::object_selectring>();
  // Without a ring, or with no soldier at its point, the result is noone, which paying_soldier
  // turns into null.
  if (!ring) return eng::noone;
  const battle::object_sol_idle* s = w.at_point<battle::object_sol_idle>(ring->x, ring->y);
  return s ? s->id() : eng::noone;
}

battle::object_sol_idle* paying_soldier(eng::World& w, eng::Id instpos) {
  return instpos == eng::noone ? nullptr : w.get_as<battle::object_sol_idle>(instpos);
}

void register_slot_screen() {
  // The kinds below refer to these sprites by name, so a renamed sprite has to be changed in both
  // places.
  register_slot_screen_art();
  eng::Kinds::add<o_SlotBkg>("o_SlotBkg",
                             {.sprite = "s_SlotBkg", .depth = -1500, .takes_presses = true});
  eng::Kinds::bind<battle::SlotScreen, o_SlotBkg>();
  eng::Kinds::add<o_SlotClose>("o_SlotClose", {.sprite = "s_SlotClose", .depth = -1501});
  eng::Kinds::add<o_SlotPlay>("o_SlotPlay", {.sprite = "s_SlotPlay", .depth = -1501});
  eng::Kinds::add<o_SlotInsertCoin>("o_SlotInsertCoin",
                                    {.sprite = "s_SlotInsertCoin", .depth = -1501});
  eng::Kinds::add<SlotReel>("SlotReel", {.sprite = "s_SlotDisplay", .depth = -1501});
  // The displays share sprite and depth and differ in type, which lets reel find a given one
  // through first.
  eng::Kinds::add<o_SlotDisplay_01, SlotReel>("o_SlotDisplay_01",
                                              {.sprite = "s_SlotDisplay", .depth = -1501});
  eng::Kinds::add<o_SlotDisplay_02, SlotReel>("o_SlotDisplay_02",
                                              {.sprite = "s_SlotDisplay", .depth = -1501});
  eng::Kinds::add<o_SlotDisplay_03, SlotReel>("o_SlotDisplay_03",
                                              {.sprite = "s_SlotDisplay", .depth = -1501});
}

}  // namespace slots
