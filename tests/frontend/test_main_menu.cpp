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

// Plays the menus through the input layer and judges them by the room name, the instances present,
// the sounds counted, the recorded dialogs and the files on disk. Each Game starts in a fresh data
// folder, so a save exists only where write_save_files puts one, while the tutorial marker is
// already there. Press and release take effect in separate frames, and several tests hold the
// finger between them because the buttons do part of their work on each. The about tests also
// change the page addresses, which outlive a Game and are therefore put back by the fixture.
constexpr const char* kSave = "BUG_GARBAGE_DUMP.ini";
constexpr const char* kDay = "playerjoystick.dat";
constexpr const char* kMarker = "QXTutorial.ini";

// The contents are mere filler, as these tests need the files to exist and not to hold a playable
// state. Both streams are temporaries, closed at the end of their statement, so the files are
// complete before the next frame looks for them. The marker isn't written here because the Game
// constructor has done it.
void write_save_files(Game& g) {
  std::ofstream(g.dir() / kSave) << "[x]\n";
  std::ofstream(g.dir() / kDay) << "x";
}

// Only for the main menu room: the found pointer is dereferenced without a check.
o_menu_start& start_button(Game& g) { return *g.w().first<o_menu_start>(); }

TEST(Splash, ContinueWakesAfter150FramesAndLeadsToTheMainMenu) {
  Game g;
  g.start("rm_splash");
  EXPECT_EQ(g.sounds("snd_menumusic"), 1) << "the music starts with the game";
  g.step(100);
  tap(g, kSplashContinue);
  EXPECT_EQ(g.w().room_name(), "rm_splash") << "asleep: a release does nothing";
  EXPECT_EQ(g.sounds("snd_bpress01"), 0);
  // The tap has used two frames of its own, so the rest of the way to 150 is taken from the frame
  // counter instead of a fixed number.
  g.step(150 - g.w().frame());
  EXPECT_EQ(g.sounds("snd_bpress01"), 1) << "awake, with a sound";
  tap(g, kSplashContinue);
  EXPECT_EQ(g.w().room_name(), "rm_mainmenu");
  // Counted from the start of the game: one for waking, one for this release.
  EXPECT_EQ(g.sounds("snd_bpress01"), 2);
  EXPECT_EQ(g.sounds("snd_menumusic"), 1) << "the menu does not start it again";
}

TEST(MainMenu, WithoutASaveStartBeginsANewGame) {
  Game g;
  g.start("rm_mainmenu");
  g.step(2);
  EXPECT_EQ(start_button(g).image_index, 0);
  EXPECT_FALSE(g.w().exists<frontend::o_savefileexists>());
  // Only the press so far: it shows the pressed face and stops the music, and the room changes at
  // the release.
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
  // Counted from the room's start, the note is fading at frame 62, gone by 82 and still gone at
  // 142.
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
  // The marker goes along with the two save files; without that, the new game at the end of this
  // test would skip the tutorial.
  EXPECT_FALSE(g.has_file(kSave));
  EXPECT_FALSE(g.has_file(kDay));
  EXPECT_FALSE(g.has_file(kMarker));
  EXPECT_FALSE(frontend::restart_question_open(g.w()));
  EXPECT_FALSE(g.w().exists<frontend::o_RestartAsk_Yes>());
  // The face was 2 while the save existed and changes without the room being entered again.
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

  // The files appear while the menu is already running, so it has to notice a save later than at
  // its own start.
  write_save_files(g);
  g.step();
  tap(g, kRestart);
  ASSERT_TRUE(frontend::restart_question_open(g.w()));
  tap(g, kRestartCancel);
  EXPECT_FALSE(frontend::restart_question_open(g.w()));
  // Back to its resting face, not left pressed.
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
  // With the press as frame 0, the release and these steps run to frame 8. Frame 9 still plays,
  // and the game has ended after frame 10.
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
  // The tap already used the press frame and one more, so this goes a little past the delay; the
  // exact frame is not pinned down here.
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
  // Later counts start here, which leaves out the sounds of opening the question.
  const long mark = g.sound_mark();
  tap(g, kAbout);
  EXPECT_EQ(g.sounds("snd_placement", mark), 1);
  EXPECT_EQ(g.sounds("snd_bpress01", mark), 0);
  g.step(3);
  EXPECT_EQ(g.w().room_name(), "rm_mainmenu") << "about waits while exit asks";
  // The finger stays down for both frames, which shows that the press closes the question and the
  // release starts the game.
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
  // Exit has to be asked first: once restart asks, the exit button no longer responds.
  tap(g, kExit);
  tap(g, kRestart);
  EXPECT_TRUE(frontend::restart_question_open(g.w()));
  EXPECT_TRUE(frontend::exit_question_open(g.w()));
  g.step(5);
  EXPECT_TRUE(frontend::exit_question_open(g.w()));
  // Cancelling restart takes the exit question with it within the tap's two frames, and this
  // counts as no answer to exit.
  tap(g, kRestartCancel);
  EXPECT_FALSE(frontend::exit_question_open(g.w()));
  EXPECT_FALSE(g.w().ending());
}

// The about room as a build with or without its two addresses shows it. The
// build's own addresses come back after each test.
class About : public ::testing::Test {
 protected:
  // The overrides are global to the test program, so a leftover one would reach later tests,
  // TheDefaultBuildHasNeitherAddress among them.
  void TearDown() override {
    frontend::override_web_page_url(built_web_);
    frontend::override_store_page_url(built_store_);
  }
  void set_addresses(const char* web, const char* store) {
    frontend::override_web_page_url(web);
    frontend::override_store_page_url(store);
  }
  // Must return void, as gtest's ASSERT macros leave with a bare return. A failure ends this
  // helper alone and the calling test goes on.
  void open_about(Game& g) {
    g.start("rm_mainmenu");
    g.step(2);
    tap(g, kAbout);
    ASSERT_EQ(g.w().room_name(), "rm_AboutUs");
    g.step();
    ASSERT_TRUE(g.w().exists<frontend::o_Website>());
    ASSERT_TRUE(g.w().exists<frontend::o_RateUs>());
  }
  // The finger is moved first because the release counts where the finger is; nothing reacts until
  // the frame runs.
  static void right_click(Game& g, Spot at) {
    g.w().input().move_finger(0, at.x, at.y);
    g.w().input().secondary_release();
    g.step();
  }
  // The line break after each text keeps a searched phrase from matching across two neighbouring
  // texts.
  static std::string drawn_text(Game& g) {
    std::string all;
    for (const eng::DrawnText& t : g.w().drawn_texts()) all += t.text + "\n";
    return all;
  }

 private:
  // Copied while the fixture is constructed, before a test body can override anything, so these
  // are the values of the build.
  const std::string built_web_{frontend::web_page_url()};
  const std::string built_store_{frontend::store_page_url()};
};

// Nothing is fetched, since RecordingPlatform just notes the address. The two differ so that a
// button opening the wrong page is caught.
constexpr const char* kWebAddress = "https://colony.test/";
constexpr const char* kStoreAddress = "https://store.colony.test/rate";

// Whoever ships the game sets the addresses; a build that does not has none,
// rather than placeholders that lead nowhere.
// Whoever ships the game sets the addresses; a build configured with them
// differs here on purpose.
TEST_F(About, TheDefaultBuildHasNeitherAddress) {
  EXPECT_EQ(frontend::web_page_url(), "");
  EXPECT_EQ(frontend::store_page_url(), "");
}

TEST_F(About, ItsRoomOpensAndItsLinksWork) {
  set_addresses(kWebAddress, kStoreAddress);
  Game g;
  open_about(g);

  tap(g, kWebPage);
  ASSERT_EQ(g.platform().urls.size(), 1u);
  EXPECT_EQ(g.platform().urls[0], kWebAddress);

  tap(g, kRateUs);
  EXPECT_TRUE(g.platform().asks.empty()) << "an ordinary tap does nothing";
  // The recorded answer is a refusal by default, and the store page should open only after a yes.
  g.platform().accept = true;
  right_click(g, kRateUs);
  ASSERT_EQ(g.platform().asks.size(), 1u);
  // RecordingPlatform joins the question and its two button captions with bars.
  EXPECT_EQ(g.platform().asks[0],
            "Please give us a good rating if you liked the game!|I Will|Later");
  ASSERT_EQ(g.platform().urls.size(), 2u);
  EXPECT_EQ(g.platform().urls[1], kStoreAddress);

  // The same release away from the button must not ask again, so the count stays at 1.
  right_click(g, {392, 200});
  EXPECT_EQ(g.platform().asks.size(), 1u) << "released elsewhere";
  EXPECT_TRUE(g.platform().messages.empty());

  tap(g, kBack);
  EXPECT_EQ(g.w().room_name(), "rm_mainmenu");
  g.step();
  EXPECT_EQ(g.w().first<frontend::o_menu_aboutus>()->image_index, 0);
}

// Each button says when its page is missing, as the ranking buttons do, and
// the text invites to the pages there are and no other.
TEST_F(About, EachMissingAddressIsSaidAndNotInvitedTo) {
  struct Case {
    const char* web;
    const char* store;
    std::vector<std::string> messages;  // from the web page button, then RATE US
    size_t urls;
  };
  // All four combinations of present and missing. With only the web address, for example, one page
  // opens, RATE US gives its message and no question is asked.
  const std::vector<Case> cases = {
      {"", "", {frontend::kNoWebPageText, frontend::kNoStorePageText}, 0},
      {kWebAddress, "", {frontend::kNoStorePageText}, 1},
      {"", kStoreAddress, {frontend::kNoWebPageText}, 1},
      {kWebAddress, kStoreAddress, {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("web '") + c.web + "', store '" + c.store + "'");
    set_addresses(c.web, c.store);
    // A new Game for each case, so the recorded messages, questions and addresses start out empty.
    Game g;
    open_about(g);
    const std::string text = drawn_text(g);
    // The first character is zero only for a missing address, so the invitation is expected
    // exactly when there is a page.
    EXPECT_EQ(text.find("Visit our web page") != std::string::npos, *c.web != 0) << text;
    EXPECT_EQ(text.find("the game in the store: press RATE US") != std::string::npos, *c.store != 0)
        << text;
    g.platform().accept = true;
    tap(g, kWebPage);
    right_click(g, kRateUs);
    // Compared in order, which is why the web page button is used before RATE US.
    EXPECT_EQ(g.platform().messages, c.messages);
    EXPECT_EQ(g.platform().urls.size(), c.urls);
    EXPECT_EQ(g.platform().asks.size(), *c.store != 0 ? 1u : 0u) << "no rating for no store";
  }
}

}  // namespace
