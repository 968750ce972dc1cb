#pragma once

#include "battle/rules/outer_kinds.h"
#include "engine/gfx/draw.h"

namespace battle {
class object_sol_idle;
}

namespace slots {

// The slot screen over the level. Its parts are placed once, around the
// view's centre, when it opens, and stay in the room where they were put;
// they draw on the screen layer so that the HUD's controls never show
// through them. Each part is its own touch target.

// The background and main instance: the slot screen is open exactly while it
// exists. Removing it removes every other part with it. It closes by itself
// once the paying soldier is gone (bitten to death, or caught in a blast), so
// the machine never serves a soldier who is no longer there and the player,
// now at another soldier, walks again.
class o_SlotBkg : public battle::SlotScreen {
 public:
  void on_step() override;
  void on_destroy() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// The close button: always closes, whatever the machine is doing.
class o_SlotClose : public eng::Instance {
 public:
  void on_create() override;
  void on_release() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};

// A reel: its frame is the symbol it shows (0 to 5); only the spin, the
// result and collect change it.
class SlotReel : public eng::Instance {
 public:
  void on_create() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;
};
class o_SlotDisplay_01 : public SlotReel {};
class o_SlotDisplay_02 : public SlotReel {};
class o_SlotDisplay_03 : public SlotReel {};

// Where each part stands, from the view's centre.
struct SlotLayout {
  static constexpr double kClose[2] = {310, -200};
  static constexpr double kPlay[2] = {155, 133};
  static constexpr double kCoin[2] = {-170, 132};
  static constexpr double kReelX[3] = {-135, 0, 135};
  static constexpr double kReelY = -25;
};

// Builds the screen's parts at the view's centre (the caller has checked that
// none is open).
void build_slot_screen(eng::World& w);
// Closes the screen: nothing is refunded or paid, a spin just stops.
void close_slot_screen(eng::World& w);

// The three reels, left to right (null where one is missing).
SlotReel* reel(eng::World& w, int index);
void set_reels(eng::World& w, int r1, int r2, int r3);

// The soldier standing at the select ring's position, or noone.
eng::Id soldier_under_ring(eng::World& w);
// The paying soldier while he is still a soldier in the game; null once he
// has died or was replaced, so that the machine neither charges nor pays him.
battle::object_sol_idle* paying_soldier(eng::World& w, eng::Id instpos);

// Draws an instance's sprite on the screen layer where it stands in the room.
void draw_in_place(eng::Draw& d, const eng::Instance& self);

void register_slot_screen();

}  // namespace slots
