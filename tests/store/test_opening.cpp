// Opening and closing the trade screen: what a press on STORE builds and
// closes, when it refuses, what waits while the screen is up, and the close
// button as the only way out.

#include <functional>
#include <string>
#include <vector>

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/day/tutorial.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/joysticks.h"
#include "battle/hud/level_controller.h"
#include "battle/hud/popup.h"
#include "battle/hud/press_boxes.h"
#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "battle/rules/outer_kinds.h"
#include "battle/squad/select_ring.h"
#include "engine/core/kinds.h"
#include "store_fixture.h"

namespace {

using namespace store_test;

// The press is held for 20 frames before the release, so that the check for an aiming target falls
// while the finger is still down, when a long press on open ground could have made one.
TEST_F(Store, StoreOpensTheScreenWithEveryPartInPlaceAndAimsNoShot) {
  const long mark = sound_mark();
  down(0, kStoreX, kStoreY);
  step(20);  // a long press, as a thumb that rests on the button
  EXPECT_FALSE(w().exists<battle::object_pointtarget>()) << "no tap-to-aim under the store";
  up(0);
  step();
  ASSERT_TRUE(open());
  EXPECT_EQ(sounds_since(mark, "snd_cashreg"), 1);
  EXPECT_EQ(store_button()->image_index, 1);

  struct Part {
    const char* kind;
    double x, y;
  };
  // Positions are relative to the view, and the image is 0 for all of them: no category lit, no
  // arrow or button pressed.
  const std::vector<Part> parts = {{"object_tradeframe", 392, 256},
                                   {"o_tradebkg", 389, 256},
                                   {"object_tradecancel", 725, 32},
                                   {"o_tradeup", 729, 142},
                                   {"o_tradedown", 729, 272},
                                   {"o_minelist", 600, 104},
                                   {"o_walllist", 600, 163},
                                   {"o_turrentlist", 600, 222},
                                   {"o_explolist", 600, 281},
                                   {"o_droidlist", 600, 343},
                                   {"o_recruitlist", 600, 405},
                                   {"o_otherlist", 600, 467},
                                   {"o_buy", 727, 430}};
  for (const Part& p : parts) {
    const auto& list = w().list(eng::Kinds::find(p.kind));
    // Exactly one instance of the kind must exist; the assertion also stops the test before
    // list[0] could be read from an empty list.
    ASSERT_EQ(list.size(), 1u) << p.kind;
    EXPECT_EQ(view_x(*list[0]), p.x) << p.kind;
    EXPECT_EQ(view_y(*list[0]), p.y) << p.kind;
    EXPECT_EQ(list[0]->image_index, 0) << p.kind;
  }
  EXPECT_FALSE(battle::exists_named(w(), "o_tradeadd")) << "no category is open yet";
  EXPECT_FALSE(battle::exists_named(w(), "o_minetrade"));
  EXPECT_EQ(frame()->scroll, 0);
  EXPECT_EQ(total(), 0);
}

// The inventory is opened by a real press and checked to be open first, so that the 0 read after
// opening the store shows a change.
TEST_F(Store, OpeningClosesTheInventoryAndRemovesThePopup) {
  down(0, hud_test::kInvX, hud_test::kInvY);
  step(2);
  up(0);
  step();
  ASSERT_EQ(w().first<battle::InvButton>()->inv_clicked, 1);
  // Put straight into the world, as the test needs just its presence and not the event that would
  // raise it.
  w().create<battle::o_popup>(w().view().x + 392, w().view().y + 100);
  open_store();
  // One more frame before looking, so that removals started by the opening have been carried out.
  step();
  EXPECT_EQ(w().first<battle::InvButton>()->inv_clicked, 0);
  EXPECT_FALSE(battle::exists_named(w(), "object_inv_frame"));
  EXPECT_FALSE(w().exists<battle::o_popup>());
}

// Each refusal opens nothing and plays nothing, yet drops the inventory's
// selection, as every press on STORE does; a screen that lies over STORE
// takes the tap itself, and STORE does not hear it.
struct Refusal {
  // The case's name becomes the end of the generated test's name, so it must be unique in the list
  // and made of letters and digits.
  const char* name;
  // Brings about the state that blocks the store; it runs after the fixture is ready and before
  // the tap.
  std::function<void(Store&, eng::World&)> arrange;
  // False where the screen on top takes the tap: STORE then does not run, and the item selection
  // must stay as it was.
  bool store_hears_it = true;
};

// Joins the Store fixture with a Refusal parameter, so the one test body below runs once for each
// blocking state.
class StoreRefuses : public Store, public ::testing::WithParamInterface<Refusal> {};

// The selection is set to 1 before the tap, so the result tells two outcomes apart: 0 means STORE
// heard the press and refused it, 1 means the press did not reach it.
TEST_P(StoreRefuses, WithoutASoundButDeselecting) {
  GetParam().arrange(*this, w());
  battle::globals(w()).itemselected = 1;
  const long mark = sound_mark();
  tap(kStoreX, kStoreY);
  EXPECT_FALSE(open());
  EXPECT_EQ(sounds_since(mark, "snd_cashreg"), 0);
  EXPECT_EQ(battle::globals(w()).itemselected, GetParam().store_hears_it ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, StoreRefuses,
    ::testing::Values(
        Refusal{"GateQuestion",
                [](Store&, eng::World& w) {
                  // The switch shows the question's frame, so it stays up.
                  w.first<battle::object_maingateswitch>()->image_index = 2;
                  w.create<battle::object_gateask>(w.view().x + 392, w.view().y + 256);
                }},
        Refusal{"DayCard",
                [](Store&, eng::World& w) {
                  w.create<battle::o_dayframe>(w.view().x + 392, w.view().y + 256);
                }},
        Refusal{"DayEndCard",
                [](Store&, eng::World& w) {
                  w.create<battle::o_dayendcont>(w.view().x + 392, w.view().y + 156);
                }},
        Refusal{"Tutorial",
                [](Store&, eng::World& w) {
                  w.create<battle::o_close_tutorial>(w.view().x + 392, w.view().y + 450);
                }},
        Refusal{"SlotMachine",
                [](Store&, eng::World& w) {
                  // The slot screen is the one case that covers STORE, hence the false that ends
                  // this entry.
                  w.create<battle::SlotScreen>(w.view().x + 392, w.view().y + 256);
                },
                false},
        Refusal{
            "HudUnlocked",
            [](Store&, eng::World& w) { w.first<battle::object_UIcontroller>()->gui_lock = 0; }},
        Refusal{"NoSelectRing",
                [](Store&, eng::World& w) {
                  // Without the ring no soldier is selected, and so there is nobody to shop for.
                  w.each<battle::object_selectring>([](eng::Instance& r) { r.destroy(); });
                }}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

// The presses use tap() and not open_store(), which asserts that the screen is closed.
TEST_F(Store, WhileOpenStoreInvAndCommandWait) {
  open_store();
  const long mark = sound_mark();
  tap(kStoreX, kStoreY);
  // The frames are counted, as open() would also be true with a second frame on top of the first.
  EXPECT_EQ(w().count<store::object_tradeframe>(), 1);
  EXPECT_EQ(sounds_since(mark, "snd_cashreg"), 0);
  EXPECT_EQ(store_button()->image_index, 1);
  // Both buttons are pressed twice, so one that toggled unseen or answered late would show in the
  // second round.
  for (int i = 0; i < 2; ++i) {
    down(0, hud_test::kInvX, hud_test::kInvY);
    step(2);
    up(0);
    step(3);
    EXPECT_EQ(w().first<battle::InvButton>()->inv_clicked, 0);
    down(0, 620, 496);  // COMMAND
    step(2);
    up(0);
    step(3);
    EXPECT_EQ(w().first<battle::object_compcontrol>()->compcont_pressed, 0);
  }
  EXPECT_TRUE(open());
}

// The panel is opened first and checked, both by its pressed flag and by its frames.
TEST_F(Store, StoreClosesTheCommandPanelOnItsWayIn) {
  down(0, 620, 496);  // COMMAND
  step(3);
  up(0);
  step(3);
  ASSERT_EQ(w().first<battle::object_compcontrol>()->compcont_pressed, 1);
  ASSERT_FALSE(battle::all_named(w(), "object_comp_ord_frame").empty());
  open_store();
  // The flag is cleared by the time the press on STORE is over, while the panel's frames are given
  // two more frames to go.
  EXPECT_EQ(w().first<battle::object_compcontrol>()->compcont_pressed, 0);
  step(2);
  EXPECT_TRUE(battle::all_named(w(), "object_comp_ord_frame").empty()) << "the panel goes";
  EXPECT_TRUE(open());
}

// The basket is filled and the column scrolled before closing, so that the fresh state found on
// reopening cannot be a leftover of never having been changed.
TEST_F(Store, OnlyTheCloseButtonClosesAndItDiscardsTheBasket) {
  battle::object_sol_idle& s = *selected();
  s.cash = 1000;
  const double mines = s.mine;
  open_store();
  add("Mine");
  add("Mine");
  // The mines can scroll by up to 3, so this leaves scroll at 1 for the reopening to reset.
  scroll_up();
  ASSERT_EQ(basket("Mine"), 2);
  // Taps on the screen's background and on the level behind it change nothing.
  tap(200, 470);
  tap(hud_test::kGroundX, hud_test::kGroundY);
  ASSERT_TRUE(open());
  // The tap on the ground behind must not become a shot order, which would show as an aiming
  // target.
  EXPECT_FALSE(w().exists<battle::object_pointtarget>());

  const long mark = sound_mark();
  close_store();
  EXPECT_FALSE(open());
  EXPECT_EQ(sounds_since(mark, "snd_bpress01"), 1);
  for (const char* kind :
       {"o_tradebkg", "object_tradecancel", "o_tradeup", "o_tradedown", "o_minelist", "o_otherlist",
        "o_buy", "o_tradeadd", "o_tradesub", "o_minetrade", "o_fminetrade"}) {
    EXPECT_FALSE(battle::exists_named(w(), kind)) << kind;
  }
  EXPECT_EQ(store_button()->image_index, 0);
  // Cash and mines are as before: filling the basket takes nothing, and closing neither pays nor
  // delivers.
  EXPECT_EQ(s.cash, 1000);
  EXPECT_EQ(s.mine, mines);

  // At once open again: an empty basket, no category, scroll 0.
  open_store();
  // The basket is read from the new frame, so a total carried over from the old one would show as
  // 40.
  EXPECT_EQ(total(), 0);
  EXPECT_EQ(frame()->scroll, 0);
  EXPECT_EQ(open_category_now(), -1);
  EXPECT_EQ(basket("Mine"), 0);
}

// Finger 1 holds the move stick while finger 0, which tap() uses, presses the close button. The
// hold must not turn into a move once the screen is gone.
TEST_F(Store, ClosingDropsAFingerHeldOnTheScreen) {
  open_store();
  down(1, hud_test::kMoveX + 30, hud_test::kMoveY);
  step(3);
  EXPECT_FALSE(w().exists<battle::o_joymovehandle>()) << "the move stick makes no knob";
  close_store();
  EXPECT_EQ(w().first<battle::object_compcontrol>()->image_index, 0);
  // Three more frames with the finger still down: a stick that took up an old touch would make its
  // knob here.
  step(3);
  EXPECT_FALSE(w().exists<battle::o_joymovehandle>()) << "the held finger must touch anew";
  up(1);
  step();
}

// The speed is set again before each step, because the open screen sets it to 0 within the step.
// The second half shows that 4 survives the same step once the screen is closed.
TEST_F(Store, TheSoldierStandsWhileTheScreenIsOpen) {
  open_store();
  // The soldier who is not selected: only the screen sets his speed.
  battle::object_sol_idle& s = *number(2);
  s.set_speed(4);
  step();
  EXPECT_EQ(s.speed(), 0);
  close_store();
  s.set_speed(4);
  step();
  EXPECT_EQ(s.speed(), 4);
}

// While the menu is up the frame cannot be found in the world, so open() is false although the
// store was not closed. Afterwards the frame and the lit category button must both be back.
TEST_F(Store, ThePauseMenuFreezesTheOpenScreenAndGivesItBack) {
  open_store();
  choose(0);
  back_key(true);
  step();
  back_key(false);
  step();
  ASSERT_TRUE(w().exists<battle::PauseMenu>());
  EXPECT_FALSE(open());
  tap(hud_test::kCloseMenuX, hud_test::kCloseMenuY);
  step();
  EXPECT_FALSE(w().exists<battle::PauseMenu>());
  ASSERT_TRUE(open());
  EXPECT_EQ(open_category_now(), 0);
}

}  // namespace
