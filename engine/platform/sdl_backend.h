#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <SDL_messagebox.h>

#include "engine/audio/mixer.h"
#include "engine/gfx/raster.h"
#include "engine/platform/backend.h"
#include "engine/platform/sdl_renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace eng {

// The game in a desktop or phone window: SDL2 video, audio and input, frames
// drawn through SDL's accelerated renderer at the window's size, letterboxed
// by the renderer's logical size. Without a GPU the software rasteriser draws
// the frame at the view's own size and SDL scales the picture once. Messages
// and questions are the system's message boxes, drawn over the last frame
// where the system shows none; the text prompt is always drawn.
class SdlBackend : public Backend, public Platform {
 public:
  // Shows a message box as SDL_ShowMessageBox does: 0 once answered, with
  // the button's id in the second argument; negative when it cannot be shown.
  using SystemMessageBox = int (*)(const SDL_MessageBoxData*, int*);

  explicit SdlBackend(SystemMessageBox system_box = SDL_ShowMessageBox) : system_box_(system_box) {}
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Fails when there is no display; a missing sound device only means silence.
  bool open(std::string& error) override;
  bool pump(Input& input) override;
  void present(const DisplayList& frame) override;
  // nullptr when the game runs silent.
  AudioSink* audio_sink() override { return mixer_.is_open() ? &mixer_ : nullptr; }
  Platform& platform() override { return *this; }

  std::string prompt(std::string_view caption, std::string_view initial) override;
  void message(std::string_view text) override;
  bool ask(std::string_view text, std::string_view yes, std::string_view no) override;
  void open_url(std::string_view url) override;

  // The picture that the last present put in the window, read back from the
  // renderer (RGBA, window pixels).
  bool read_window(Image& out);
  SDL_Window* window() const { return window_; }

 private:
  struct Touch {
    bool active = false;
    std::int64_t id = 0;
    std::uint32_t down_ms = 0;
    double start_x = 0, start_y = 0;  // view pixels
    bool still = true;                // has not moved far since it went down
    bool long_press_sent = false;
  };

  void handle(const SDL_Event& e, Input& input);
  void check_long_presses(Input& input);
  int touch_slot(std::int64_t id) const;
  void window_to_view(double wx, double wy, double& vx, double& vy) const;
  void show(const DisplayList& frame);
  void draw(const DisplayList& frame);
  void copy_to_window();
  void close();
  // Returns the id of the button picked.
  int show_message_box(const std::string& text, const SDL_MessageBoxButtonData* buttons, int count);
  int draw_message_box(const SDL_MessageBoxData& data);

  SystemMessageBox system_box_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;  // the view-sized picture without a GPU
  Image image_;
  bool accelerated_ = false;
  std::unique_ptr<SdlPainter> painter_;
  DisplayList last_frame_;
  Mixer mixer_;
  bool video_ = false;
  bool closed_ = false;
  bool mouse_down_ = false;
  bool back_down_ = false;
  bool dialog_shown_ = false;  // a modal dialog may have eaten button releases
  std::array<Touch, kMaxFingers> touches_{};
};

}  // namespace eng
