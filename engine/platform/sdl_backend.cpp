#include "engine/platform/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/gfx/fonts.h"
#include "engine/gfx/text.h"
#include "engine/platform/dialog_look.h"
#include "engine/platform/drawn_message_box.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/line_wrap.h"
#include "engine/platform/sdl_keys.h"

namespace eng {
namespace {

constexpr const char* kTitle = "Colony";
// About the width of a phone-sized box in the system's font.
constexpr std::size_t kSystemBoxColumns = 64;
constexpr std::uint32_t kLongPressMs = 600;
constexpr double kLongPressSlop = 12;  // view pixels a long press may wander

// SDL's error text, on one line.
std::string sdl_error() {
  std::string e = SDL_GetError();
  std::replace(e.begin(), e.end(), '\n', ' ');
  return e.empty() ? "unknown error" : e;
}

// Twice the view if the desktop has room, else as large as fits.
void initial_window_size(int& w, int& h) {
  double scale = 2;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    scale = std::min({scale, usable.w * 0.95 / kViewWidth, usable.h * 0.9 / kViewHeight});
    scale = std::max(scale, 0.5);
  }
  w = static_cast<int>(std::lround(kViewWidth * scale));
  h = static_cast<int>(std::lround(kViewHeight * scale));
}

// An OpenGL renderer that Mesa runs on the processor (as under Xvfb) calls
// itself accelerated, yet fills thousands of sprites far slower than our
// own rasteriser draws the frame: such a display counts as having no GPU.
bool gl_without_gpu(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name) return false;
  const std::string name = info.name;
  if (name.rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = get ? get(0x1F01) : nullptr;  // GL_RENDERER
  if (!text) return false;
  const std::string gl = reinterpret_cast<const char*>(text);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"}) {
    if (gl.find(soft) != std::string::npos) return true;
  }
  return false;
}

void drop_last_utf8_char(std::string& s) {
  while (!s.empty()) {
    const auto c = static_cast<unsigned char>(s.back());
    s.pop_back();
    if ((c & 0xC0) != 0x80) break;
  }
}

}  // namespace

SdlBackend::~SdlBackend() { close(); }

void SdlBackend::close() {
  mixer_.close();
  painter_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr, renderer_ = nullptr, window_ = nullptr;
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  video_ = false;
}

bool SdlBackend::open(std::string& error) {
  // A touch is a finger, never also a mouse click (and the mouse no touch).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Without any display to talk to, say so before SDL's own probing adds
  // messages of its own.
  auto unset = [](const char* name) {
    const char* v = SDL_getenv(name);
    return !v || !*v;
  };
  if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
    error = "no display available (DISPLAY and WAYLAND_DISPLAY are unset)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = "no display available: " + sdl_error();
    return false;
  }
  video_ = true;
  // With no display SDL settles for its invisible drivers; only take those
  // when asked for by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && !(wanted && driver == wanted)) {
    error = "no display available (DISPLAY and WAYLAND_DISPLAY are unset or unreachable)";
    close();
    return false;
  }
  int w = 0, h = 0;
  initial_window_size(w, h);
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = "cannot create a window: " + sdl_error();
    close();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ && gl_without_gpu(renderer_)) {
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // Left to itself, SDL may keep the software renderer's window surface in
    // an OpenGL texture, which without a GPU is Mesa on the processor again:
    // measured under Xvfb, 10 to 15 ms a present against about 3 ms for the
    // shared-memory image that this asks for. The environment's own setting
    // of the hint still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error = "cannot create a renderer: " + sdl_error();
    close();
    return false;
  }
  SDL_RendererInfo info{};
  accelerated_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
                 (info.flags & SDL_RENDERER_ACCELERATED) != 0 &&
                 (info.flags & SDL_RENDERER_SOFTWARE) == 0;
  painter_ = std::make_unique<SdlPainter>(renderer_, 1);
  SDL_StopTextInput();  // on until a prompt asks for it
  std::string why;
  if (!mixer_.open(&why)) std::fprintf(stderr, "colony: no sound (%s)\n", why.c_str());
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
  return true;
}

void SdlBackend::window_to_view(double wx, double wy, double& vx, double& vy) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Letterbox box = Letterbox::fit(w, h);
  vx = box.view_x(wx);
  vy = box.view_y(wy);
}

int SdlBackend::touch_slot(std::int64_t id) const {
  for (int i = 0; i < kMaxFingers; ++i) {
    if (touches_[i].active && touches_[i].id == id) return i;
  }
  return -1;
}

void SdlBackend::handle(const SDL_Event& e, Input& input) {
  double vx = 0, vy = 0;
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      window_to_view(e.button.x, e.button.y, vx, vy);
      if (e.button.button == SDL_BUTTON_LEFT && !touches_[0].active) {
        mouse_down_ = down;
        input.set_finger(0, down, vx, vy);
      } else if (e.button.button == SDL_BUTTON_RIGHT && !down) {
        input.secondary_release();
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || touches_[0].active) break;
      window_to_view(e.motion.x, e.motion.y, vx, vy);
      input.move_finger(0, vx, vy);
      break;
    case SDL_FINGERDOWN: {
      int slot = touch_slot(e.tfinger.fingerId);
      for (int i = 0; i < kMaxFingers && slot < 0; ++i) {
        if (!touches_[i].active && !(i == 0 && mouse_down_)) slot = i;
      }
      if (slot < 0) break;  // a third finger: ignored
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      window_to_view(e.tfinger.x * w, e.tfinger.y * h, vx, vy);
      Touch& t = touches_[slot];
      t = Touch{true, e.tfinger.fingerId, e.tfinger.timestamp, vx, vy, true, false};
      input.set_finger(slot, true, vx, vy);
      break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int slot = touch_slot(e.tfinger.fingerId);
      if (slot < 0) break;
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      window_to_view(e.tfinger.x * w, e.tfinger.y * h, vx, vy);
      Touch& t = touches_[slot];
      if (std::hypot(vx - t.start_x, vy - t.start_y) > kLongPressSlop) t.still = false;
      if (e.type == SDL_FINGERUP) {
        input.set_finger(slot, false, vx, vy);
        t.active = false;
      } else {
        input.move_finger(slot, vx, vy);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (is_back_key(e.key.keysym.sym) && !e.key.repeat) {
        back_down_ = e.type == SDL_KEYDOWN;
        input.set_key(kBackKey, back_down_);
      }
      break;
    default:
      break;
  }
}

// A finger held still for a while is the touch screen's right click; it
// counts once, as soon as it is recognised.
void SdlBackend::check_long_presses(Input& input) {
  const std::uint32_t now = SDL_GetTicks();
  for (Touch& t : touches_) {
    if (t.active && t.still && !t.long_press_sent && now - t.down_ms >= kLongPressMs) {
      t.long_press_sent = true;
      input.secondary_release();
    }
  }
}

bool SdlBackend::pump(Input& input) {
  if (!window_) return false;
  if (dialog_shown_) {
    // A modal dialog swallowed whatever was released while it was up.
    dialog_shown_ = false;
    input.clear();
    for (Touch& t : touches_) t.active = false;
    mouse_down_ = back_down_ = false;
  }
  SDL_Event e;
  while (!closed_ && SDL_PollEvent(&e)) handle(e, input);
  check_long_presses(input);
  return !closed_;
}

void SdlBackend::show(const DisplayList& frame) {
  draw(frame);
  SDL_RenderPresent(renderer_);
}

// With a GPU the frame is drawn at the window's size into the letterbox that
// the logical size sets; without one, in software at the view's size into a
// texture that is then scaled to the window.
void SdlBackend::draw(const DisplayList& frame) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
  if (accelerated_) {
    SDL_RenderSetLogicalSize(renderer_, kViewWidth, kViewHeight);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    painter_->set_scale(Letterbox::fit(w, h).scale);
    painter_->draw(frame);
    return;
  }
  // SDL's software renderer fills triangles several times slower than our
  // rasteriser draws the whole frame, so without a GPU the frame is ours.
  rasterise(frame, 1, image_);
  if (!texture_) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                 image_.width, image_.height);
    if (!texture_) {
      std::fprintf(stderr, "colony: cannot make the frame texture: %s\n", sdl_error().c_str());
      return;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  SDL_UpdateTexture(texture_, nullptr, image_.rgba.data(), image_.width * 4);
  copy_to_window();
}

// The frame is opaque, so it is copied without blending, and only the bars
// beside it are painted black: clearing the whole window first would fill
// every pixel twice.
void SdlBackend::copy_to_window() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (!texture_) {
    SDL_RenderClear(renderer_);
    return;
  }
  // Scaled to the letterbox that taps are mapped through, down as well as up:
  // a window smaller than the view must not cut the picture's edges off.
  const Letterbox box = Letterbox::fit(w, h);
  const int dw = std::max(1, static_cast<int>(std::lround(kViewWidth * box.scale)));
  const int dh = std::max(1, static_cast<int>(std::lround(kViewHeight * box.scale)));
  const SDL_Rect dst{(w - dw) / 2, (h - dh) / 2, dw, dh};
  const SDL_Rect bars[] = {{0, 0, w, dst.y},
                           {0, dst.y + dh, w, h - dst.y - dh},
                           {0, dst.y, dst.x, dh},
                           {dst.x + dw, dst.y, w - dst.x - dw, dh}};
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
}

void SdlBackend::present(const DisplayList& frame) {
  if (!renderer_) return;
  last_frame_ = frame;
  show(frame);
}

bool SdlBackend::read_window(Image& out) {
  if (!renderer_) return false;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  draw(last_frame_);  // the back buffer is undefined after a present: draw it again
  SDL_RenderSetLogicalSize(renderer_, 0, 0);  // read the whole window, bars too
  out.width = w, out.height = h;
  out.rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
  const bool ok =
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) == 0;
  SDL_RenderPresent(renderer_);
  return ok;
}

std::string SdlBackend::prompt(std::string_view caption, std::string_view initial) {
  if (!renderer_) return "";
  dialog_shown_ = true;
  const FontId font = std::max(0, Fonts::find("fnt_Tutorial"));
  // The box, in view pixels.
  const double left = 142, top = 166, right = 641, bottom = 345;
  const double field_left = left + 20, field_right = right - 20;
  const double field_top = bottom - 58, field_bottom = bottom - 22;
  const double field_inner = field_right - field_left - 16;

  std::string text(initial);
  bool accepted = false, done = false;
  const std::uint32_t start = SDL_GetTicks();
  SDL_StartTextInput();
  while (!done) {
    SDL_Event e;
    while (!done && SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) {
        closed_ = true;  // the next pump ends the game
        done = true;
      } else if (e.type == SDL_TEXTINPUT) {
        const std::string candidate = text + e.text.text;
        if (text_width(font, literal_text(candidate)) <= field_inner) text = candidate;
      } else if (e.type == SDL_KEYDOWN) {
        const SDL_Keycode k = e.key.keysym.sym;
        if (k == SDLK_BACKSPACE) {
          drop_last_utf8_char(text);
        } else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) {
          accepted = done = true;
        } else if (k == SDLK_ESCAPE || k == SDLK_AC_BACK) {
          done = true;
        }
      }
    }
    DisplayList dl = last_frame_;
    add_dialog_panel(dl, left, top, right, bottom);
    TextCmd cap;
    cap.text = std::string(caption);
    cap.font = font;
    cap.x = (left + right) / 2, cap.y = top + 20;
    cap.halign = HAlign::kCenter;
    cap.width = right - left - 40;
    dl.cmds.push_back(cap);
    dl.cmds.push_back(RectCmd{field_left, field_top, field_right, field_bottom, c_white, 1, false});
    TextCmd typed;
    typed.text = literal_text(text);
    typed.font = font;
    typed.x = field_left + 8, typed.y = (field_top + field_bottom + 1) / 2;
    typed.valign = VAlign::kMiddle;
    typed.colour = c_black;
    dl.cmds.push_back(typed);
    if ((SDL_GetTicks() - start) / 500 % 2 == 0) {
      const double cx = typed.x + text_width(font, typed.text) + 1;
      dl.cmds.push_back(LineCmd{cx, field_top + 7, cx, field_bottom - 7, 1.5, c_black, 1});
    }
    show(dl);
    SDL_Delay(15);
  }
  SDL_StopTextInput();
  show(last_frame_);
  return accepted ? text : "";
}

// SDL's simple message box: one "OK" that Return and Escape both pick.
void SdlBackend::message(std::string_view text) {
  const std::string t(text);
  const SDL_MessageBoxButtonData ok{
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
  show_message_box(t, &ok, 1);
}

bool SdlBackend::ask(std::string_view text, std::string_view yes, std::string_view no) {
  const std::string t(text), y(yes), n(no);
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, y.c_str()},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, n.c_str()},
  };
  return show_message_box(t, buttons, 2) == 1;
}

// The system's box where it has one; else the same box drawn in the window,
// which the game waits for just as long.
int SdlBackend::show_message_box(const std::string& text, const SDL_MessageBoxButtonData* buttons,
                                 int count) {
  dialog_shown_ = true;
  const std::string lines = wrap_lines(text, kSystemBoxColumns);
  SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                         window_,
                         kTitle,
                         lines.c_str(),
                         count,
                         buttons,
                         nullptr};
  int chosen = -1;
  if (system_box_(&box, &chosen) == 0) return chosen;
  box.message = text.c_str();  // ours wraps to its panel
  if (!renderer_) {
    std::fprintf(stderr, "colony: %s\n", text.c_str());
    return -1;
  }
  return draw_message_box(box);
}

int SdlBackend::draw_message_box(const SDL_MessageBoxData& data) {
  DrawnMessageBox box(data);
  std::optional<int> chosen;
  while (!chosen) {
    DisplayList dl = last_frame_;
    box.draw_over(dl);
    show(dl);
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, 100)) continue;  // redrawn now and then, as the window needs
    do {
      if (e.type == SDL_QUIT) {
        closed_ = true;  // the next pump ends the game
        chosen = box.dismissed();
      } else {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        chosen = box.handle(e, w, h);
      }
    } while (!chosen && SDL_PollEvent(&e));
  }
  show(last_frame_);
  return *chosen;
}

void SdlBackend::open_url(std::string_view url) {
  const std::string u(url);
  if (SDL_OpenURL(u.c_str()) != 0) {
    std::fprintf(stderr, "colony: cannot open %s: %s\n", u.c_str(), sdl_error().c_str());
  }
}

}  // namespace eng
