// The command panel as the player works it: COMMAND opens and closes it by
// touch, its buttons set the squad's command and change weapons, and the
// inventory, the trade screen, the layout lock and the gate switch close it
// or keep it shut.

#include <array>
#include <cmath>

#include "battle/day/gate_switch.h"
#include "battle/hud/hud_switches.h"
#include "battle/hud/popup.h"
#include "battle/rules/outer_kinds.h"
#include "engine/core/kinds.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/sprites.h"
#include "engine/gfx/text.h"
#include "squad_fixture.h"

namespace {

using namespace battle;
using namespace squad_test;

using Panel = SquadCommands;

// A button's kind name and the view point its centre must stand on. The same points are the ones
// the tests press, so a button that moved would fail the placement check rather than only be
// missed by the finger.
struct Placed {
  const char* kind;
  Spot at;
};
constexpr std::array<Placed, 8> kButtons = {{
    {"o_protectcolony", kProtectColony},
    {"o_chngweap", kChangeWeapons},
    {"o_attackatwill", kFreeAttack},
    {"o_stayidle", kStayIdle},
    {"o_followme", kFollowMe},
    {"o_stayandattack", kStayAndAttack},
    {"o_movefront", kMoveFront},
    {"o_moveback", kMoveBack},
}};

// The level begins with command 4, stay and attack, so that button must be the lit one
// (image_index 1) before anything has been pressed.
TEST_F(Panel, COMMANDOpensThePanelWithItsEightButtonsAndTheCurrentCommandLit) {
  EXPECT_EQ(command().command, 4);
  touch_command();
  ASSERT_TRUE(w().exists<object_comp_ord_frame>());
  EXPECT_EQ(command().image_index, 1);
  for (const Placed& b : kButtons) {
    eng::Instance* in = first_named(w(), b.kind);
    ASSERT_NE(in, nullptr) << b.kind;
    // view_x takes the view's offset off a room position, which can leave a rounding error on a
    // value such as 651.2, hence the tolerance instead of equality.
    EXPECT_NEAR(view_x(*in), b.at.x, 1e-9) << b.kind;
    EXPECT_NEAR(view_y(*in), b.at.y, 1e-9) << b.kind;
  }
  EXPECT_EQ(first_named(w(), "o_stayandattack")->image_index, 1);
  touch_command();
  step();
  EXPECT_FALSE(w().exists<object_comp_ord_frame>());
  EXPECT_FALSE(w().exists<o_orderbutton>());
  EXPECT_EQ(command().image_index, 0);
}

// Every caption drawn on an order button fits inside the button's border.
TEST_F(Panel, TheCaptionsStayInsideTheirButtons) {
  touch_command();
  step();
  // The captions are measured in this font, so the check means something only while the buttons
  // draw with it.
  const eng::FontId font = eng::Fonts::require("font_ammo");
  int seen = 0;
  for (const eng::DrawnText& t : w().drawn_texts()) {
    for (const Placed& b : kButtons) {
      const eng::Instance* in = first_named(w(), b.kind);
      ASSERT_NE(in, nullptr);
      // Pairs a text with the button it is drawn on. Neighbouring buttons are at least 53 pixels
      // apart across or 58 down, so a text within 1 and 12 pixels of one centre cannot match a
      // second.
      if (std::abs(t.x - b.at.x) > 1 || std::abs(t.y - b.at.y) > 12) continue;
      ++seen;
      const eng::SpriteDef& plate = eng::Sprites::get(in->sprite_index());
      // Half sizes measured from the drawing point take the caption to be centred on it both ways.
      // On a plate 80 pixels wide, a caption at its centre could reach 36 pixels to either side,
      // 40 less the border.
      const double half_w = eng::text_width(font, t.text) / 2;
      const double half_h = eng::text_height(font, t.text) / 2;
      constexpr double kBorder = 4;
      EXPECT_LE(t.x + half_w, b.at.x + plate.width / 2.0 - kBorder) << t.text;
      EXPECT_GE(t.x - half_w, b.at.x - plate.width / 2.0 + kBorder) << t.text;
      EXPECT_LE(t.y + half_h, b.at.y + plate.height / 2.0 - kBorder) << t.text;
      EXPECT_GE(t.y - half_h, b.at.y - plate.height / 2.0 + kBorder) << t.text;
    }
  }
  // Without this count the loop would pass with no caption matched at all. Texts are counted, not
  // buttons, so a caption drawn as two texts near its centre would add two.
  EXPECT_EQ(seen, 6);
}

// The order of the presses matters: each goes to a button that is not lit yet, and the last leaves
// stay and attack lit for the silent press that follows.
TEST_F(Panel, EachCommandButtonSetsTheCommandAndAPressOnTheLitOneIsSilent) {
  touch_command();
  const struct {
    Spot button;
    double command;
    const char* lit;
  } presses[] = {{kFollowMe, 1, "o_followme"},
                 {kStayIdle, 5, "o_stayidle"},
                 {kProtectColony, 7, "o_protectcolony"},
                 {kStayAndAttack, 4, "o_stayandattack"}};
  for (const auto& p : presses) {
    // The count runs over the whole sound log, so a press is judged by the difference it makes.
    const int sounds = sounds_named("snd_bpress01");
    press(p.button);
    EXPECT_EQ(command().command, p.command);
    EXPECT_EQ(sounds_named("snd_bpress01"), sounds + 1);
    for (const Placed& b : kButtons) {
      // These three set no command and are left out of the lit check. o_attackatwill stays in, and
      // so must be dark after every press.
      if (std::string_view(b.kind) == "o_movefront" || std::string_view(b.kind) == "o_moveback" ||
          std::string_view(b.kind) == "o_chngweap") {
        continue;
      }
      // Exactly one button is lit: the comparison gives 1 for the button just pressed and 0 for
      // the rest. The string_view makes it compare the text and not the pointers.
      EXPECT_EQ(first_named(w(), b.kind)->image_index, b.kind == std::string_view(p.lit)) << b.kind;
    }
  }
  const int sounds = sounds_named("snd_bpress01");
  press(kStayAndAttack);
  EXPECT_EQ(sounds_named("snd_bpress01"), sounds) << "the lit button does nothing";
  // The command outlives the panel.
  press(kFollowMe);
  touch_command();
  step();
  EXPECT_EQ(command().command, 1);
}

TEST_F(Panel, FreeAttackOnlySaysItIsComingAndNeverChangesTheCommand) {
  touch_command();
  press(kFreeAttack);
  const o_popup* p = w().first<o_popup>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->popmessage, 0);
  EXPECT_EQ(command().command, 4);
  EXPECT_EQ(first_named(w(), "o_attackatwill")->image_index, 0);
  // The id is kept because a count of one would also hold if the second press had replaced the
  // popup with a new one.
  const eng::Id first = p->id();
  press(kFreeAttack);
  ASSERT_EQ(w().count<o_popup>(), 1);
  EXPECT_EQ(w().first<o_popup>()->id(), first) << "while a popup is up a press does nothing";
}

TEST_F(Panel, WithOneSoldierCOMMANDDoesNotOpen) {
  follower().destroy();
  step();
  touch_command();
  EXPECT_FALSE(w().exists<object_comp_ord_frame>());
  EXPECT_EQ(command().compcont_pressed, 0);
  EXPECT_EQ(command().image_index, 0);
}

TEST_F(Panel, OpeningTheInventoryClosesThePanel) {
  touch_command();
  ASSERT_TRUE(w().exists<object_comp_ord_frame>());
  press({InvButton::kViewX, InvButton::kViewY}, 3);
  EXPECT_EQ(w().first<InvButton>()->inv_clicked, 1);
  EXPECT_FALSE(w().exists<object_comp_ord_frame>());
  EXPECT_EQ(command().compcont_pressed, 0);
  EXPECT_EQ(command().image_index, 0);
}

// With the inventory open, one tap on COMMAND opens the panel and closes the
// inventory; a quick tap as well as a held one, and the next tap closes it.
TEST_F(Panel, WithTheInventoryOpenOneTapOnCOMMANDOpensThePanel) {
  // The second pass starts from what the first leaves behind, panel and inventory both shut, so
  // the closing press at the end is part of the setup too.
  for (const int held : {1, 3}) {
    SCOPED_TRACE(held);
    press({InvButton::kViewX, InvButton::kViewY}, 3);
    ASSERT_EQ(w().first<InvButton>()->inv_clicked, 1);
    press(kCommand, held);
    EXPECT_EQ(w().first<InvButton>()->inv_clicked, 0);
    EXPECT_FALSE(exists_named(w(), "object_inv_frame"));
    EXPECT_EQ(command().compcont_pressed, 1);
    EXPECT_EQ(command().image_index, 1);
    EXPECT_TRUE(w().exists<object_comp_ord_frame>());
    press(kCommand, held);
    step();
    EXPECT_EQ(command().compcont_pressed, 0);
    EXPECT_FALSE(w().exists<object_comp_ord_frame>());
  }
}

TEST_F(Panel, COMMANDStaysShutWhileTheTradeScreenIsUp) {
  const eng::KindId trade = eng::Kinds::find("object_tradeframe");
  // Stops here if the name is not registered, before the id is used to create anything.
  ASSERT_NE(trade, eng::kNoKind);
  eng::Instance* screen = w().create(trade, 0, 0);
  step();
  touch_command();
  EXPECT_FALSE(w().exists<object_comp_ord_frame>());
  screen->destroy();
  step();
  // The same touch now opens the panel, which shows that the screen had kept it shut and not a
  // press that missed.
  touch_command();
  EXPECT_TRUE(w().exists<object_comp_ord_frame>());
}

TEST_F(Panel, UnlockingTheLayoutClosesThePanelAndKeepsCOMMANDShut) {
  touch_command();
  ASSERT_TRUE(w().exists<object_comp_ord_frame>());
  tap(hud_test::kLockX, hud_test::kLockY);
  step();
  EXPECT_FALSE(w().exists<object_comp_ord_frame>());
  EXPECT_EQ(command().image_index, 0);
  touch_command();
  EXPECT_FALSE(w().exists<object_comp_ord_frame>()) << "unlocked, COMMAND does nothing";
  // The lock is a toggle: this second tap locks the layout again, and COMMAND answers once more.
  tap(hud_test::kLockX, hud_test::kLockY);
  touch_command();
  EXPECT_TRUE(w().exists<object_comp_ord_frame>());
}

TEST_F(Panel, TheGateSwitchClosesThePanelAndTheSwitchesActAtOnce) {
  touch_command();
  ASSERT_TRUE(w().exists<object_comp_ord_frame>());
  tap(kOpenGates.x, kOpenGates.y);
  step();
  EXPECT_FALSE(w().exists<object_comp_ord_frame>());
  EXPECT_EQ(command().image_index, 0) << "COMMAND shows its panel shut";
  // The gate's question is answered before the weapon switch is tried, so the tap below meets
  // neither the question nor the panel.
  tap(kGateNo.x, kGateNo.y);
  step();
  tap(kKnifeSwitch.x, kKnifeSwitch.y);
  EXPECT_EQ(selected()->knifeselect, 1) << "no need to open and close COMMAND first";
}

TEST_F(Panel, ChangeWeaponsGivesEverySoldierTheSelectedSoldiersWeapon) {
  tap(kWeaponSwitch.x, kWeaponSwitch.y);  // the shotgun
  ASSERT_EQ(selected()->shotgunselect, 1);
  touch_command();
  press(kChangeWeapons);
  object_sol_idle& s = follower();
  EXPECT_EQ(s.shotgunselect, 1);
  // One sum checks that all four other flags are clear, so the follower is left with a single
  // weapon in hand.
  EXPECT_EQ(s.machgunselect + s.sniperselect + s.handgunselect + s.knifeselect, 0);
  const o_popup* p = w().first<o_popup>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->popmessage, 10);

  // The panel is closed first because its buttons lie over the weapon switches: the handgun switch
  // at 745, 180 is only 20 pixels from the centre of the follow-me button at 725, 183.
  touch_command();
  step();
  tap(kHandgunSwitch.x, kHandgunSwitch.y);
  ASSERT_EQ(selected()->handgunselect, 1);
  ASSERT_EQ(s.noweapselected, 0);
  touch_command();
  press(kChangeWeapons);
  EXPECT_EQ(s.handgunselect, 1);
  EXPECT_EQ(s.shotgunselect, 0);
  EXPECT_EQ(s.noweapselected, 0) << "whether he holds a main weapon is left as it was";
}

TEST_F(Panel, ChangedWeaponsFallBackWhereTheRoundsAreMissing) {
  object_sol_idle& s = follower();
  hold(s, "shotgun");
  // Only the follower's rounds are taken away. The selected soldier keeps his own, so the order
  // still passes on the machine gun and the fallback has to come from the follower.
  s.machineammo = 0;
  touch_command();
  press(kChangeWeapons);  // the selected soldier holds the machine gun
  step();
  EXPECT_EQ(s.machgunselect, 0);
  EXPECT_EQ(s.shotgunselect, 1) << "no rounds for the machine gun: on to the shotgun";
}

TEST(CommandOnEntry, EveryEntryIntoTheLevelStartsWithStayAndAttack) {
  level_test::Level level;
  level.step();
  // Any value but 4 would do; 7 is what the protect colony button sets.
  level.w().first<object_compcontrol>()->command = 7;
  // The world is destroyed and built again on the same data folder, so a command carried over
  // through saved data would show. Pointers into the old world are dead from here on, which is why
  // the control is looked up again.
  level.reopen();
  level.step();
  EXPECT_EQ(level.w().first<object_compcontrol>()->command, 4);
}

}  // namespace
