// The level controller and its HUD, played from outside: a new game's squad
// and HUD, the culling, the layout lock, INV's press protocol and the back
// key with the pause menu.

#include <string>
#include <vector>

#include "battle/day/gate_switch.h"
#include "battle/day/tutorial.h"
#include "battle/effects/effects.h"
#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "battle/horde/zombie_ai.h"
#include "battle/hud/hud_command.h"
#include "battle/hud/hud_lock.h"
#include "battle/hud/joysticks.h"
#include "battle/hud/level_controller.h"
#include "battle/hud/popup.h"
#include "battle/level/level_fixtures.h"
#include "battle/rules/named_kinds.h"
#include "frontend/pause/pause_menu.h"
#include "hud_fixture.h"
#include "inventory/inv_button.h"
#include "slots/screen/slot_screen.h"
#include "store/store_button.h"

namespace {

using namespace battle;
using namespace hud_test;
using inventory::object_inv;
using level_test::Level;

// Reads a named field of an instance.
double field(eng::Instance& in, const char* name) { return field_or(in, name, -1e9); }

TEST(NewGame, SoldierOneHasTheKitSoldierTwoTheDefaultsAndTheRingIsOnSoldierOne) {
  Level level;
  level.step();
  eng::World& w = level.w();
  ASSERT_EQ(w.count<object_sol_idle>(), 2);
  // The order of the list is the order of the soldiers, which the two solnum checks confirm before
  // the offsets and kits rely on it.
  object_sol_idle* one = w.all<object_sol_idle>()[0];
  object_sol_idle* two = w.all<object_sol_idle>()[1];
  EXPECT_EQ(one->solnum, 1);
  EXPECT_EQ(two->solnum, 2);
  EXPECT_EQ(two->x, one->x - 100);
  EXPECT_EQ(two->y, one->y + 70);

  // The fields are read by name. A name that is not found reads as -1e9, so a missing field fails
  // here even where the expected amount is 0.
  const std::vector<std::pair<const char*, double>> kit = {
      {"mine", 2},         {"minimine", 10},     {"tripwire", 1},     {"claymore", 1},
      {"blamine", 3},      {"woodspike", 1},     {"wirefence", 2},    {"brick", 1},
      {"minturr", 1},      {"gas", 1},           {"c4", 1},           {"time_c4", 1},
      {"domi_c4", 3},      {"sti_bomb", 5},      {"firework", 1},     {"dem_stick", 1},
      {"dem_deton", 1},    {"dem_wire", 10},     {"gunpow", 2},       {"droidbug", 1},
      {"turr_bug", 1},     {"recruitticket", 1}, {"wrench", 1},       {"machineammo", 200},
      {"shotgunammo", 50}, {"sniperammo", 10},   {"handgunammo", 10}, {"grenade", 5},
      {"healthitem", 1},   {"mininuke", 0},      {"fremine", 0},      {"poimine", 0},
      {"firmine", 0},      {"barbedfence", 0},   {"wowall", 0},       {"cemwall", 0},
      {"metgate", 0},      {"metdoor", 0},       {"turrent", 0},      {"spiketurrent", 0},
      {"arrowturrent", 0}, {"homingturrent", 0}, {"lazturr", 0},      {"fireturr", 0},
      {"poiturr", 0},      {"smaturr", 0},       {"exp_shoot", 0},    {"lav_bomb", 0},
      {"med_bot", 0},      {"gua_bot", 0},       {"sawfan", 0},       {"cash", 200},
      {"life", 100},       {"machgunselect", 1}, {"shotgunselect", 0}};
  for (const auto& [name, value] : kit) EXPECT_EQ(field(*one, name), value) << name;

  // A sample that differs from soldier one's kit, such as 100 cash against 200 and no recruit
  // ticket against one, so a kit given to both soldiers would fail.
  const std::vector<std::pair<const char*, double>> defaults = {
      {"cash", 100}, {"sniperammo", 20}, {"shotgunammo", 10}, {"mine", 1}, {"recruitticket", 0}};
  for (const auto& [name, value] : defaults) EXPECT_EQ(field(*two, name), value) << name;

  const object_selectring* ring = w.first<object_selectring>();
  ASSERT_NE(ring, nullptr);
  // Asks who stands under the ring, which checks its place in the room and not just a selection
  // flag.
  EXPECT_EQ(w.at_point<object_sol_idle>(ring->x, ring->y), one);
}

TEST(NewGame, TheHudIsBuiltOnceAtItsViewPlacesWithSTOREInThePreparationPhase) {
  Level level;
  level.step(2);
  eng::World& w = level.w();
  struct Place {
    const char* kind;
    double x, y;
  };
  const std::vector<Place> hud = {
      {"o_gui_lock", 140, 15},
      {"o_healswitch", 745, 40},
      {"object_knife_switch", 745, 110},
      {"object_hgun_switch", 745, 180},
      {"object_weap_switch", 745, 250},
      {"o_joyrotate_frame", 110, 220},
      {"o_joymove_frame", 140, 360},
      {"o_assaultfire", 640, 360},
      {"object_compcontrol", 620, 496},
      {"object_inv", 736, 496},
      {"o_store", 504, 496},
      {"o_changesol", 200, 480},
  };
  for (const Place& p : hud) {
    // Exactly one of each after two steps: a HUD built again in the second frame would give two.
    ASSERT_EQ(w.list(eng::Kinds::find(p.kind)).size(), 1u) << p.kind;
    eng::Instance* c = first_named(w, p.kind);
    // The controls live at room coordinates and are carried along with the view, so the view's
    // corner is subtracted to get the place on the screen.
    EXPECT_EQ(c->x - w.view().x, p.x) << p.kind;
    EXPECT_EQ(c->y - w.view().y, p.y) << p.kind;
  }
  for (const char* s :
       {"o_healswitch", "object_knife_switch", "object_hgun_switch", "object_weap_switch"}) {
    EXPECT_DOUBLE_EQ(first_named(w, s)->image_xscale, 1 / 1.5) << s;
    EXPECT_DOUBLE_EQ(first_named(w, s)->image_yscale, 1 / 1.5) << s;
  }
  EXPECT_EQ(w.first<object_UIcontroller>()->obutts, 1);
  EXPECT_EQ(w.first<object_UIcontroller>()->gui_lock, 1);
  EXPECT_EQ(w.first<object_compcontrol>()->command, 4);
  EXPECT_EQ(w.first<o_zcontroller>()->alarm[0], -1) << "no groans before the gate opens";
}

TEST(NewGame, AGameEnteredInTheFightPhaseHasNoSTOREAndTheGroansStartAtOnce) {
  Level level;
  // Must be set before the first step, in which the level sets itself up and would otherwise bring
  // the day card and the gate switch.
  level.globals().newday = 0;  // no day setup: no gate switch
  level.step();
  eng::World& w = level.w();
  EXPECT_FALSE(w.exists<object_maingateswitch>());
  EXPECT_TRUE(w.exists<object_inv>());
  EXPECT_FALSE(w.exists<store::o_store>());
  // An alarm at -1 is idle; another value means that the groans' timer is running.
  EXPECT_NE(w.first<o_zcontroller>()->alarm[0], -1);
}

// Culling by class margin: a zombie, a citizen and a dust puff exactly at the
// margin are drawn, one pixel further out they are not.
TEST_F(Prepared, InstancesBeyondTheirClassMarginOutsideTheViewAreHidden) {
  const double left = w().view().x, top = w().view().y;
  struct Case {
    double margin;
    // The functions return the base type, so that one loop can place and check kinds that have
    // nothing else in common. They capture nothing, which lets a lambda stand as a plain function
    // pointer.
    eng::Instance* (*make)(eng::World&, double, double);
  };
  const std::vector<Case> cases = {
      {50,
       [](eng::World& w, double x, double y) -> eng::Instance* {
         o_z01_idle* z = w.create<o_z01_idle>(x, y);
         z->Frozen = 1, z->normal = 0;  // stands where it is put
         return z;
       }},
      {50,
       [](eng::World& w, double x, double y) -> eng::Instance* {
         return w.create<o_man_idle>(x, y);
       }},
      {70,
       [](eng::World& w, double x, double y) -> eng::Instance* {
         return w.create<o_buls01>(x, y);
       }},
  };
  for (const Case& c : cases) {
    // With a margin of 50, the instance at left - 50 is drawn and those at left - 51 and top - 51
    // are hidden. Their different offsets along the edge keep the three apart, so that they do not
    // act on each other.
    eng::Instance* at_edge = c.make(w(), left - c.margin, top + 100);
    eng::Instance* beyond = c.make(w(), left - c.margin - 1, top + 300);
    eng::Instance* above = c.make(w(), left + 300, top - c.margin - 1);
    step();
    EXPECT_TRUE(at_edge->visible) << c.margin;
    EXPECT_FALSE(beyond->visible) << c.margin;
    EXPECT_FALSE(above->visible) << c.margin;
  }
}

TEST_F(Prepared, TheLayoutLockLetsTheControlsBeDraggedAndLocksAgain) {
  o_gui_lock* lock = w().first<o_gui_lock>();
  o_assaultfire* pad = w().first<o_assaultfire>();
  o_joyrotate_frame* aim = w().first<o_joyrotate_frame>();
  // The lock's image and the controller's flag run opposite ways: unlocked is image 1 and gui_lock
  // 0. The controls show the unlocked state through image 1 as well.
  tap(kLockX, kLockY);
  EXPECT_EQ(lock->image_index, 1);
  EXPECT_EQ(w().first<object_UIcontroller>()->gui_lock, 0);
  EXPECT_EQ(pad->image_index, 1);
  EXPECT_EQ(aim->image_index, 1);

  // The fire pad follows a drag and makes no drag-to-fire box meanwhile.
  down(0, kFireX, kFireY);
  // Moves in ten small steps, as a finger would, to end 60 pixels left and 80 up. The step after
  // the loop lets the pad catch up with the last move before the finger lifts.
  for (int i = 1; i <= 10; ++i) {
    move(0, kFireX - 6 * i, kFireY - 8 * i);
    step();
  }
  step();
  up(0);
  step(2);
  EXPECT_EQ(pad->AframeX, kFireX - 60);
  EXPECT_EQ(pad->AframeY, kFireY - 80);
  EXPECT_FALSE(w().exists<o_rf_box>());

  // The aim joystick likewise; dragged over the move joystick it stays the
  // aim joystick.
  down(0, kAimX, kAimY);
  // Ends 40 right and 100 down. From its place in the HUD, 110, 220, that brings the aim frame to
  // 150, 320, over the move frame at 140, 360, which could take over the drag if the touch were
  // not bound to the control it began on.
  for (int i = 1; i <= 10; ++i) {
    move(0, kAimX + 4 * i, kAimY + 10 * i);
    step();
  }
  step();
  up(0);
  step(2);
  EXPECT_EQ(aim->rframex, kAimX + 40);
  EXPECT_EQ(aim->rframey, kAimY + 100);
  // The move frame must not have been dragged along.
  EXPECT_EQ(w().first<o_joymove_frame>()->mframex, kMoveX);
  EXPECT_FALSE(w().exists<o_joyrothandle>()) << "an unlocked joystick is not held";

  tap(kLockX, kLockY);
  EXPECT_EQ(lock->image_index, 0);
  EXPECT_EQ(w().first<object_UIcontroller>()->gui_lock, 1);
  EXPECT_EQ(pad->image_index, 0);
  step();
  EXPECT_EQ(view_x(*pad), kFireX - 60) << "the new place is kept, locked";

  // Locked again, the fire pad in its new place starts a drag-to-fire box.
  down(0, kFireX - 60, kFireY - 80);
  // The touch has to be at the pad's new place. The box also shows that the lock decides between
  // dragging and firing: the same gesture made none while unlocked.
  step(3);
  EXPECT_TRUE(w().exists<o_rf_box>());
  up(0);
  step(3);
}

TEST_F(Prepared, UnlockingClosesTheInventoryAndTheLockIsGoneWithTheGateBlockers) {
  tap(kInvX, kInvY);
  // INV acts a frame after the touch is seen, so the open state is read one step later.
  step();
  ASSERT_EQ(w().first<object_inv>()->inv_clicked, 1);
  tap(kLockX, kLockY);
  object_inv* inv = w().first<object_inv>();
  EXPECT_EQ(inv->inv_clicked, 0);
  EXPECT_EQ(inv->image_index, 0);
  // The press cycle is reset along with the open flag; left standing, it would make the next touch
  // finish the old cycle instead of opening.
  EXPECT_EQ(inv->pboxpress, 0);
  tap(kLockX, kLockY);
  EXPECT_EQ(inv->inv_clicked, 0) << "locking again opens nothing";

  // One of the four blockers is enough: with o_maingate gone, the lock disappears within a step.
  w().each<o_maingate>([](o_maingate& g) { g.destroy(); });
  step();
  EXPECT_FALSE(w().exists<o_gui_lock>());
}

// INV by the press protocol: one touch opens, the next closes, each toggle
// waiting for the finger to leave.
class InvProtocol : public Prepared {
 protected:
  // Dereferences without a check, so it may be used only while INV exists, as it does throughout
  // these tests.
  object_inv& inv() { return *w().first<object_inv>(); }
  // A touch held for `frames` frames, then lifted for two.
  void touch(int frames = 4) {
    // INV opens on the second step of a touch, so four frames are enough to toggle it. The two
    // steps after the lift let the release be noticed; without them the next touch could count as
    // the same one still held.
    down(0, kInvX, kInvY);
    step(frames);
    up(0);
    step(2);
  }
};

TEST_F(InvProtocol, ATouchOpensHoldingKeepsItOpenTheNextTouchClosesAndTheOneAfterOpens) {
  down(0, kInvX, kInvY);
  step();
  EXPECT_EQ(inv().inv_clicked, 0) << "acts one frame after the touch is seen";
  step();
  EXPECT_EQ(inv().inv_clicked, 1);
  EXPECT_EQ(inv().image_index, 1);
  // The press cycle as these tests see it: 1 after opening with the finger still down, 2 once it
  // has lifted and the next touch may close, and 0 when closed and ready to open.
  EXPECT_EQ(inv().pboxpress, 1);
  EXPECT_FALSE(w().first<o_assaultfire>()->visible) << "the fire pad hides";
  step(30);
  EXPECT_EQ(inv().inv_clicked, 1) << "a held finger does not close it";
  up(0);
  step(2);
  EXPECT_EQ(inv().pboxpress, 2);

  // The closing half of the cycle: starts from 2 and must end at 0, with the fire pad shown again.
  touch();
  EXPECT_EQ(inv().inv_clicked, 0);
  EXPECT_EQ(inv().image_index, 0);
  EXPECT_EQ(inv().pboxpress, 0);
  EXPECT_TRUE(w().first<o_assaultfire>()->visible);

  touch();
  EXPECT_EQ(inv().inv_clicked, 1);
}

TEST_F(InvProtocol, AfterTheBackKeyClosedItTheFirstTouchOnlyEndsTheCycleTheSecondOpens) {
  // Leaves INV open with its cycle half done, waiting at 2 for the touch that would close it.
  touch();
  ASSERT_EQ(inv().inv_clicked, 1);
  ASSERT_EQ(inv().pboxpress, 2);

  back_key(true);
  step();
  // The key is let go before the menu is touched, so that it does not act again once the level
  // runs on.
  back_key(false);
  ASSERT_TRUE(w().exists<frontend::object_menu_frame>());
  tap(kCloseMenuX, kCloseMenuY);
  ASSERT_FALSE(w().exists<frontend::object_menu_frame>());
  step();
  // The back key cleared the open flag and the look, but not the press cycle, and that is why the
  // next touch opens nothing.
  EXPECT_EQ(inv().inv_clicked, 0);
  EXPECT_EQ(inv().image_index, 0);

  touch();
  EXPECT_EQ(inv().inv_clicked, 0) << "the interrupted cycle is finished, nothing opens";
  EXPECT_EQ(inv().pboxpress, 0);
  touch();
  EXPECT_EQ(inv().inv_clicked, 1);
}

TEST_F(InvProtocol, INVAndCOMMANDCloseEachOther) {
  object_compcontrol* command = w().first<object_compcontrol>();
  const double x = object_compcontrol::kViewX, y = object_compcontrol::kViewY;
  down(0, x, y);
  step(3);
  up(0);
  step(2);
  ASSERT_EQ(command->compcont_pressed, 1);
  // Opening INV also puts COMMAND's press cycle back to 0. The next touch on COMMAND can therefore
  // open it at once, unlike INV after the back key, which first has to finish its old cycle.
  touch();
  EXPECT_EQ(inv().inv_clicked, 1);
  EXPECT_EQ(command->compcont_pressed, 0);
  EXPECT_EQ(command->pboxpress, 0);
  // COMMAND's opening closes the inventory, its look with it, and stays open.
  down(0, x, y);
  step(3);
  up(0);
  step(2);
  EXPECT_EQ(inv().inv_clicked, 0);
  EXPECT_EQ(inv().image_index, 0);
  EXPECT_EQ(command->compcont_pressed, 1);
}

TEST(BackKey, WhileTheDayCardIsUpItShowsPopup25OneAtATimeAndNothingElse) {
  Level level;
  level.step();
  eng::World& w = level.w();
  ASSERT_TRUE(w.exists<o_dayframe>());
  // A mark in the sound log, handed to since() below so that only events from after this moment
  // are examined.
  const long sounds = w.audio().calls();
  // Stays pressed for all 200 frames, to show that a held key does not stack popups.
  w.input().set_key(eng::kBackKey, true);
  int popups_seen = 0;
  eng::Id last = eng::noone;
  for (int i = 0; i < 200; ++i) {
    level.step();
    ASSERT_LE(w.count<o_popup>(), 1);
    if (o_popup* p = w.first<o_popup>()) {
      EXPECT_EQ(p->popmessage, 25);
      // A new id means a new popup. At 80 frames each, 200 frames see two run out and a third
      // begin, hence the 3 expected below.
      if (p->id() != last) ++popups_seen, last = p->id();
    }
  }
  EXPECT_EQ(popups_seen, 3) << "each runs its 80 frames before the next";
  EXPECT_FALSE(w.exists<frontend::object_menu_frame>());
  EXPECT_TRUE(w.exists<object_sol_idle>()) << "nothing was stopped";
  for (const eng::SoundEvent& e : w.audio().since(sounds)) EXPECT_NE(e.op, "stop_all");
}

TEST(BackKey, WhileTheTutorialIsUpItOnlySilencesTheSound) {
  Level level(true, 1, /*first_play=*/true);
  level.step();
  // Taps the day card away; the tutorial's close button appears only after that.
  level.tap(392, 256);
  level.step();
  eng::World& w = level.w();
  ASSERT_TRUE(w.exists<o_close_tutorial>());
  const long from = w.audio().calls();
  w.input().set_key(eng::kBackKey, true);
  level.step();
  w.input().set_key(eng::kBackKey, false);
  EXPECT_FALSE(w.exists<frontend::object_menu_frame>());
  EXPECT_TRUE(w.exists<object_sol_idle>());
  bool stopped = false;
  for (const eng::SoundEvent& e : w.audio().since(from)) {
    stopped |= e.op == "stop_all";
    // The key must not make the button sound either, which would mean that it was handled as an
    // ordinary press.
    EXPECT_NE(e.name, "snd_bpress01");
  }
  EXPECT_TRUE(stopped);
  // The switch remains ready, so the key did not disturb the gate.
  EXPECT_EQ(w.first<object_maingateswitch>()->image_index, 1);
}

TEST_F(Prepared, TheBackKeyStopsTheLevelUnderThePauseMenuAndCloseLetsItRunOn) {
  // Not frozen, so it walks when the level runs: its standing still shows the pause, and its
  // moving afterwards shows the end of it.
  o_z01_idle* z = w().create<o_z01_idle>(w().view().x + 600, w().view().y + 100);
  o_popup* popup = raise_popup(w(), 0);
  step(5);
  // The image of an open question, set by hand. The back key has to put it back to ready, which is
  // checked once the level is running again.
  w().first<object_maingateswitch>()->image_index = 2;

  back_key(true);
  step();
  back_key(false);
  // Read through the pointers kept from before: the level's instances are deactivated and not
  // destroyed, so the pointers stay valid while lookups no longer find them.
  const double zx = z->x, zy = z->y;
  const int popup_left = popup->alarm[0];
  EXPECT_TRUE(w().exists<frontend::object_menu_frame>());
  EXPECT_TRUE(w().exists<frontend::o_menu_close>());
  EXPECT_EQ(w().first<frontend::o_AddRankingButton>()->player_score, 1);
  EXPECT_DOUBLE_EQ(w().first<frontend::o_AddRankingButton>()->image_xscale, 0.8);
  EXPECT_DOUBLE_EQ(w().first<frontend::o_menu_close>()->image_xscale, 1.2);
  // Every instance of the level stands still and out of sight of lookups.
  EXPECT_FALSE(w().exists<object_sol_idle>());
  EXPECT_FALSE(w().exists<o_z01_idle>());
  EXPECT_FALSE(w().exists<object_UIcontroller>());
  // Long enough for a walking zombie to move and for the popup's alarm to count down, if either
  // were still running.
  step(60);
  EXPECT_EQ(z->x, zx);
  EXPECT_EQ(z->y, zy);

  // A touch on the menu's own ground makes no press box: the level's touch
  // controller is stopped too.
  tap(kGroundX, kGroundY);
  EXPECT_TRUE(w().exists<frontend::object_menu_frame>());

  tap(kCloseMenuX, kCloseMenuY);
  EXPECT_FALSE(w().exists<frontend::object_menu_frame>());
  EXPECT_FALSE(w().exists<frontend::o_menu_close>());
  EXPECT_FALSE(w().exists<frontend::o_AddRankingButton>());
  // Two again, the same as before the pause: the soldiers are woken, not created a second time.
  EXPECT_EQ(w().count<object_sol_idle>(), 2);
  EXPECT_TRUE(w().exists<o_z01_idle>());
  EXPECT_EQ(popup->alarm[0], popup_left) << "timers go on from where they stood";
  EXPECT_EQ(w().first<object_maingateswitch>()->image_index, 1) << "the switch was readied";
  EXPECT_EQ(w().first<o_zcontroller>()->alarm[0], -1) << "no groans in the preparation phase";
  step(5);
  EXPECT_NE(z->x, zx) << "the level runs on";
}

TEST_F(Prepared, ClosingThePauseMenuInTheFightPhaseRestartsTheGroans) {
  // Without the gate switch the level counts as being in the fight phase, which changes what
  // closing the menu does to the groans.
  w().each<object_maingateswitch>([](eng::Instance& g) { g.destroy(); });
  step();
  back_key(true);
  step();
  back_key(false);
  ASSERT_TRUE(w().exists<frontend::object_menu_frame>());
  tap(kCloseMenuX, kCloseMenuY);
  ASSERT_FALSE(w().exists<frontend::object_menu_frame>());
  // Due on the next step, where the same close in the preparation phase leaves the timer idle at
  // -1.
  EXPECT_EQ(w().first<o_zcontroller>()->alarm[0], 1);
}

TEST_F(Prepared, NextToACitizenTheSelectedSoldierIsToldHowToRecruitOnlyInThePreparationPhase) {
  object_sol_idle* s = selected();
  o_man_idle* citizen = w().create<o_man_idle>(s->x + 45, s->y);  // boxes about 25 apart
  // The distance is between the two boxes, not the centres, which are 45 apart. Checking it first
  // tells a wrong set-up from a missing popup.
  ASSERT_LE(eng::World::distance(*s, *citizen), 30);
  struct Case {
    double tickets;
    int message;
  };
  // With a ticket in hand message 2 is expected, without one message 1.
  for (const Case c : {Case{1, 2}, Case{0, 1}}) {
    // Clears the popup of the round before, so that the one read below was raised for the present
    // number of tickets.
    remove_popups(w());
    s->recruitticket = c.tickets;
    step();
    ASSERT_TRUE(w().exists<o_popup>()) << c.tickets;
    EXPECT_EQ(w().first<o_popup>()->popmessage, c.message) << c.tickets;
  }

  // Not while the inventory is open, nor in the fight phase.
  remove_popups(w());
  tap(kInvX, kInvY);
  // Cleared again after the tap, since a popup could be raised in the frames before the inventory
  // has opened.
  remove_popups(w());
  step(3);
  EXPECT_FALSE(w().exists<o_popup>());
  // Closes the inventory again, so that in the last check only the fight phase can be what keeps
  // the popup away.
  tap(kInvX, kInvY);
  step(2);
  w().each<object_maingateswitch>([](eng::Instance& g) { g.destroy(); });
  remove_popups(w());
  step(3);
  EXPECT_FALSE(w().exists<o_popup>());
}

TEST_F(Prepared, WhileTheSlotMachineIsOpenTheBackKeyDoesNothing) {
  w().create<slots::o_SlotBkg>(w().view().x + 392, w().view().y + 256);
  const long sounds = w().audio().calls();
  back_key(true);
  step(10);
  back_key(false);
  EXPECT_FALSE(w().exists<frontend::object_menu_frame>());
  EXPECT_FALSE(w().exists<o_popup>());
  // An unchanged count means no call to the sound system at all, so neither a stop nor a button
  // sound was made.
  EXPECT_EQ(w().audio().calls(), sounds);
}

}  // namespace
