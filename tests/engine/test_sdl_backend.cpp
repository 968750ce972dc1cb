// The SDL window backend: letterboxing, and a real window under X (Xvfb when
// no display is set: the test then runs itself again through xvfb-run).

#include <gtest/gtest.h>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/platform/drawn_message_box.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/sdl_backend.h"
#include "message_box_data.h"
#include "tap_sequences.h"

// POSIX leaves the declaration of environ to the program; it is read below to build the child's
// environment.
extern char** environ;

namespace {

using namespace eng;

TEST(Letterbox, FitsTheViewCentredWithItsAspectKept) {
  struct Case {
    int w, h;
    double scale, left, top;
  };
  // The view is 784 x 512, the scale is the smaller of the two ratios, and the rest is split
  // evenly. A width of 2000 leaves (2000 - 784) / 2 = 608 on each side. For 1000 x 1000 the width
  // decides: the picture is about 653 high, with about 173.5 above it.
  const Case cases[] = {
      {784, 512, 1, 0, 0},
      {1568, 1024, 2, 0, 0},
      {2000, 512, 1, 608, 0},  // wide: bars left and right
      {784, 1000, 1, 0, 244},  // tall: bars above and below
      {1000, 1000, 1000.0 / 784, 0, (1000 - 512 * 1000.0 / 784) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const Letterbox b = Letterbox::fit(c.w, c.h);
    EXPECT_DOUBLE_EQ(b.scale, c.scale);
    EXPECT_DOUBLE_EQ(b.left, c.left);
    EXPECT_DOUBLE_EQ(b.top, c.top);
    // The middle of any window maps to the middle of the view, and the checks below pin the
    // picture's edges to the view's edges.
    EXPECT_DOUBLE_EQ(b.view_x(c.w / 2.0), 392);
    EXPECT_DOUBLE_EQ(b.view_y(c.h / 2.0), 256);
    EXPECT_DOUBLE_EQ(b.view_x(b.left), 0);
    EXPECT_DOUBLE_EQ(b.view_y(b.top + 512 * b.scale), 512);
  }
  // A scale of 0 would make the mapping back to view coordinates divide by zero.
  EXPECT_DOUBLE_EQ(Letterbox::fit(0, 0).scale, 1);  // a minimised window
}

// Tries each directory of PATH in turn for an executable file of that name.
bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs = path;
  size_t start = 0;
  while (start <= dirs.size()) {
    // With no further colon, find gives npos, and the minimum turns that into the end of the
    // string. For "/a:/b" the entries start at 0 and 3; then start becomes 6, past the length of
    // 5, and the loop ends.
    const size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string file = dirs.substr(start, end - start) + "/" + program;
    if (access(file.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Runs just the current test in this same binary under `xvfb-run -a`, with
// the dummy sound driver; returns its exit status.
int rerun_under_xvfb() {
  // There is a current test only while one is running, so this must be called from a test's own
  // thread of control.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter =
      std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
  std::vector<char> self(4096, 0);
  // readlink does not add a terminating zero. The buffer starts as zeros and its last byte is held
  // back, so the path is always terminated.
  const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
  if (n <= 0) return -1;
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    // Drops an inherited setting, 16 characters being the name with its equals sign, so that the
    // child sees just the dummy driver added below.
    if (std::strncmp(*e, "SDL_AUDIODRIVER=", 16) != 0) env.emplace_back(*e);
  }
  env.emplace_back("SDL_AUDIODRIVER=dummy");
  std::vector<char*> envp;
  // These pointers reach into the strings of env, so env must not change between here and the
  // spawn.
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // Tests run in parallel: start each search for a free display number at a
  // different place, so that two servers rarely race for the same one.
  std::string xvfb = "xvfb-run", auto_num = "-a", from = "-n",
              first = std::to_string(100 + getpid() % 800);
  // Process 1937 starts its search at display 100 + 1937 % 800 = 437 and runs "xvfb-run -a -n
  // 437", then this binary with the filter. The final null ends the list.
  char* argv[] = {xvfb.data(),  auto_num.data(), from.data(),
                  first.data(), self.data(),     const_cast<char*>(filter.c_str()),
                  nullptr};
  pid_t pid = 0;
  // posix_spawnp looks the program up in PATH and returns an error number directly, so anything
  // but 0 is a failure.
  if (posix_spawnp(&pid, "xvfb-run", nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A child killed by a signal has no exit status; -1 makes the caller's comparison with 0 fail.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An empty DISPLAY counts as none. Under xvfb-run it is set, so the rerun goes on to open a window
// instead of starting yet another copy.
bool have_display() {
  const char* d = std::getenv("DISPLAY");
  return d && *d;
}

// Under no display: run again inside Xvfb, or skip when that is not there.
#define RUN_IN_A_WINDOW_OR_SKIP()                                                          \
  if (!have_display()) {                                                                   \
    if (!on_path("xvfb-run")) GTEST_SKIP() << "no display, and xvfb-run is not installed"; \
    EXPECT_EQ(rerun_under_xvfb(), 0) << "the test failed inside xvfb-run";                 \
    return;                                                                                \
  }                                                                                        \
  setenv("SDL_AUDIODRIVER", "dummy", 0)

struct Count {
  long red = 0, white = 0, background = 0;
};

// Sorts pixels into the three colours that the test frames use. Red and white have slack for
// smoothing and scaling, but the background must be exactly (20, 30, 60). Blended edge pixels may
// fall into no group.
Count count(const Image& img) {
  Count c;
  for (size_t i = 0; i + 3 < img.rgba.size(); i += 4) {
    const int r = img.rgba[i], g = img.rgba[i + 1], b = img.rgba[i + 2];
    c.red += r > 200 && g < 40 && b < 40;
    c.white += r > 200 && g > 200 && b > 200;
    c.background += r == 20 && g == 30 && b == 60;
  }
  return c;
}

// Takes a copy because SDL_PushEvent wants a pointer it may write through. A failed ASSERT here
// leaves this helper but not the calling test, which still records the failure.
void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

// SDL_Event is a union, and motion and button events keep their coordinates in different members,
// so the type decides which one is filled.
SDL_Event mouse(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.button = button, e.button.x = x, e.button.y = y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  return e;
}

// Touch positions are fractions of the window from 0 to 1, unlike the mouse's window coordinates.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x, e.tfinger.y = y;
  e.tfinger.timestamp = SDL_GetTicks();
  return e;
}

SDL_Event key(Uint32 type, SDL_Keycode k) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = k;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

TEST(SdlBackend, ShowsFramesAndTurnsEventsIntoInput) {
  RUN_IN_A_WINDOW_OR_SKIP();
  SdlBackend backend;
  std::string error;
  ASSERT_TRUE(backend.open(error)) << error;
  EXPECT_NE(backend.audio_sink(), nullptr);  // the dummy driver counts as a device

  DisplayList frame;
  frame.background = make_colour_rgb(20, 30, 60);
  // Both corners are included, so the rectangle is 184 x 112 view pixels, the size used in the
  // count below.
  frame.cmds.push_back(RectCmd{300, 200, 483, 311, c_red, 1, false});
  TextCmd t;
  t.text = "Colony";
  t.font = Fonts::find("fnt_mainmenu");
  t.x = 392, t.y = 100;
  t.halign = HAlign::kCenter;
  frame.cmds.push_back(t);
  Input input;
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(backend.pump(input));
    backend.present(frame);
  }

  Image shot;
  ASSERT_TRUE(backend.read_window(shot));
  ASSERT_GT(shot.width, 0);
  const Letterbox box = Letterbox::fit(shot.width, shot.height);
  const Count c = count(shot);
  const double area = box.scale * box.scale;
  // An area grows with the square of the scale. At scale 1 this expects 20608 red pixels, give or
  // take 5 percent.
  EXPECT_NEAR(c.red, 184 * 112 * area, 184 * 112 * area * 0.05);
  EXPECT_GT(c.white, 50);  // the title
  EXPECT_GT(c.background, shot.width * shot.height / 2);
  // Finds the window pixel that shows a view position and returns its red byte.
  auto pixel_red = [&](double vx, double vy) {
    const int x = static_cast<int>(box.left + vx * box.scale);
    const int y = static_cast<int>(box.top + vy * box.scale);
    return shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
  };
  EXPECT_GT(pixel_red(390, 255), 200);
  // Ten view pixels left of the rectangle, where the background's red value of 20 must show.
  EXPECT_EQ(pixel_red(290, 255), 20);

  // Mouse and keys, in window coordinates (the window's size is in points).
  int ww = 0, wh = 0;
  SDL_GetWindowSize(backend.window(), &ww, &wh);
  const Letterbox wbox = Letterbox::fit(ww, wh);
  const int mx = static_cast<int>(wbox.left + 100 * wbox.scale);
  const int my = static_cast<int>(wbox.top + 50 * wbox.scale);
  push(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, mx, my));
  push(key(SDL_KEYDOWN, SDLK_ESCAPE));
  ASSERT_TRUE(backend.pump(input));
  // Events take two steps: pump() moves them from SDL's queue into the input, and begin_frame()
  // makes them visible to the queries below.
  input.begin_frame(0, 0);
  EXPECT_TRUE(input.finger(0).pressed);
  EXPECT_NEAR(input.finger(0).view_x, 100, 1);
  EXPECT_NEAR(input.finger(0).view_y, 50, 1);
  EXPECT_TRUE(input.key_pressed(kBackKey));
  push(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, mx, my));
  // Releasing the right button is expected to appear as a secondary release, next to the left
  // button's normal release on finger 0.
  push(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, mx, my));
  push(key(SDL_KEYUP, SDLK_ESCAPE));
  ASSERT_TRUE(backend.pump(input));
  input.begin_frame(0, 0);
  EXPECT_TRUE(input.finger(0).released);
  EXPECT_TRUE(input.secondary_released());
  EXPECT_TRUE(input.key_released(kBackKey));

  // Two touches take fingers 0 and 1; a third finds no slot.
  push(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
  push(finger(SDL_FINGERDOWN, 9, 0.75f, 0.5f));
  push(finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
  ASSERT_TRUE(backend.pump(input));
  input.begin_frame(0, 0);
  EXPECT_TRUE(input.finger(0).pressed);
  EXPECT_TRUE(input.finger(1).pressed);
  // A fraction of 0.25 is a quarter of the window's width, which the letterbox then turns into a
  // view position.
  EXPECT_NEAR(input.finger(0).view_x, wbox.view_x(0.25 * ww), 1);
  EXPECT_NEAR(input.finger(1).view_x, wbox.view_x(0.75 * ww), 1);
  // Touching with two fingers must not count as a secondary action by itself.
  EXPECT_FALSE(input.secondary_released());
  // Finger 1 moves away and lifts; finger 0 stays still long enough to count
  // as a long press.
  push(finger(SDL_FINGERMOTION, 9, 0.9f, 0.5f));
  push(finger(SDL_FINGERUP, 9, 0.9f, 0.5f));
  // The wait comes before the pump, so that finger 0 has been down long enough by the time pump()
  // looks at it.
  SDL_Delay(700);
  ASSERT_TRUE(backend.pump(input));
  input.begin_frame(0, 0);
  EXPECT_TRUE(input.finger(0).down);
  EXPECT_TRUE(input.finger(1).released);
  EXPECT_NEAR(input.finger(1).view_x, wbox.view_x(0.9 * ww), 1);
  // The long press reports its secondary release while the finger is still down.
  EXPECT_TRUE(input.secondary_released());
  ASSERT_TRUE(backend.pump(input));
  input.begin_frame(0, 0);
  EXPECT_FALSE(input.secondary_released());  // once per press
  push(finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  ASSERT_TRUE(backend.pump(input));
  input.begin_frame(0, 0);
  EXPECT_TRUE(input.finger(0).released);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(backend.pump(input));
  // The answer stays false although no second quit event was sent: closing is remembered.
  EXPECT_FALSE(backend.pump(input));
}

// Smaller than the view, wider or taller than its shape: the picture always
// fills the letterbox that taps are mapped through, with black bars beside it.
TEST(SdlBackend, TheFrameFillsTheLetterboxAtEveryWindowSize) {
  RUN_IN_A_WINDOW_OR_SKIP();
  SdlBackend backend;
  std::string error;
  ASSERT_TRUE(backend.open(error)) << error;
  DisplayList frame;
  frame.background = make_colour_rgb(20, 30, 60);
  frame.cmds.push_back(RectCmd{300, 200, 483, 311, c_red, 1, false});
  Input input;
  struct Size {
    int w, h;
  };
  // The three sizes give bars above and below (scale about 0.64), bars at the sides (0.9375, about
  // 182 wide), and tall bars above and below (about 0.82, 241 high).
  for (const Size size : {Size{500, 400}, Size{1100, 480}, Size{640, 900}}) {
    SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
    SDL_SetWindowSize(backend.window(), size.w, size.h);
    Image shot;
    // The window system applies a new size in its own time, so each round pumps, draws and reads
    // back until the picture has the wanted size. After 60 rounds the checks below report the
    // failure.
    for (int i = 0; i < 60 && !(shot.width == size.w && shot.height == size.h); ++i) {
      ASSERT_TRUE(backend.pump(input));
      backend.present(frame);
      SDL_Delay(5);
      ASSERT_TRUE(backend.read_window(shot));
    }
    ASSERT_EQ(shot.width, size.w) << "the window was not resized";
    ASSERT_EQ(shot.height, size.h);
    const Letterbox box = Letterbox::fit(shot.width, shot.height);
    const double area = box.scale * box.scale;
    EXPECT_NEAR(count(shot).red, 184 * 112 * area, 184 * 112 * area * 0.06);
    // The background is the view without the rectangle, 401408 - 20608 = 380800 view pixels, with
    // a slack of 3 percent of the whole view.
    EXPECT_NEAR(count(shot).background, (784 * 512 - 184 * 112) * area, 784 * 512 * area * 0.03);
    auto pixel = [&](int x, int y) {
      const size_t at =
          (static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)) * 4;
      // Packs the three colour bytes into one number, so the background (20, 30, 60) reads as
      // 0x141e3c and a black bar as 0.
      return (shot.rgba[at] << 16) | (shot.rgba[at + 1] << 8) | shot.rgba[at + 2];
    };
    const int x0 = static_cast<int>(box.left), y0 = static_cast<int>(box.top);
    // Probes the middle of each bar. With 1100 x 480, x0 is 182, so columns 91 and 1008 are read.
    // A bar of one pixel or none is not probed.
    if (x0 > 1) {
      EXPECT_EQ(pixel(x0 / 2, shot.height / 2), 0) << "the left bar";
      EXPECT_EQ(pixel(shot.width - 1 - x0 / 2, shot.height / 2), 0) << "the right bar";
    }
    if (y0 > 1) {
      EXPECT_EQ(pixel(shot.width / 2, y0 / 2), 0) << "the top bar";
      EXPECT_EQ(pixel(shot.width / 2, shot.height - 1 - y0 / 2), 0) << "the bottom bar";
    }
    // The view's corners are in the picture, none cut off.
    EXPECT_EQ(pixel(x0 + 2, y0 + 2), 0x141e3c);
    // Two pixels in from the corner, clear of rounding at the picture's edge.
    EXPECT_EQ(pixel(shot.width - 1 - x0 - 2, shot.height - 1 - y0 - 2), 0x141e3c);
  }
}

// Feeds the changes of a tap sequence in as window events: finger 0 as the
// mouse, or every finger as a touch (each touch a new contact, as on a real
// screen).
class EventFeeder {
 public:
  // The window size is read once here, so the window must keep its size for as long as the feeder
  // is used. The key to send as the back key is the caller's choice.
  EventFeeder(SDL_Window* window, bool touch, SDL_Keycode back) : touch_(touch), back_(back) {
    SDL_GetWindowSize(window, &w_, &h_);
    box_ = Letterbox::fit(w_, h_);
  }

  void feed(const tap_test::Change& c) {
    using tap_test::What;
    // From view to window coordinates, the reverse of what the backend does with the event.
    const double wx = box_.left + c.x * box_.scale, wy = box_.top + c.y * box_.scale;
    switch (c.what) {
      case What::kBackDown:
      case What::kBackUp:
        // The back key has no finger or position, so it returns before any of that is used.
        push(key(c.what == What::kBackDown ? SDL_KEYDOWN : SDL_KEYUP, back_));
        return;
      case What::kDown:
        held_[c.finger] = true;
        // Each touch down takes a new id, and the moves and the lift of that finger reuse it,
        // which is how the backend can follow one contact.
        if (touch_) id_[c.finger] = next_id_++;
        break;
      case What::kUp:
        held_[c.finger] = false;
        break;
      case What::kMove:
        break;
    }
    if (touch_) {
      const Uint32 type = c.what == What::kDown ? SDL_FINGERDOWN
                          : c.what == What::kUp ? SDL_FINGERUP
                                                : SDL_FINGERMOTION;
      // SDL wants touch positions as fractions, so the window coordinates are divided by the
      // window's size.
      push(finger(type, id_[c.finger], static_cast<float>(wx / w_), static_cast<float>(wy / h_)));
    } else {
      ASSERT_EQ(c.finger, 0) << "the mouse is finger 0 only";
      const Uint32 type = c.what == What::kDown ? SDL_MOUSEBUTTONDOWN
                          : c.what == What::kUp ? SDL_MOUSEBUTTONUP
                                                : SDL_MOUSEMOTION;
      // Rounds to the nearest window coordinate, since mouse events carry whole numbers. The tests
      // allow for the loss with a tolerance of 1.
      push(mouse(type, SDL_BUTTON_LEFT, static_cast<int>(std::lround(wx)),
                 static_cast<int>(std::lround(wy))));
    }
  }
  // Lets go of whatever is still held, so that the next sequence starts clean.
  void let_go() {
    for (int f = 0; f < kMaxFingers; ++f) {
      // Goes through feed(), which also clears held_, so a second call would lift nothing more.
      if (held_[f]) feed(tap_test::up(f, 0, 0));
    }
    // Sent whether or not the key is down. The caller still has to pump, or these releases would
    // turn up in the next sequence.
    push(key(SDL_KEYUP, back_));
  }

 private:
  bool touch_;
  SDL_Keycode back_;
  int w_ = 0, h_ = 0;
  Letterbox box_;
  bool held_[kMaxFingers] = {};
  SDL_FingerID id_[kMaxFingers] = {};
  SDL_FingerID next_id_ = 100;
};

// Looks at both the changes that set a sequence up and those under test, as the mouse can play
// neither for a second finger.
bool uses_finger_1(const tap_test::Sequence& s) {
  for (const auto* list : {&s.before, &s.changes}) {
    for (const tap_test::Change& c : *list) {
      if (c.finger == 1) return true;
    }
  }
  return false;
}

TEST(SdlBackend, EveryClickTapAndKeyBetweenTwoFramesIsSeen) {
  RUN_IN_A_WINDOW_OR_SKIP();
  SdlBackend backend;
  std::string error;
  ASSERT_TRUE(backend.open(error)) << error;
  backend.present(DisplayList{});
  for (const bool touch : {false, true}) {
    for (const tap_test::Sequence& s : tap_test::sequences()) {
      // The mouse stands for one finger, so sequences with a second one run as touches alone.
      if (!touch && uses_finger_1(s)) continue;
      SCOPED_TRACE(std::string(touch ? "touch: " : "mouse: ") + s.name);
      // The two rounds send different keys, so both Backspace and Escape are checked as the back
      // key.
      EventFeeder feeder(backend.window(), touch, touch ? SDLK_BACKSPACE : SDLK_ESCAPE);
      Input input;
      for (const tap_test::Change& c : s.before) feeder.feed(c);
      ASSERT_TRUE(backend.pump(input));
      input.begin_frame(0, 0);
      // All changes are queued before the next pump, as if they had happened between two frames.
      for (const tap_test::Change& c : s.changes) feeder.feed(c);
      // One pump and one begin_frame for each expected frame. Changes that do not fit into one
      // frame must come out in the following ones, in order and with none lost.
      for (size_t f = 0; f < s.frames.size(); ++f) {
        ASSERT_TRUE(backend.pump(input));
        input.begin_frame(0, 0);
        EXPECT_EQ(tap_test::seen(input), s.frames[f]) << "frame " << f + 1;
        if (f == 0) {
          EXPECT_NEAR(input.finger(0).view_x, s.x0, 1);
          EXPECT_NEAR(input.finger(0).view_y, s.y0, 1);
        }
      }
      // The input is new for each sequence but the backend is not, so what it still holds has to
      // be released and pumped out.
      feeder.let_go();
      ASSERT_TRUE(backend.pump(input));
    }
  }

  // Two right clicks between frames: two secondary releases, one a frame,
  // alongside a left click.
  Input input;
  push(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
  push(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10));
  push(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
  push(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10));
  push(mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
  push(mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10));
  // Frame one should show the first right release and the left press, frame two the second right
  // release and the left release, and frame three nothing more.
  ASSERT_TRUE(backend.pump(input));
  input.begin_frame(0, 0);
  EXPECT_TRUE(input.secondary_released());
  EXPECT_TRUE(input.finger(0).pressed);
  ASSERT_TRUE(backend.pump(input));
  input.begin_frame(0, 0);
  EXPECT_TRUE(input.secondary_released());
  EXPECT_TRUE(input.finger(0).released);
  ASSERT_TRUE(backend.pump(input));
  input.begin_frame(0, 0);
  EXPECT_FALSE(input.secondary_released());
}

// Types into the prompt from another thread once it is listening.
std::thread type_when_prompted(std::vector<SDL_Event> events) {
  // The prompt blocks the test thread, so the events have to come from another one. They are
  // captured by value because the parameter is gone once this function returns.
  return std::thread([events] {
    // Text input becomes active when the prompt is up. The wait gives up after about 5 seconds, so
    // a prompt that never opens cannot hold this thread for ever.
    for (int i = 0; i < 1000 && !SDL_IsTextInputActive(); ++i) SDL_Delay(5);
    SDL_Delay(50);
    for (SDL_Event e : events) SDL_PushEvent(&e);
  });
}

SDL_Event text(const char* s) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // Copies at most one byte less than the array holds; the event starts as zeros, so the text is
  // always terminated.
  std::strncpy(e.text.text, s, sizeof e.text.text - 1);
  return e;
}

TEST(SdlBackend, PromptEditsAcceptsAndCancels) {
  RUN_IN_A_WINDOW_OR_SKIP();
  SdlBackend backend;
  std::string error;
  ASSERT_TRUE(backend.open(error)) << error;
  DisplayList frame;
  frame.background = c_grey;
  backend.present(frame);

  std::thread typist = type_when_prompted(
      {text("Bo"), text("b#1"), key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYDOWN, SDLK_RETURN)});
  // "Bo" and "b#1" make "Bob#1", Backspace takes the 1 away, and Return accepts. The hash is kept
  // as typed.
  EXPECT_EQ(backend.platform().prompt("Your name?", ""), "Bob#");
  // Must come before typist is assigned again: assigning to a thread that is still joinable ends
  // the program.
  typist.join();

  typist = type_when_prompted({text("x"), key(SDL_KEYDOWN, SDLK_ESCAPE)});
  // Cancelling returns an empty string, not the initial text.
  EXPECT_EQ(backend.platform().prompt("Your name?", "Ann"), "");
  typist.join();

  // The initial text is there to edit.
  typist = type_when_prompted({key(SDL_KEYDOWN, SDLK_BACKSPACE), text("é"),
                               key(SDL_KEYDOWN, SDLK_BACKSPACE), key(SDL_KEYDOWN, SDLK_RETURN)});
  // "Ann" becomes "An", then gains an accented letter of two bytes. The second Backspace has to
  // remove both bytes, or a broken character would be left.
  EXPECT_EQ(backend.platform().prompt("Your name?", "Ann"), "An");
  typist.join();

  Input input;
  // Stands for a key that went down before the dialog and whose release the game never saw.
  input.set_key(kBackKey, true);
  ASSERT_TRUE(backend.pump(input));
  input.begin_frame(0, 0);
  EXPECT_FALSE(input.key(kBackKey));  // whatever the dialog swallowed is let go
}

// The system's message box failing as it does on a display without a
// desktop's message system.
std::atomic<int> system_box_calls{0};
// Takes the place of SDL's message box function. SDL_SetError returns -1, which is how the real
// one reports failure.
int no_system_box(const SDL_MessageBoxData*, int*) {
  ++system_box_calls;
  return SDL_SetError("No message system available");
}

// Once the system's box has failed for the `call`th time, answers the box
// that the game draws instead; sets `sent` when all is sent.
std::thread answer_after_failure(int call, std::vector<SDL_Event> events, std::atomic<bool>& sent) {
  // The flag is captured by reference, so it must outlive the thread, and the caller joins before
  // it goes out of scope. The events are a copy.
  return std::thread([call, events, &sent] {
    // Waits for the counter to reach the given call, for about 5 seconds at most, so that the
    // answer is not sent while the system's box is still being tried.
    for (int i = 0; i < 1000 && system_box_calls < call; ++i) SDL_Delay(5);
    SDL_Delay(50);
    for (SDL_Event e : events) SDL_PushEvent(&e);
    sent = true;
  });
}

TEST(SdlBackend, WithoutASystemMessageBoxTheGameDrawsItsOwnAndWaitsForTheAnswer) {
  RUN_IN_A_WINDOW_OR_SKIP();
  SdlBackend backend(no_system_box);
  std::string error;
  ASSERT_TRUE(backend.open(error)) << error;
  DisplayList frame;
  frame.background = c_grey;
  backend.present(frame);

  int ww = 0, wh = 0;
  SDL_GetWindowSize(backend.window(), &ww, &wh);
  const Letterbox lb = Letterbox::fit(ww, wh);
  using message_box_test::BoxData;
  const BoxData question = message_box_test::rating_question();
  const BoxData ok = message_box_test::message_box("null");
  // Laid out here from the same texts, so that the clicks below can be aimed at the real button
  // areas instead of fixed positions.
  const DrawnMessageBox question_box(question.data), ok_box(ok.data);
  // A left click at a view position, or on a button's middle.
  auto click = [&](double vx, double vy) {
    const int x = static_cast<int>(lb.left + vx * lb.scale);
    const int y = static_cast<int>(lb.top + vy * lb.scale);
    return std::vector<SDL_Event>{mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y),
                                  mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y)};
  };
  auto click_on = [&](const DrawnMessageBox& box, int button) {
    const DrawnMessageBox::Area& a = box.buttons()[static_cast<size_t>(button)].area;
    return click((a.left + a.right) / 2, (a.top + a.bottom) / 2);
  };
  // Joins two event lists in order; the first is taken by value and extended.
  auto then = [](std::vector<SDL_Event> a, const std::vector<SDL_Event>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  auto keys = [](SDL_Keycode k) {
    return std::vector<SDL_Event>{key(SDL_KEYDOWN, k), key(SDL_KEYUP, k)};
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;

  struct Case {
    const char* name;
    bool question;
    std::vector<SDL_Event> events;
    bool yes;
  };
  const DrawnMessageBox::Area& panel = question_box.panel();
  // The closed window must stay the last case: after a quit, pump() keeps returning false, and a
  // case behind it would fail its check that the window is open.
  const Case cases[] = {
      {"clicks beside the box and on its panel, then I Will", true,
       then(then(click(20, 20), click(panel.left + 5, panel.top + 5)), click_on(question_box, 0)),
       true},
      {"Later", true, click_on(question_box, 1), false},
      {"Return", true, keys(SDLK_RETURN), true},
      {"Escape", true, keys(SDLK_ESCAPE), false},
      {"a click beside the message, then OK", false, then(click(20, 20), click_on(ok_box, 0)),
       false},
      {"Backspace on the message", false, keys(SDLK_BACKSPACE), false},
      {"the window closed under the question", true, {quit}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int calls = system_box_calls;
    std::atomic<bool> sent = false;
    // Started before the question, because ask() and message() block this thread until the events
    // arrive.
    std::thread player = answer_after_failure(calls + 1, c.events, sent);
    bool yes = false;
    if (c.question) {
      yes = backend.platform().ask(question.text, question.labels[0], question.labels[1]);
    } else {
      backend.platform().message(ok.text);
    }
    // Read before the join, since the flag is always set afterwards. It is false if the call
    // returned without waiting for the events.
    const bool waited = sent;
    player.join();
    // The system's box is tried exactly once for each question, even though it failed before.
    EXPECT_EQ(system_box_calls, calls + 1);
    EXPECT_TRUE(waited) << "returned before it was answered";
    EXPECT_EQ(yes, c.yes);
    // Nothing that answered the box reaches the game behind it.
    Input input;
    const bool open = backend.pump(input);
    input.begin_frame(0, 0);
    EXPECT_FALSE(input.finger(0).pressed || input.finger(0).released);
    EXPECT_FALSE(input.key_pressed(kBackKey));
    if (c.events[0].type == SDL_QUIT) {
      EXPECT_FALSE(open) << "the game ends once the window is closed";
    } else {
      ASSERT_TRUE(open);
    }
  }
}

TEST(SdlBackend, OpenFailsInOneLineWithoutADisplay) {
  // With any of these set, opening might succeed, and the failure under test would not occur.
  if (have_display() || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER")) {
    GTEST_SKIP() << "a display may be reachable";
  }
  SdlBackend backend;
  std::string error;
  EXPECT_FALSE(backend.open(error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(error.find('\n'), std::string::npos);
  Input input;
  // A backend that failed to open acts like a closed window, so a game loop built on pump() ends
  // at once.
  EXPECT_FALSE(backend.pump(input));
  backend.present(DisplayList{});  // harmless
}

// SDL's box on X11 never wraps: a long message is given it in lines.
std::string system_box_text;
int recording_system_box(const SDL_MessageBoxData* data, int* chosen) {
  // Copied into a string, because the message belongs to the caller and may be gone after the
  // call.
  system_box_text = data->message;
  *chosen = data->buttons[0].buttonid;
  // Zero reports success with the first button chosen, so the backend has no reason to draw its
  // own box.
  return 0;
}

TEST(SdlBackend, TheSystemBoxIsGivenALongMessageInLinesThatFitIt) {
  // Never opened, so this test needs no display: the message goes straight to the function passed
  // in.
  SdlBackend backend(recording_system_box);
  const std::string text(
      "The game cannot use its data folder /tmp/colony-data/a/file: it is a file, not a "
      "folder. Nothing there is changed. You can play, but this game is not saved.");
  backend.platform().message(text);
  ASSERT_FALSE(system_box_text.empty());
  size_t longest = 0, start = 0;
  // Measures each line that ends in a line break. For "ab\ncde" the loop finds 2 and moves start
  // to 3.
  for (size_t end; (end = system_box_text.find('\n', start)) != std::string::npos;
       start = end + 1) {
    longest = std::max(longest, end - start);
  }
  // The last line has no line break after it, so the loop misses it: in the same example it adds
  // the 3 of "cde".
  longest = std::max(longest, system_box_text.size() - start);
  EXPECT_LE(longest, 64u) << system_box_text;
  // The message is far longer than 64 characters, so at least one break must have been put in.
  EXPECT_GT(std::count(system_box_text.begin(), system_box_text.end(), '\n'), 0);
}

}  // namespace
