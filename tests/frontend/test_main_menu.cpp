// The splash, the main menu's start and its two faces, restart, exit and the
// about room, played through the first finger.

#include "battle/day/day_system.h"
#include "battle/day/tutorial.h"
#include "frontend/menu/about_room.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/menu_buttons.h"
#include "frontend/menu/menu_questions.h"
#include "game_harness.h"

namespace {

using namespace frontend_test;
using frontend::o_mainmenu_control;
using frontend::o_menu_start;

constexpr const char* kSave = "BUG_GARBAGE_DUMP.ini";
constexpr const char* kDay = "playerjoystick.dat";
constexpr const char* kMarker = "QXTutorial.ini";

void write_save_files(Game& g) {
  std::ofstream(g.dir() / kSave) << "[x]\n";
  std::ofstream(g.dir() / kDay) << "x";
}

o_menu_start& start_button(Game& g) { return *g.w().first<o_menu_start>(); }

TEST(Splash, ContinueWakesAfter150FramesAndLeadsToTheMainMenu) {
  Game g;
  g.start("rm_splash");
  EXPECT_EQ(g.sounds("snd_menumusic"), 1) << "the music starts with the game";
  g.step(100);
  tap(g, kSplashContinue);
  EXPECT_EQ(g.w().room_name(), "rm_splash") << "asleep: a release does nothing";
  EXPECT_EQ(g.sounds("snd_bpress01"), 0);
  g.step(150 - g.w().frame());
  EXPECT_EQ(g.sounds("snd_bpress01"), 1) << "awake, with a sound";
  tap(g, kSplashContinue);
  EXPECT_EQ(g.w().room_name(), "rm_mainmenu");
  EXPECT_EQ(g.sounds("snd_bpress01"), 2);
  EXPECT_EQ(g.sounds("snd_menumusic"), 1) << "the menu does not start it again";
}

TEST(MainMenu, WithoutASaveStartBeginsANewGame) {
  Game g;
  g.start("rm_mainmenu");
  g.step(2);
  EXPECT_EQ(start_button(g).image_index, 0);
  EXPECT_FALSE(g.w().exists<frontend::o_savefileexists>());
  g.down(kStart.x, kStart.y);
  g.step();
  EXPECT_EQ(start_button(g).image_index, 1);
  EXPECT_EQ(g.w().first<o_mainmenu_control>()->playmusic, 0) << "the music stops at the press";
  g.up();
  g.step();
  EXPECT_EQ(g.w().room_name(), "rm_level01");
}

TEST(MainMenu, WithASaveStartContinuesAndTheNoteFadesOnce) {
  Game g;
  write_save_files(g);
  g.start("rm_mainmenu");
  g.step(2);
  EXPECT_EQ(start_button(g).image_index, 2);
  auto* note = g.w().first<frontend::o_savefileexists>();
  ASSERT_NE(note, nullptr);
  g.step(60);
  EXPECT_LT(note->image_alpha, 1) << "fading 60 frames after it came";
  g.step(20);
  EXPECT_FALSE(g.w().exists<frontend::o_savefileexists>());
  g.step(60);
  EXPECT_FALSE(g.w().exists<frontend::o_savefileexists>()) << "once per visit";
  g.down(kStart.x, kStart.y);
  g.step();
  EXPECT_EQ(g.w().first<o_mainmenu_control>()->playmusic, 1) << "a press on CONTINUE is nothing";
  g.up();
  g.step();
  EXPECT_EQ(g.w().room_name(), "rm_level01");
}

TEST(Restart, YesDeletesTheThreeFilesAndTheNextStartIsANewGameWithTheTutorial) {
  Game g;
  write_save_files(g);
  g.start("rm_mainmenu");
  g.step(2);
  tap(g, kRestart);
  ASSERT_TRUE(g.w().exists<frontend::o_restartask>());
  EXPECT_EQ(g.sounds("snd_Wrench"), 1);
  // While it asks, the other buttons wait.
  tap(g, kStart);
  tap(g, kExit);
  tap(g, kAbout);
  EXPECT_EQ(g.w().room_name(), "rm_mainmenu");
  EXPECT_FALSE(g.w().exists<frontend::o_exitask>());
  tap(g, kRestartYes);
  EXPECT_FALSE(g.has_file(kSave));
  EXPECT_FALSE(g.has_file(kDay));
  EXPECT_FALSE(g.has_file(kMarker));
  EXPECT_FALSE(frontend::restart_question_open(g.w()));
  EXPECT_FALSE(g.w().exists<frontend::o_RestartAsk_Yes>());
  EXPECT_EQ(start_button(g).image_index, 0) << "NEW GAME again";
  EXPECT_EQ(g.w().first<o_mainmenu_control>()->havefile, 0);
  tap(g, kStart);
  ASSERT_EQ(g.w().room_name(), "rm_level01");
  g.step(2);
  tap(g, kDayCard);
  g.step(2);
  EXPECT_TRUE(g.w().exists<battle::o_tutorialController>()) << "a first play again";
}

TEST(Restart, CancelTouchesNothingAndWithoutASaveTheButtonIsSilent) {
  Game g;
  g.start("rm_mainmenu");
  g.step(2);
  tap(g, kRestart);
  EXPECT_FALSE(frontend::restart_question_open(g.w()));
  EXPECT_EQ(g.sounds("snd_Wrench"), 0);
  EXPECT_TRUE(g.has_file(kMarker)) << "no save: nothing is deleted";

  write_save_files(g);
  g.step();
  tap(g, kRestart);
  ASSERT_TRUE(frontend::restart_question_open(g.w()));
  tap(g, kRestartCancel);
  EXPECT_FALSE(frontend::restart_question_open(g.w()));
  EXPECT_EQ(g.w().first<frontend::o_menu_restart>()->image_index, 0);
  EXPECT_TRUE(g.has_file(kSave));
  EXPECT_TRUE(g.has_file(kDay));
  EXPECT_TRUE(g.has_file(kMarker));
}

TEST(Exit, YesEndsTheGameTenFramesLater) {
  Game g;
  g.start("rm_mainmenu");
  g.step(2);
  tap(g, kExit);
  ASSERT_TRUE(frontend::exit_question_open(g.w()));
  g.down(kExitYes.x, kExitYes.y);
  g.step();  // the press
  g.up();
  g.step(8);
  EXPECT_FALSE(g.w().ended());
  g.step();
  EXPECT_FALSE(g.w().ended()) << "the tenth frame after the press";
  g.step();
  EXPECT_TRUE(g.w().ended());
}

TEST(Exit, CancelClosesTheQuestionAfterTenFramesAndNothingEnds) {
  Game g;
  g.start("rm_mainmenu");
  g.step(2);
  tap(g, kExit);
  tap(g, kExitCancel);
  EXPECT_TRUE(frontend::exit_question_open(g.w())) << "it stays for 10 frames";
  g.step(10);
  EXPECT_FALSE(frontend::exit_question_open(g.w()));
  EXPECT_FALSE(g.w().ending());
  EXPECT_EQ(g.w().room_name(), "rm_mainmenu");
}

TEST(Exit, TheNewGamePressClosesItAndAboutOnlyKnocks) {
  Game g;
  g.start("rm_mainmenu");
  g.step(2);
  tap(g, kExit);
  const long mark = g.sound_mark();
  tap(g, kAbout);
  EXPECT_EQ(g.sounds("snd_placement", mark), 1);
  EXPECT_EQ(g.sounds("snd_bpress01", mark), 0);
  g.step(3);
  EXPECT_EQ(g.w().room_name(), "rm_mainmenu") << "about waits while exit asks";
  g.down(kStart.x, kStart.y);
  g.step(2);
  EXPECT_FALSE(frontend::exit_question_open(g.w()));
  g.up();
  g.step();
  EXPECT_EQ(g.w().room_name(), "rm_level01");
}

TEST(Exit, WithBothQuestionsOpenExitClosesOnlyAfterRestart) {
  Game g;
  write_save_files(g);
  g.start("rm_mainmenu");
  g.step(2);
  tap(g, kExit);
  tap(g, kRestart);
  EXPECT_TRUE(frontend::restart_question_open(g.w()));
  EXPECT_TRUE(frontend::exit_question_open(g.w()));
  g.step(5);
  EXPECT_TRUE(frontend::exit_question_open(g.w()));
  tap(g, kRestartCancel);
  EXPECT_FALSE(frontend::exit_question_open(g.w()));
  EXPECT_FALSE(g.w().ending());
}

TEST(About, ItsRoomOpensAndItsLinksWork) {
  Game g;
  g.start("rm_mainmenu");
  g.step(2);
  tap(g, kAbout);
  ASSERT_EQ(g.w().room_name(), "rm_AboutUs");
  g.step();
  ASSERT_TRUE(g.w().exists<frontend::o_Website>());
  ASSERT_TRUE(g.w().exists<frontend::o_RateUs>());

  tap(g, kWebPage);
  ASSERT_EQ(g.platform().urls.size(), 1u);
  EXPECT_EQ(g.platform().urls[0], frontend::web_page_url());

  tap(g, kRateUs);
  EXPECT_TRUE(g.platform().asks.empty()) << "an ordinary tap does nothing";
  g.platform().accept = true;
  g.w().input().move_finger(0, kRateUs.x, kRateUs.y);
  g.w().input().secondary_release();
  g.step();
  ASSERT_EQ(g.platform().asks.size(), 1u);
  EXPECT_EQ(g.platform().asks[0],
            "Please give us a good rating if you liked the game!|I Will|Later");
  ASSERT_EQ(g.platform().urls.size(), 2u);
  EXPECT_EQ(g.platform().urls[1], frontend::store_page_url());

  g.w().input().move_finger(0, 392, 200);
  g.w().input().secondary_release();
  g.step();
  EXPECT_EQ(g.platform().asks.size(), 1u) << "released elsewhere";

  tap(g, kBack);
  EXPECT_EQ(g.w().room_name(), "rm_mainmenu");
  g.step();
  EXPECT_EQ(g.w().first<frontend::o_menu_aboutus>()->image_index, 0);
}

// A build without a web address says so, as the ranking buttons do.
TEST(About, WithoutAWebAddressTheWebPageButtonSaysSo) {
  const std::string configured(frontend::web_page_url());
  frontend::override_web_page_url("");
  Game g;
  g.start("rm_mainmenu");
  g.step(2);
  tap(g, kAbout);
  g.step();
  tap(g, kWebPage);
  frontend::override_web_page_url(configured);
  EXPECT_TRUE(g.platform().urls.empty());
  ASSERT_EQ(g.platform().messages.size(), 1u);
  EXPECT_EQ(g.platform().messages[0], frontend::kNoWebPageText);
}

}  // namespace
