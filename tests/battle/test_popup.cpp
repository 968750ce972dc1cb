// The message popup: its texts, its 80-frame life, its place on the view, and
// the two ways callers raise it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game/game.h"
#include "battle/hud/popup.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/fonts.h"

namespace {

using battle::o_popup;

// Raises a message from its first step, as the game's own callers do.
class PopupRaiser : public eng::Instance {
 public:
  // Written by the test after create() and before the first frame, since the first step reads it.
  int message = 0;
  // Steps come every frame, so without this latch the raiser would show the message again once the
  // first popup had ended.
  bool done = false;
  void on_step() override {
    if (!done) battle::raise_popup(world(), message);
    done = true;
  }
};

// The drawn message text of this frame, if any.
const eng::TextCmd* drawn_text(const eng::World& w, std::string_view text) {
  // Returns the first command whose text matches in full, or null when there is none, which the
  // tests also use to prove that a text is absent. The pointer refers into the world's list, so
  // read it before running another frame.
  for (const eng::DrawCmd& c : w.display_list().cmds) {
    const auto* t = eng::text_of(c);
    if (t && t->text == text) return t;
  }
  return nullptr;
}

// Each test starts in a running level with no popup up, in a world and directory of its own.
class PopupTest : public ::testing::Test {
 protected:
  // Runs before the first SetUp, so the kinds exist when the world is made. The lookup guards
  // against adding the raiser twice, since the registry outlives the suite when the tests are
  // repeated in one process.
  static void SetUpTestSuite() {
    game::register_game();
    if (eng::Kinds::find("test_popup_raiser") == eng::kNoKind)
      eng::Kinds::add<PopupRaiser>("test_popup_raiser", {.visible = false});
  }
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("popup_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    w_ = game::make_world();
    w_->set_data_dir(eng::DataDir(dir_));
    w_->random().set_fixed_seed(1);
    w_->start(eng::Rooms::find("rm_level01"));
    // A popup left over from the level's start would make raise_popup drop the test's message and
    // would upset the counts.
    battle::remove_popups(*w_);
  }
  void TearDown() override {
    // The world is a member and would otherwise outlive this function, so it is released before
    // its directory is deleted.
    w_.reset();
    std::filesystem::remove_all(dir_);
  }

  // Moves the view: through what it follows when that exists, else directly.
  void move_view(double dx, double dy) {
    // Both the kind and its list are tested, as front() on an empty list is undefined. Callers run
    // a frame before reading the view, which gives it time to follow the ring.
    const eng::KindId ring = eng::Kinds::find("object_selectring");
    if (ring != eng::kNoKind && !w_->list(ring).empty()) {
      eng::Instance* r = w_->list(ring).front();
      r->x += dx;
      r->y += dy;
    } else {
      w_->view().x += dx;
      w_->view().y += dy;
    }
  }

  std::filesystem::path dir_;
  std::unique_ptr<eng::World> w_;
};

TEST_F(PopupTest, EveryMessageShowsItsTextInWhiteAtItsCorner) {
  const std::vector<std::pair<int, std::string>> messages = {
      {0, "AVAILABLE IN UPCOMING UPDATE"},
      {1, "TO RECRUIT: BUY RECRUIT TICKET"},
      {2, "TO RECRUIT: OPEN INV BUTTON"},
      {3, "TO RECRUIT: PRESS RECRUIT BUTTON"},
      {5, "DAMAGED / CANNOT BE TAKEN"},
      {6, "DAMAGED / UNREPAIRABLE"},
      {7, "DAMAGED / RECEIVED NOTHING"},
      {8, "ITEM HAS BEEN TAKEN"},
      {9, "REPAIRED"},
      {10, "RECRUITS CHANGED WEAPONS"},
      {12, "DESTROYED / RECEIVED HALF THE ITEM PRICE"},
      {20, "YOU NEED MORE WRENCH TO REPAIR THIS ITEM"},
      {21, "100 CASH TAKEN"},
      {22, "THIS ITEM IS NOT REFUNDABLE"},
      {23, "THIS ITEM IS UNREPAIRABLE"},
      {25, "START THE DAY AND PRESS THE BACKSPACE BUTTON"},
      {26, "CLOSE PREVIOUS TASK & TRY AGAIN"},
      {27, "ONLY 10 SOLDIERS ALLOWED"},
  };
  for (const auto& [number, text] : messages) {
    SCOPED_TRACE(number);
    EXPECT_EQ(battle::popup_text(number), text);
    // Replaces instead of raising, because the previous message is only one frame old and
    // raise_popup would drop the new one.
    battle::replace_popup(*w_, number);
    // The display list is read after this frame, which draws the new message.
    w_->run_frame();
    const eng::TextCmd* t = drawn_text(*w_, text);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 230);
    EXPECT_EQ(t->y, 422);
    EXPECT_EQ(t->halign, eng::HAlign::kLeft);
    EXPECT_EQ(t->colour, eng::c_white);
    EXPECT_EQ(t->font, eng::Fonts::require("font_ammo"));
  }
  // Numbers without a message show the strip alone.
  for (int unused : {4, 11, 13, 24, 28}) EXPECT_EQ(battle::popup_text(unused), "");
}

TEST_F(PopupTest, ShowsSixtyFramesFadesOverTwentyThenRemovesItself) {
  // Raises the popup from inside a frame's steps, so the test also covers a popup born in
  // mid-frame, whose first frame is the one that created it.
  auto* raiser = w_->create<PopupRaiser>(0, 0);
  raiser->message = 9;
  w_->run_frame();
  ASSERT_EQ(w_->count<o_popup>(), 1);
  // The id is kept instead of the pointer, because the popup is destroyed during the test and a
  // lookup by id then gives null.
  const eng::Id id = w_->first<o_popup>()->id();
  EXPECT_EQ(w_->first<o_popup>()->popmessage, 9);

  for (int frame = 1; frame <= 80; ++frame) {
    // Frame 1 was already run above to raise the popup, so the loop runs 79 more to reach 80.
    if (frame > 1) w_->run_frame();
    SCOPED_TRACE(frame);
    auto* p = w_->get_as<o_popup>(id);
    if (frame == 80) {
      EXPECT_EQ(p, nullptr);
      EXPECT_EQ(drawn_text(*w_, "REPAIRED"), nullptr);
      break;
    }
    ASSERT_NE(p, nullptr);
    // Full until frame 60, then 0.05 less per frame: 0.95 at frame 61, 0.5 at 70 and 0.05 at 79.
    // It would reach 0 at frame 80, where the popup is gone instead.
    const double alpha = frame <= 60 ? 1.0 : 1.0 - 0.05 * (frame - 60);
    EXPECT_EQ(p->start, frame <= 60 ? 0 : 1);
    // A tolerance is needed because 0.05 has no exact binary form.
    EXPECT_NEAR(p->image_alpha, alpha, 1e-9);
    const eng::TextCmd* t = drawn_text(*w_, "REPAIRED");
    ASSERT_NE(t, nullptr);
    EXPECT_NEAR(t->alpha, alpha, 1e-9);
  }
}

TEST_F(PopupTest, KeepsItsPlaceOnTheViewWhileTheViewMoves) {
  battle::raise_popup(*w_, 8);
  // The moves are relative and add up to (0, 0), (120, 40), (60, 240) and (65, 235). Four frames
  // stay well inside the 60 before fading.
  const std::vector<std::pair<double, double>> moves = {{0, 0}, {120, 40}, {-60, 200}, {5, -5}};
  for (const auto& [dx, dy] : moves) {
    move_view(dx, dy);
    w_->run_frame();
    const o_popup* p = w_->first<o_popup>();
    ASSERT_NE(p, nullptr);
    // The popup itself lives in room coordinates, so its position must be worked out again from
    // the view each frame to keep the offset of 392, 430.
    EXPECT_DOUBLE_EQ(p->x, w_->view().x + 392);
    EXPECT_DOUBLE_EQ(p->y, w_->view().y + 430);
    const eng::TextCmd* t = drawn_text(*w_, "ITEM HAS BEEN TAKEN");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x, 230);  // view pixels: the text never slides
    EXPECT_EQ(t->y, 422);
  }
  // Had the view stayed at x 0, the horizontal checks above would prove nothing.
  EXPECT_NE(w_->view().x, 0);  // the view did move
}

TEST_F(PopupTest, RaisingDropsWhileOneIsUpAndReplacingStartsAfresh) {
  o_popup* shown = battle::raise_popup(*w_, 1);
  ASSERT_NE(shown, nullptr);
  for (int i = 0; i < 50; ++i) w_->run_frame();

  // A second message from a caller that tests first is lost, not queued.
  EXPECT_EQ(battle::raise_popup(*w_, 27), nullptr);
  ASSERT_EQ(w_->count<o_popup>(), 1);
  EXPECT_EQ(w_->first<o_popup>()->popmessage, 1);
  // 50 and 30 frames make the full 80, so the dropped call neither restarted nor lengthened the
  // first message's life.
  for (int i = 0; i < 30; ++i) w_->run_frame();
  EXPECT_EQ(w_->count<o_popup>(), 0);
  EXPECT_EQ(drawn_text(*w_, "ONLY 10 SOLDIERS ALLOWED"), nullptr);

  // A replacing caller takes the place of the one shown, with a full life.
  battle::raise_popup(*w_, 2);
  for (int i = 0; i < 70; ++i) w_->run_frame();  // fading by now
  o_popup* fresh = battle::replace_popup(*w_, 10);
  // Counted without running a frame: the old popup must be out of the count as soon as
  // replace_popup returns.
  ASSERT_EQ(w_->count<o_popup>(), 1);
  EXPECT_EQ(w_->first<o_popup>(), fresh);
  // Had the new popup inherited the 70 frames already spent, it would be gone by now. At its own
  // frame 59 it is still opaque.
  for (int i = 0; i < 59; ++i) w_->run_frame();
  EXPECT_EQ(fresh->image_alpha, 1);
  EXPECT_NE(drawn_text(*w_, "RECRUITS CHANGED WEAPONS"), nullptr);

  // Takes effect at once, without a frame in between, which SetUp relies on too.
  battle::remove_popups(*w_);
  EXPECT_EQ(w_->count<o_popup>(), 0);
}

}  // namespace
