// The message box that the game draws where the system shows none: its
// layout, and which button a press or key picks. No display is needed.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/raster.h"
#include "engine/gfx/text.h"
#include "engine/platform/drawn_message_box.h"
#include "engine/platform/letterbox.h"
#include "message_box_data.h"

namespace {

using namespace eng;
using Area = DrawnMessageBox::Area;
using message_box_test::BoxData;
using message_box_test::message_box;
using message_box_test::rating_question;

// Touching edges count as inside, because the comparisons include equality.
bool inside(const Area& inner, const Area& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

TEST(DrawnMessageBox, KeepsTextAndButtonsInsideThePanelAndThePanelInTheView) {
  // 200 characters without a space, so breaking at spaces alone cannot fit it into a line.
  const std::string long_path = "/home/player/" + std::string(180, 'd') + "/colony";
  const BoxData cases[] = {
      message_box("Error 63"),
      rating_question(),
      message_box("The game could not be saved in its data folder " + long_path +
                  " (cannot create a temporary for " + long_path +
                  "/BUG_GARBAGE_DUMP.ini: Not a directory). The last save there is kept as it "
                  "was. You can play on, but from now on this game is not saved."),
  };
  const FontId font = Fonts::find("fnt_Tutorial");
  const Area view{0, 0, kViewWidth, kViewHeight};
  for (const BoxData& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const DrawnMessageBox box(c.data);
    EXPECT_TRUE(inside(box.panel(), view));
    EXPECT_TRUE(inside(box.text_area(), box.panel()));
    EXPECT_GE(box.text_area().bottom - box.text_area().top, text_height(font, "X"));
    // An assertion that stops the test, because the loop below indexes the buttons by the label
    // count.
    ASSERT_EQ(box.buttons().size(), c.labels.size());
    // Holds the panel's left edge first and then the right edge of the button just checked, so
    // each button must start strictly to the right of it.
    double left = box.panel().left;
    for (size_t i = 0; i < c.labels.size(); ++i) {
      const DrawnMessageBox::Button& b = box.buttons()[i];
      EXPECT_EQ(b.label, c.labels[i]) << "left to right in the order given";
      EXPECT_TRUE(inside(b.area, box.panel()));
      EXPECT_GE(b.area.top, box.text_area().bottom) << "below the text";
      EXPECT_GT(b.area.left, left) << "beside, not over, the one before";
      EXPECT_LT(text_width(font, b.label), b.area.right - b.area.left);
      left = b.area.right;
    }
  }
  // A '#' in a message is shown, not taken for a line break.
  const DrawnMessageBox hash(message_box("Colony #1 is on the list").data);
  // Exactly the height of one line; a break at the '#' would make the area taller.
  EXPECT_DOUBLE_EQ(hash.text_area().bottom - hash.text_area().top, text_height(font, "X"));
}

// Where an event lands: on a button (its index), or elsewhere.
constexpr int kOutside = -1;  // beside the panel
// Both markers are negative, which lets event_for take a value of 0 or more as a button index.
constexpr int kOnPanel = -2;  // on the panel, away from every button

// One input event in terms of the box rather than of pixels; event_for turns it into an SDL event.
// Only the fields its kind needs are read: key steps ignore where, and mouse steps ignore finger.
struct Step {
  enum Kind { kDown, kMove, kUp, kRightClick, kFingerDown, kFingerUp, kKeyDown, kKeyUp } kind;
  int where = kOutside;
  SDL_Keycode key = SDLK_UNKNOWN;
  SDL_FingerID finger = 1;
};

Step down(int w) { return {Step::kDown, w}; }
Step move(int w) { return {Step::kMove, w}; }
Step up(int w) { return {Step::kUp, w}; }
Step finger_down(int w, SDL_FingerID f) { return {Step::kFingerDown, w, SDLK_UNKNOWN, f}; }
Step finger_up(int w, SDL_FingerID f) { return {Step::kFingerUp, w, SDLK_UNKNOWN, f}; }
Step key_down(SDL_Keycode k) { return {Step::kKeyDown, kOutside, k}; }
Step key_up(SDL_Keycode k) { return {Step::kKeyUp, kOutside, k}; }

// Builds the SDL event for a step in a window of w by h. The target point is chosen in view
// coordinates: a button's centre, 6 units in from the panel's corner, or (20, 20) for outside. It
// is then mapped to the window by the letterbox. With a left margin of 10 and a scale of 2, view x
// 20 would land at window x 50. The box must undo the same mapping for the hit to count.
SDL_Event event_for(const Step& s, const DrawnMessageBox& box, int w, int h) {
  double vx = 20, vy = 20;
  if (s.where == kOnPanel) {
    vx = box.panel().left + 6, vy = box.panel().top + 6;
  } else if (s.where >= 0) {
    const Area& a = box.buttons()[static_cast<size_t>(s.where)].area;
    vx = (a.left + a.right) / 2, vy = (a.top + a.bottom) / 2;
  }
  const Letterbox lb = Letterbox::fit(w, h);
  const double wx = lb.left + vx * lb.scale, wy = lb.top + vy * lb.scale;
  // Zeroed first, so that fields the step does not set have a known value.
  SDL_Event e{};
  switch (s.kind) {
    case Step::kDown:
    case Step::kUp:
    case Step::kRightClick:
      // Only kDown makes a press. A right click is a single step and is sent as the release of the
      // right button, with no press before it.
      e.type = s.kind == Step::kDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = s.kind == Step::kRightClick ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(wx), e.button.y = static_cast<int>(wy);
      break;
    case Step::kMove:
      e.type = SDL_MOUSEMOTION;
      e.motion.x = static_cast<int>(wx), e.motion.y = static_cast<int>(wy);
      break;
    case Step::kFingerDown:
    case Step::kFingerUp:
      e.type = s.kind == Step::kFingerDown ? SDL_FINGERDOWN : SDL_FINGERUP;
      e.tfinger.fingerId = s.finger;
      // SDL gives touch positions as fractions of the window, unlike the mouse's pixels, hence the
      // division by its size.
      e.tfinger.x = static_cast<float>(wx / w), e.tfinger.y = static_cast<float>(wy / h);
      break;
    case Step::kKeyDown:
    case Step::kKeyUp:
      e.type = s.kind == Step::kKeyDown ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.keysym.sym = s.key;
      break;
  }
  return e;
}

// Plays each case's steps into a new box and checks the answer after every one. An answer is a
// button's value and not its place in the row, and an empty optional means that the box is still
// waiting.
TEST(DrawnMessageBox, AnswersWithTheButtonThatAPressOrKeyPicks) {
  struct Case {
    const char* name;
    bool question;  // else the "OK" message
    std::vector<Step> steps;
    std::optional<int> answer;  // from the last step; no earlier step answers
  };
  // These indices only aim the steps. The answers differ from them: "I Will" at index 0 answers 1,
  // and "Later" at index 1 answers 0.
  constexpr int kIWill = 0, kLater = 1, kOk = 0;  // button indices
  const Case cases[] = {
      {"click I Will", true, {down(kIWill), up(kIWill)}, 1},
      {"click Later", true, {down(kLater), up(kLater)}, 0},
      {"Return", true, {key_down(SDLK_RETURN), key_up(SDLK_RETURN)}, 1},
      {"keypad Enter", true, {key_down(SDLK_KP_ENTER), key_up(SDLK_KP_ENTER)}, 1},
      {"Escape", true, {key_down(SDLK_ESCAPE), key_up(SDLK_ESCAPE)}, 0},
      {"Backspace", true, {key_down(SDLK_BACKSPACE), key_up(SDLK_BACKSPACE)}, 0},
      {"the phone's back key", true, {key_down(SDLK_AC_BACK), key_up(SDLK_AC_BACK)}, 0},
      {"a tap on Later", true, {finger_down(kLater, 3), finger_up(kLater, 3)}, 0},
      {"a second finger waits for the first",
       true,
       {finger_down(kLater, 3), finger_down(kIWill, 4), finger_up(kIWill, 4), finger_up(kLater, 3)},
       0},
      {"moved off and back before lifting",
       true,
       {down(kIWill), move(kOutside), move(kIWill), up(kIWill)},
       1},
      {"down on one button, up on the other", true, {down(kIWill), up(kLater)}, std::nullopt},
      {"down beside the box, up on a button", true, {down(kOutside), up(kIWill)}, std::nullopt},
      {"released on a button, pressed before the box", true, {up(kIWill)}, std::nullopt},
      {"a click on the panel", true, {down(kOnPanel), up(kOnPanel)}, std::nullopt},
      {"the right button", true, {{Step::kRightClick, kIWill}}, std::nullopt},
      {"Return let go, pressed before the box", true, {key_up(SDLK_RETURN)}, std::nullopt},
      {"Escape down, Return up", true, {key_down(SDLK_ESCAPE), key_up(SDLK_RETURN)}, std::nullopt},
      {"Space and Tab",
       true,
       {key_down(SDLK_SPACE), key_up(SDLK_SPACE), key_down(SDLK_TAB), key_up(SDLK_TAB)},
       std::nullopt},
      {"click OK", false, {down(kOk), up(kOk)}, 0},
      {"Return on OK", false, {key_down(SDLK_RETURN), key_up(SDLK_RETURN)}, 0},
      {"Escape on OK", false, {key_down(SDLK_ESCAPE), key_up(SDLK_ESCAPE)}, 0},
      {"Backspace on OK", false, {key_down(SDLK_BACKSPACE), key_up(SDLK_BACKSPACE)}, 0},
      {"a click beside OK", false, {down(kOutside), up(kOutside)}, std::nullopt},
  };
  struct Window {
    int w, h;
  };
  // Made once, outside the loops, so the data outlives every box that is built from it.
  const BoxData question = rating_question(), ok = message_box("null");
  // The aspects are about 1.53, 1.6 and 0.86, so the mapping between window and view is tried with
  // both wide and tall windows.
  for (const Window win : {Window{784, 512}, Window{1280, 800}, Window{600, 700}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " in " << win.w << " x " << win.h);
      // A new box for each case, so that a press or key left down in one case cannot affect the
      // next.
      DrawnMessageBox box(c.question ? question.data : ok.data);
      std::optional<int> answer;
      for (size_t i = 0; i < c.steps.size(); ++i) {
        // Overwritten at each step, so after the loop it holds the last step's answer. The event
        // must be built for the same window size that handle receives.
        answer = box.handle(event_for(c.steps[i], box, win.w, win.h), win.w, win.h);
        if (i + 1 < c.steps.size()) {
          // This tests whether there is an answer, not its value: an optional that holds 0 counts
          // as answered too.
          ASSERT_FALSE(answer) << "answered at step " << i + 1;
        }
      }
      EXPECT_EQ(answer, c.answer);
    }
  }
}

TEST(DrawnMessageBox, DrawsItsTextAndLabelsOverTheDimmedFrame) {
  const BoxData question = rating_question();
  const DrawnMessageBox box(question.data);
  DisplayList frame;
  // A white background makes the dimming measurable: 255 * 0.4 is 102, which the check near the
  // corner expects within 2.
  frame.background = c_white;
  box.draw_over(frame);
  Image img;
  rasterise(frame, 1, img);
  // Reads the first of the four bytes of a pixel; fractions in the coordinates are cut off. In an
  // image 100 wide, (10, 10) is byte (10 * 100 + 10) * 4 = 4040. View coordinates serve directly
  // as pixel coordinates here.
  auto red = [&](double x, double y) {
    return img
        .rgba[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) *
              4];
  };
  // Counts light pixels, staying 3 in from each edge so that a border is not taken for text. The
  // limit of 180 is well above the 102 of the dimmed white frame, so that background showing
  // through is not counted.
  auto bright_pixels = [&](const Area& a) {
    int n = 0;
    for (double y = a.top + 3; y < a.bottom - 3; ++y) {
      for (double x = a.left + 3; x < a.right - 3; ++x) n += red(x, y) > 180;
    }
    return n;
  };
  EXPECT_NEAR(red(10, 10), 255 * 0.4, 2) << "the frame behind is dimmed";
  EXPECT_GT(bright_pixels(box.text_area()), 100);
  for (const DrawnMessageBox::Button& b : box.buttons()) {
    SCOPED_TRACE(b.label);
    EXPECT_GT(bright_pixels(b.area), 20);
  }
}

}  // namespace
