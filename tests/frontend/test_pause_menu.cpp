// The pause menu over a running level: it stops the level, each button does
// what it says, and save-and-quit writes one save of the stopped level that
// CONTINUE brings back as it was.

#include <algorithm>
#include <map>
#include <tuple>

#include "battle/day/day_system.h"
#include "battle/horde/zombie.h"
#include "battle/squad/soldier.h"
#include "engine/gfx/canvas_impl.h"
#include "engine/gfx/sprites.h"
#include "frontend/menu/main_menu.h"
#include "frontend/pause/pause_menu.h"
#include "game_harness.h"

namespace {

using namespace frontend_test;
using battle::object_sol_idle;

// The tests take this file's presence as proof of a save, so a fresh game must begin without it.
constexpr const char* kSave = "BUG_GARBAGE_DUMP.ini";

// Falls back to the first soldier when none has selected at 1. That fallback dereferences its
// result, so the level must already hold a soldier.
object_sol_idle& selected(Game& g) {
  for (object_sol_idle* s : g.w().all<object_sol_idle>()) {
    if (s->selected == 1) return *s;
  }
  return *g.w().first<object_sol_idle>();
}

// A zombie on the selected soldier, biting, then the menu opened.
struct Bitten {
  // Points at an instance owned by the level, so it is read only while that level stands. The two
  // numbers below are copies and can still be used after a room change.
  object_sol_idle* soldier;
  double life;
  double soldier_slot;
};
// The baseline life is read after the menu has opened, so a bite landing in the frames the back
// key takes is already counted and cannot look like damage during the pause.
Bitten pause_while_bitten(Game& g) {
  enter_level(g);
  object_sol_idle& s = selected(g);
  // Created on the soldier's own position, so five frames are enough for a bite with no walking
  // first.
  g.w().create<battle::o_z01_idle>(s.x, s.y);
  g.step(5);
  EXPECT_LT(s.life, 100) << "the zombie bites";
  g.back_key();
  EXPECT_TRUE(g.w().exists<frontend::object_menu_frame>());
  return {&s, s.life, s.solnum};
}

// What the level holds of its soldiers, stopped or not, in no particular order.
using SoldierState = std::tuple<double, double, double, double, double>;
std::vector<SoldierState> soldiers(eng::World& w) {
  std::vector<SoldierState> out;
  // Goes through every instance and filters by kind, because the soldiers of a stopped level are
  // inactive and still have to be counted.
  for (eng::Instance* in : w.instances()) {
    if (!in->is<object_sol_idle>()) continue;
    const auto* s = static_cast<object_sol_idle*>(in);
    // Rounding makes the tuples comparable with ==. Life is kept in hundredths, so 97.5 becomes
    // 9750 and half a point of life is exactly 50.
    out.emplace_back(s->solnum, std::round(s->x), std::round(s->y), std::round(s->life * 100),
                     s->cash);
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(PauseMenu, StopsTheLevelUntilCloseAndThenItRunsOn) {
  Game g;
  const Bitten b = pause_while_bitten(g);
  // Keyed by instance id, so each timer is later compared with the same instance's earlier value
  // whatever the order of the walk.
  std::map<eng::Id, std::array<int, eng::kTimerCount>> timers;
  for (eng::Instance* in : g.w().instances()) {
    // Only the inactive instances belong to the stopped level. The menu's own parts stay active
    // and their timers may run.
    if (!in->active()) {
      for (int k = 0; k < eng::kTimerCount; ++k) timers[in->id()][k] = in->alarm[k];
    }
  }
  // With nothing recorded the comparison loop below would check nothing and still pass.
  ASSERT_FALSE(timers.empty());
  g.step(90);
  EXPECT_DOUBLE_EQ(b.soldier->life, b.life) << "no bite while paused";
  for (eng::Instance* in : g.w().instances()) {
    if (!timers.count(in->id())) continue;
    for (int k = 0; k < eng::kTimerCount; ++k) {
      EXPECT_EQ(in->alarm[k], timers[in->id()][k]) << in->kind_name() << " timer " << k;
    }
  }
  g.back_key();
  EXPECT_TRUE(g.w().exists<frontend::object_menu_frame>()) << "the back key does nothing meanwhile";

  tap(g, kClose);
  EXPECT_FALSE(g.w().exists<frontend::object_menu_frame>());
  EXPECT_FALSE(g.w().exists<frontend::o_AddRankingButton>());
  EXPECT_FALSE(g.w().exists<frontend::object_menuquit>());
  // Five frames were enough for the first bite in the helper, so they are enough to show that the
  // zombie bites again.
  g.step(5);
  EXPECT_LT(b.soldier->life, b.life) << "the level runs on";
}

TEST(PauseMenu, QuestionsRefuseEachOtherAndNoOrCloseTakesThemDown) {
  Game g;
  pause_while_bitten(g);
  eng::World& w = g.w();
  // Taken before the tap, so the count below covers only sounds from here on.
  long mark = g.sound_mark();
  tap(g, kSaveAndQuit);
  ASSERT_TRUE(w.exists<frontend::o_save_menu_conf>());
  // Frame 1 marks the button whose question is open and frame 0 the button at rest. A refused tap
  // must therefore leave the other button at 0.
  EXPECT_EQ(w.first<frontend::object_menuquit>()->image_index, 1);
  EXPECT_EQ(g.sounds("snd_Wrench", mark), 1);
  tap(g, kQuitNoSave);
  EXPECT_FALSE(w.exists<frontend::o_dontsave_conf>());
  EXPECT_EQ(w.first<frontend::o_dontsavequit>()->image_index, 0);
  tap(g, kHudGuide);
  EXPECT_FALSE(w.exists<frontend::o_gui_map>()) << "no picture over a question";
  // The same spot ends the game when the quit question is up, so this tap tells the two panels
  // apart.
  tap(g, kQuestionPanel);
  EXPECT_FALSE(w.ending()) << "the save question's panel is only a picture";
  mark = g.sound_mark();
  tap(g, kNo);
  EXPECT_FALSE(frontend::pause_question_open(w));
  EXPECT_FALSE(w.exists<frontend::o_Yes_Btn>());
  EXPECT_EQ(w.first<frontend::object_menuquit>()->image_index, 0);
  EXPECT_EQ(g.sounds("snd_Wrench", mark), 0) << "No is silent";

  // The same refusal the other way round, with the quit question open first.
  tap(g, kQuitNoSave);
  ASSERT_TRUE(w.exists<frontend::o_dontsave_conf>());
  tap(g, kSaveAndQuit);
  EXPECT_FALSE(w.exists<frontend::o_save_menu_conf>());
  mark = g.sound_mark();
  tap(g, kClose);
  EXPECT_FALSE(frontend::pause_question_open(w));
  EXPECT_EQ(w.first<frontend::o_dontsavequit>()->image_index, 0);
  EXPECT_TRUE(w.exists<frontend::object_menu_frame>()) << "close took only the question";
  EXPECT_EQ(g.sounds("snd_Wrench", mark), 1);
  EXPECT_FALSE(w.ending());
}

TEST(PauseMenu, QuitWithoutSavingEndsTheGameByYesOrByItsPanel) {
  // Each spot needs its own game, because the first press ends the world it is made in.
  for (const Spot where : {kYes, kQuestionPanel}) {
    Game g;
    pause_while_bitten(g);
    tap(g, kQuitNoSave);
    // Pressed without a release: the game has to end in the very frame of the press.
    g.down(where.x, where.y);
    g.step();
    EXPECT_TRUE(g.w().ended());
    EXPECT_FALSE(g.has_file(kSave)) << "nothing saved";
  }
}

TEST(PauseMenu, APictureOpensAloneAndGoesTwoFramesAfterItsClose) {
  Game g;
  pause_while_bitten(g);
  eng::World& w = g.w();
  for (const Spot button : {kHudGuide, kStoreGuide}) {
    tap(g, button);
    ASSERT_TRUE(frontend::pause_picture_open(w));
    ASSERT_TRUE(w.exists<frontend::o_CloseBtn>());
    // The two guide buttons differ in height, so comparing y picks the one that was not just
    // tapped.
    tap(g, button.y == kHudGuide.y ? kStoreGuide : kHudGuide);
    // Added together, the counts give 1 whichever picture is open, and 2 if the second button had
    // opened its own as well.
    EXPECT_EQ(w.count<frontend::o_gui_map>() + w.count<frontend::o_store_map>(), 1);
    tap(g, kSaveAndQuit);
    EXPECT_FALSE(frontend::pause_question_open(w)) << "no question over a picture";
    tap(g, kClose);
    EXPECT_TRUE(w.exists<frontend::object_menu_frame>()) << "close waits for the picture";
    EXPECT_TRUE(frontend::pause_picture_open(w));

    // Driven frame by frame instead of with tap, because the test counts frames from the release:
    // the picture must outlast the release frame and one more, then go in the next.
    g.down(kPictureClose.x, kPictureClose.y);
    g.step();
    g.up();
    g.step();  // the release
    EXPECT_TRUE(frontend::pause_picture_open(w));
    g.step();
    EXPECT_TRUE(frontend::pause_picture_open(w));
    g.step();
    EXPECT_FALSE(frontend::pause_picture_open(w)) << "2 frames after the release";
    EXPECT_FALSE(w.exists<frontend::o_CloseBtn>());
  }
}

// The picture's CLOSE stands inside the picture and the view, and the menu's
// panels are solid, so that no edge behind them shows through.
TEST(PauseMenu, PartsStandClearOfWhatIsBehindThem) {
  Game g;
  pause_while_bitten(g);
  eng::World& w = g.w();
  // Boxes are in room coordinates, so the view's corner is subtracted before comparing with its
  // size of 784 by 512.
  const double vx = w.view().x, vy = w.view().y;
  for (const Spot button : {kHudGuide, kStoreGuide}) {
    tap(g, button);
    const eng::Instance* picture = w.first<frontend::o_gui_map>();
    if (!picture) picture = w.first<frontend::o_store_map>();
    ASSERT_NE(picture, nullptr);
    const eng::Box p = picture->bbox(), c = w.first<frontend::o_CloseBtn>()->bbox();
    EXPECT_GE(c.left, p.left);
    EXPECT_LE(c.right, p.right);
    EXPECT_LE(c.bottom, p.bottom);
    EXPECT_GE(c.left - vx, 0);
    EXPECT_LE(c.right - vx, 784);
    EXPECT_LE(c.bottom - vy, 512);
    g.tap(kPictureClose.x, kPictureClose.y);
    // Lets the picture go before the next button is tried, since a picture still open would refuse
    // it.
    g.step(3);
  }
  for (const char* name : {"s_menu_question", "s_menu_yes", "s_menu_no", "s_menu_close",
                           "s_menu_button", "s_picture_close"}) {
    const eng::SpriteDef& def = eng::Sprites::get(eng::Sprites::require(name));
    eng::BitmapCanvas canvas(def.width, def.height, 1);
    def.paint(canvas, 0);
    // Samples three points on the middle row. A sprite 100 wide is read at x 10, 50 and 90, and
    // each must have full alpha.
    for (const double share : {0.1, 0.5, 0.9}) {
      const int x = static_cast<int>(def.width * share);
      EXPECT_EQ(eng::pixel_a(canvas.bitmap().at(x, def.height / 2)), 255) << name << " " << x;
    }
  }
}

// Save-and-quit's Yes: the level stays stopped through the 20 frames, the
// save of the 10th holds it as it stood, and CONTINUE brings it back.
TEST(SaveAndQuit, SavesTheStoppedLevelOnceAndContinueRestoresIt) {
  Game g;
  const Bitten b = pause_while_bitten(g);
  // Taken while the level is stopped, so it is the state the save must hold.
  const auto before = soldiers(g.w());
  ASSERT_EQ(before.size(), 2u);
  ASSERT_FALSE(g.has_file(kSave)) << "day 1's card saves nothing";
  tap(g, kSaveAndQuit);
  g.down(kYes.x, kYes.y);
  g.step();  // the press, frame F
  g.up();
  g.step(4);
  g.down(kYes.x, kYes.y);  // again at F+5: the 10 frames start again
  g.step();
  g.up();
  g.step(8);  // F+13
  // Had the second press not restarted the count, the save would have come at F+10 and the file
  // would be here already.
  EXPECT_FALSE(g.has_file(kSave));
  g.step();  // F+14
  EXPECT_FALSE(g.has_file(kSave));
  g.step();  // F+15
  ASSERT_TRUE(g.has_file(kSave)) << "10 frames after the last press";
  EXPECT_DOUBLE_EQ(b.soldier->life, b.life) << "the level stayed stopped";
  // Reaches F+24, one frame short of the room change at F+25.
  g.step(9);
  EXPECT_EQ(g.w().room_name(), "rm_level01");
  g.step();
  ASSERT_EQ(g.w().room_name(), "rm_mainmenu") << "10 frames after the save";
  EXPECT_GE(g.sounds("snd_menumusic"), 1);

  g.step(2);
  EXPECT_EQ(g.w().first<frontend::o_menu_start>()->image_index, 2) << "CONTINUE";
  tap(g, kStart);
  ASSERT_EQ(g.w().room_name(), "rm_level01");
  g.step();
  EXPECT_FALSE(g.w().ending()) << "the check values hold";
  EXPECT_TRUE(g.platform().messages.empty());
  // One frame has run since the load, with the zombie back on the soldier
  // it was biting: 0.5 life a frame.
  auto after = soldiers(g.w());
  ASSERT_EQ(after.size(), before.size());
  for (auto& s : after) {
    // A saved life of 97.5 reads 9700 after the one bite, and adding 50 gives back 9750. The slot
    // leads the tuple, so changing life cannot reorder soldiers whose slots differ.
    if (std::get<0>(s) == b.soldier_slot) std::get<3>(s) += 50;
  }
  EXPECT_EQ(after, before);
  EXPECT_EQ(g.w().first<battle::o_daysystem>()->day, 1);
}

TEST(SaveAndQuit, CloseDuringTheFirstTenFramesCancelsItAndTheLevelStaysStopped) {
  Game g;
  const Bitten b = pause_while_bitten(g);
  tap(g, kSaveAndQuit);
  tap(g, kYes);
  g.step(2);
  tap(g, kClose);
  EXPECT_FALSE(g.w().exists<frontend::o_Yes_Btn>());
  EXPECT_TRUE(g.w().exists<frontend::object_menu_frame>());
  // Twice the 20 frames a full save-and-quit takes, so a countdown left running would have saved
  // and changed the room by now.
  g.step(40);
  EXPECT_FALSE(g.has_file(kSave));
  EXPECT_EQ(g.w().room_name(), "rm_level01");
  EXPECT_DOUBLE_EQ(b.soldier->life, b.life);
}

}  // namespace
