#pragma once

#include <SDL_events.h>
#include <SDL_messagebox.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/types.h"
#include "engine/gfx/display_list.h"

namespace eng {

// The message box that the game draws in its own window where the system
// shows none: the text above the box's buttons, over the last frame. It
// answers as the system's box does: a button picks itself when a press goes
// down and comes up on it, Return picks the return-key default, Escape or
// the back key the escape-key default. A press or key that began before the
// box was up answers nothing.
class DrawnMessageBox {
 public:
  using Area = Box;
  struct Button {
    std::string label;
    int id = 0;
    bool return_default = false, escape_default = false;
    Area area;  // view pixels
  };

  explicit DrawnMessageBox(const SDL_MessageBoxData& data);

  // The id of the button that this event picks, once one is picked.
  // Positions are mapped from a window of the given size in points.
  std::optional<int> handle(const SDL_Event& e, int window_w, int window_h);
  // What a box closed with the window answers: its escape-key default, else
  // -1, as SDL's own box does.
  int dismissed() const;
  void draw_over(DisplayList& frame) const;

  const Area& panel() const { return panel_; }
  const Area& text_area() const { return text_area_; }
  const std::vector<Button>& buttons() const { return buttons_; }

 private:
  struct Press {
    bool active = false;
    bool mouse = false;
    SDL_FingerID finger = 0;
    int button = -1;  // the index of the button it went down on, or -1
  };

  int button_at(double x, double y) const;
  void press_down(bool mouse, SDL_FingerID finger, double x, double y);
  void press_moved(double x, double y);
  std::optional<int> press_up(double x, double y);
  std::optional<int> key_up(SDL_Keycode key);

  std::string text_;  // as drawn: '#' kept literal
  FontId font_ = 0;
  Area panel_, text_area_;
  std::vector<Button> buttons_;
  Press press_;
  bool pressed_look_ = false;  // the pressed button, with the pointer still on it
  SDL_Keycode key_down_ = SDLK_UNKNOWN;
};

}  // namespace eng
