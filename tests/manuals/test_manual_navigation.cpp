// Getting into the manual, through its links and back out of every room:
// the manual button, the link buttons one frame after their press, the back
// buttons where the finger lifts, and page selection inside a room.

#include "menu_world.h"

namespace {

using menu_test::MenuWorld;

// The press and the room change are two separate frames: the first shows the pressed image in the
// old room, the second enters the manual. Lifting the finger in between does not call the change
// off.
TEST(ManualEntry, TheMainMenusManualButtonOpensTheManualOneFrameLater) {
  MenuWorld m("rm_mainmenu");
  ASSERT_NE(m.find("o_menu_tutorial"), nullptr);
  eng::Instance* button = m.find("o_menu_tutorial");
  // The button's room position is passed on as a view position, without taking off the view's
  // origin as tap_on does. That fits only while the view starts at 0, 0.
  m.down(button->x, button->y);
  m.step();
  EXPECT_EQ(m.room(), "rm_mainmenu");
  EXPECT_EQ(m.frame_of("o_menu_tutorial"), 1);
  m.up();
  m.step();
  EXPECT_EQ(m.room(), "rm_Instructions");
  // The texts come from the last drawn frame, so the manual needs a frame of its own before its
  // title can be read. `button` belonged to the old room and is not used from here on.
  m.step();
  // The menu's button is gone with its room: no page is selected.
  EXPECT_TRUE(m.drew_text("   HEAVY MANUAL"));
  EXPECT_EQ(m.count("o_howtoplay_pg"), 0);
  EXPECT_EQ(m.frame_of("o_men_howtoplay"), 0);
}

// One link of the manual: the room it stands in, the kind of its button and the room it opens.
struct LinkCase {
  const char* room;
  const char* link;
  const char* target;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.room << " " << c.link; }

class LinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(LinkTest, LeadsToItsRoomOneFrameAfterThePress) {
  const LinkCase& c = GetParam();
  MenuWorld m(c.room);
  eng::Instance* link = m.find(c.link);
  ASSERT_NE(link, nullptr);
  // Taken before the press, so that the check below counts the one sound of this press and none
  // from entering the room.
  const int sounds = m.plays("snd_placement");
  m.down(link->x, link->y);
  m.step();
  // The old room still runs in the frame of the press, which is what lets the button show its
  // pressed image, frame 1.
  EXPECT_EQ(m.room(), c.room);
  EXPECT_EQ(m.frame_of(c.link), 1);
  EXPECT_EQ(m.plays("snd_placement"), sounds + 1);
  m.up();
  m.step();
  EXPECT_EQ(m.room(), c.target);
}

// The tests are named after the link and not the room, since several rows share a room. A link
// kind may therefore appear only once in this list.
INSTANTIATE_TEST_SUITE_P(Manual, LinkTest,
                         ::testing::Values(LinkCase{"rm_Instructions", "o_men_weaps", "rm_weapons"},
                                           LinkCase{"rm_Instructions", "o_men_items", "rm_Items"},
                                           LinkCase{"rm_Instructions", "o_men_gui", "rm_GUI"},
                                           LinkCase{"rm_Items", "o_tut_mines", "rm_Mines"},
                                           LinkCase{"rm_Items", "o_tut_walls", "rm_Walls"},
                                           LinkCase{"rm_Items", "o_tut_turrents", "rm_Turrets"},
                                           LinkCase{"rm_Items", "o_tut_explosives",
                                                    "rm_Explosives"},
                                           LinkCase{"rm_Items", "o_tut_droids", "rm_Mechanics"},
                                           LinkCase{"rm_Items", "o_tut_recruit", "rm_Recruits"},
                                           LinkCase{"rm_Items", "o_tut_other", "rm_Others"}),
                         [](const auto& case_info) { return std::string(case_info.param.link); });

// A room and the room its back button leads to. The rows form a tree: item rooms lead to rm_Items,
// which leads to rm_Instructions, which leads to the main menu.
struct BackCase {
  const char* room;
  const char* parent;
};

void PrintTo(const BackCase& c, std::ostream* os) { *os << c.room; }

class BackTest : public ::testing::TestWithParam<BackCase> {};

// The press may begin anywhere: only where the finger lifts counts.
TEST_P(BackTest, LiftingOnTheBackButtonLeadsOneLevelUp) {
  const BackCase& c = GetParam();
  MenuWorld m(c.room);
  eng::Instance* back = m.find("o_BackButton");
  ASSERT_NE(back, nullptr);
  // This point must lie clear of the back button in each room listed, or the test would no longer
  // show that the press may begin elsewhere.
  m.down(600, 300);
  m.step();
  m.move(back->x, back->y);
  m.step();
  // The image follows the finger while it is down: sliding onto the button shows it pressed,
  // though nothing happens until the finger lifts.
  EXPECT_EQ(m.frame_of("o_BackButton"), 1);
  EXPECT_EQ(m.room(), c.room);
  // Counted after the press and the slide, so that only the sound of the lift is measured.
  const int sounds = m.plays("snd_placement");
  m.up();
  m.step();
  EXPECT_EQ(m.room(), c.parent);
  EXPECT_EQ(m.plays("snd_placement"), sounds + 1);
}

TEST_P(BackTest, APressOnTheBackButtonThatLiftsElsewhereStays) {
  const BackCase& c = GetParam();
  MenuWorld m(c.room);
  eng::Instance* back = m.find("o_BackButton");
  ASSERT_NE(back, nullptr);
  m.down(back->x, back->y);
  m.step();
  // up() lifts at the last position given, so this move decides that the finger leaves the screen
  // away from the button.
  m.move(600, 300);
  m.step();
  m.up();
  // The links change rooms one frame late, so a few frames are allowed to pass before the test
  // concludes that nothing was set off.
  m.step(3);
  EXPECT_EQ(m.room(), c.room);
  EXPECT_EQ(m.frame_of("o_BackButton"), 0);
}

// Each room may have one row only, because the room's name is the name of the test.
INSTANTIATE_TEST_SUITE_P(
    Manual, BackTest,
    ::testing::Values(BackCase{"rm_Instructions", "rm_mainmenu"},
                      BackCase{"rm_weapons", "rm_Instructions"},
                      BackCase{"rm_Items", "rm_Instructions"},
                      BackCase{"rm_GUI", "rm_Instructions"}, BackCase{"rm_Mines", "rm_Items"},
                      BackCase{"rm_Walls", "rm_Items"}, BackCase{"rm_Turrets", "rm_Items"},
                      BackCase{"rm_Explosives", "rm_Items"}, BackCase{"rm_Mechanics", "rm_Items"},
                      BackCase{"rm_Recruits", "rm_Items"}, BackCase{"rm_Others", "rm_Items"},
                      BackCase{"rm_AboutUs", "rm_mainmenu"}),
    [](const auto& case_info) { return std::string(case_info.param.room); });

// Selection is read from the image: frame 1 is the selected page, frame 0 the others. Pressing a
// second page has to put the first back to 0.
TEST(ManualPages, OnlyTheLastPressedPageIsSelectedAndAPressAgainKeepsIt) {
  MenuWorld m("rm_Turrets");
  for (const char* b : {"o_Turret_Btn", "o_LazerTurret_Btn", "o_SmartTurret_Btn"}) {
    EXPECT_EQ(m.frame_of(b), 0) << "an item room opens with nothing selected";
  }
  EXPECT_TRUE(m.drew_text("   TURRETS MANUAL"));
  m.tap_on("o_Turret_Btn");
  m.tap_on("o_LazerTurret_Btn");
  EXPECT_EQ(m.frame_of("o_Turret_Btn"), 0);
  EXPECT_EQ(m.frame_of("o_LazerTurret_Btn"), 1);
  EXPECT_TRUE(m.drew_text("   LAZER TURRET"));
  const int sounds = m.plays("snd_placement");
  // A press on the page already selected does not switch it off, yet it still plays the sound.
  m.tap_on("o_LazerTurret_Btn");
  EXPECT_EQ(m.frame_of("o_LazerTurret_Btn"), 1);
  EXPECT_EQ(m.plays("snd_placement"), sounds + 1);
  int selected = 0;
  for (const char* b : {"o_Turret_Btn", "o_ArrowTurret_Btn", "o_SpearTurret_Btn",
                        "o_MissileTurret_Btn", "o_MiniTurret_Btn", "o_LazerTurret_Btn",
                        "o_PoisionTurret_Btn", "o_FireTurret_Btn", "o_SmartTurret_Btn"}) {
    // frame_of gives -1 for a kind that is not in the room, which adds nothing here. A misspelt
    // name would thus count as not selected, so the names must match the room's buttons.
    selected += m.frame_of(b) == 1;
  }
  EXPECT_EQ(selected, 1);
}

// Leaves the room and enters it again within one game, so a selection that outlived its room would
// show up here.
TEST(ManualPages, ComingBackToARoomShowsNoSelection) {
  MenuWorld m("rm_Items");
  m.tap_on("o_tut_mines");
  // No extra step is needed: a tap runs two frames, and the link changes the room in the second.
  ASSERT_EQ(m.room(), "rm_Mines");
  m.tap_on("o_MiniNuke_Btn");
  EXPECT_TRUE(m.drew_text("   MINI NUKE"));
  m.tap_on("o_BackButton");
  ASSERT_EQ(m.room(), "rm_Items");
  m.tap_on("o_tut_mines");
  ASSERT_EQ(m.room(), "rm_Mines");
  // Lets the re-entered room draw a frame, so that the title read below is its own.
  m.step();
  EXPECT_EQ(m.frame_of("o_MiniNuke_Btn"), 0);
  EXPECT_TRUE(m.drew_text("   MINES MANUAL"));
}

// The GUI link's own title shows between its press and the room change,
// where it comes before the page shown in the title list.
TEST(ManualTitles, TheGuiLinksTitleShowsOnlyOverLaterPages) {
  {
    // Each block has a world of its own and closes before the next opens. The data folder is named
    // after the test, so two worlds alive at once would share it, and the second would delete the
    // first one's files on starting.
    MenuWorld m("rm_Instructions");
    m.tap_on("o_men_playstyle");
    EXPECT_TRUE(m.drew_text("   YOUR PLAYSTYLE"));
    // The finger is held and not tapped, because the link's title can be seen only in the frame of
    // the press. Lifting it with a second frame would already change the room.
    m.down(m.find("o_men_gui")->x, m.find("o_men_gui")->y);
    m.step();
    EXPECT_TRUE(m.drew_text("   GUI INSTRUCTIONS"));
  }
  {
    MenuWorld m("rm_Instructions");
    m.tap_on("o_men_zom");
    m.down(m.find("o_men_gui")->x, m.find("o_men_gui")->y);
    m.step();
    // Same press as above but with another page selected. This page's title wins over the link's,
    // so the outcome depends on the order of titles and not on which was pressed last.
    EXPECT_TRUE(m.drew_text("   ABOUT ZOMBIES"));
  }
  {
    MenuWorld m("rm_Instructions");
    m.tap_on("o_men_map");
    m.down(m.find("o_men_items")->x, m.find("o_men_items")->y);
    m.step();
    // The items link, unlike the GUI link in the first block, leaves the selected page's title
    // showing while it is pressed.
    EXPECT_TRUE(m.drew_text("   MAP"));
  }
}

}  // namespace
