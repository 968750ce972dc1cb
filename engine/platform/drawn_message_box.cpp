/*
 * Lays out a message box once, turns SDL events into the id of the picked button, and draws the
 * box on top of a frame. The constructor measures the text and labels and fixes the rectangles in
 * view pixels; hit testing and drawing both read those rectangles, so a button is pressed where it
 * is seen. handle() maps window positions into the view and passes them to the press and key
 * helpers. Pointer and key state are kept apart, and each needs a down and its matching up before
 * an id comes back.
 */
#include "engine/platform/drawn_message_box.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/text.h"
#include "engine/platform/dialog_look.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/sdl_keys.h"

namespace eng {
namespace {

// View pixels.
constexpr double kPadding = 24;
constexpr double kTextToButtons = 20;
constexpr double kMaxTextWidth = 520;
constexpr double kMinInnerWidth = 240;
constexpr double kButtonHeight = 34;
constexpr double kButtonMinWidth = 96;
constexpr double kLabelMargin = 20;
constexpr double kButtonGap = 16;
constexpr double kViewMargin = 8;

const Colour kButtonFill = make_colour_rgb(58, 64, 76);
const Colour kButtonPushed = make_colour_rgb(96, 106, 124);
const Colour kButtonEdge = make_colour_rgb(150, 160, 175);

bool accepts(SDL_Keycode k) { return k == SDLK_RETURN || k == SDLK_KP_ENTER; }

}  // namespace

// Sizes come first and places second: the panel's width depends on the whole row, and the row's
// start on its total width.
DrawnMessageBox::DrawnMessageBox(const SDL_MessageBoxData& data)
    : text_(literal_text(data.message ? data.message : "")),
      font_(std::max(0, Fonts::find("fnt_Tutorial"))) {
  double row_width = 0;
  for (int i = 0; i < data.numbuttons; ++i) {
    const SDL_MessageBoxButtonData& b = data.buttons[i];
    Button button;
    button.label = b.text ? b.text : "";
    button.id = b.buttonid;
    button.return_default = (b.flags & SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) != 0;
    button.escape_default = (b.flags & SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT) != 0;
    // Measured escaped, as draw_over() prints it, while the button keeps the raw label. A label up
    // to 56 wide gets the minimum: 56 + 2 * 20 = 96.
    const double w =
        std::max(kButtonMinWidth, text_width(font_, literal_text(button.label)) + 2 * kLabelMargin);
    button.area.right = w;  // its width, until the row is placed
    row_width += w + (i > 0 ? kButtonGap : 0);
    buttons_.push_back(button);
  }
  // Has to happen before the row is placed, which runs left to right in vector order. Ids and
  // default flags move with their buttons.
  if (data.flags & SDL_MESSAGEBOX_BUTTONS_RIGHT_TO_LEFT) {
    std::reverse(buttons_.begin(), buttons_.end());
  }

  const double text_w = text_width(font_, text_, kMaxTextWidth);
  const double text_h = text_height(font_, text_, kMaxTextWidth);
  const double inner = std::max({text_w, row_width, kMinInnerWidth});
  const double width = inner + 2 * kPadding;
  // Text 100 high gives 48 + 100 + 20 + 34 = 202; text higher than 394 meets the cap of 512 - 16 =
  // 496.
  const double height = std::min(2 * kPadding + text_h + kTextToButtons + kButtonHeight,
                                 kViewHeight - 2 * kViewMargin);
  panel_.left = (kViewWidth - width) / 2, panel_.right = panel_.left + width;
  panel_.top = (kViewHeight - height) / 2, panel_.bottom = panel_.top + height;
  // Counted up from the panel's bottom, so a capped height still leaves the buttons inside the
  // panel.
  const double buttons_top = panel_.bottom - kPadding - kButtonHeight;
  text_area_ = {kViewWidth / 2.0 - text_w / 2, panel_.top + kPadding, kViewWidth / 2.0 + text_w / 2,
                std::min(panel_.top + kPadding + text_h, buttons_top - kTextToButtons)};
  // Two buttons 96 wide make a row of 208, which starts at 392 - 104 = 288; the second button
  // starts at 288 + 96 + 16 = 400.
  double x = kViewWidth / 2.0 - row_width / 2;
  for (Button& b : buttons_) {
    const double w = b.area.right;
    b.area = {x, buttons_top, x + w, buttons_top + kButtonHeight};
    x += w + kButtonGap;
  }
}

int DrawnMessageBox::button_at(double x, double y) const {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    if (buttons_[i].area.contains(x, y)) return static_cast<int>(i);
  }
  return -1;
}

int DrawnMessageBox::dismissed() const {
  for (const Button& b : buttons_) {
    if (b.escape_default) return b.id;
  }
  return -1;
}

void DrawnMessageBox::press_down(bool mouse, SDL_FingerID finger, double x, double y) {
  if (press_.active) return;  // one press at a time: a second finger is ignored
  press_ = Press{true, mouse, finger, button_at(x, y)};
  pressed_look_ = press_.button >= 0;
}

void DrawnMessageBox::press_moved(double x, double y) {
  // Sliding off the button drops the pushed look and sliding back restores it; the press itself
  // stays active.
  pressed_look_ = press_.button >= 0 && button_at(x, y) == press_.button;
}

std::optional<int> DrawnMessageBox::press_up(double x, double y) {
  const int down_on = press_.button;
  press_ = Press{};
  pressed_look_ = false;
  // Without the check for -1, a press that began and ended beside the buttons would match itself
  // and index the vector with -1.
  if (down_on >= 0 && button_at(x, y) == down_on) return buttons_[down_on].id;
  return std::nullopt;
}

std::optional<int> DrawnMessageBox::key_up(SDL_Keycode key) {
  const bool was_down = key == key_down_;
  // Any release forgets the remembered key, so with two keys held down only the last one pressed
  // can answer, and only if it is released first.
  key_down_ = SDLK_UNKNOWN;
  if (!was_down) return std::nullopt;
  for (const Button& b : buttons_) {
    if ((accepts(key) && b.return_default) || (is_back_key(key) && b.escape_default)) return b.id;
  }
  return std::nullopt;
}

std::optional<int> DrawnMessageBox::handle(const SDL_Event& e, int window_w, int window_h) {
  const Letterbox box = Letterbox::fit(window_w, window_h);
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Mouse events that SDL makes up from touches are dropped, as the finger events already
      // report them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      const double x = box.view_x(e.button.x), y = box.view_y(e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        press_down(true, 0, x, y);
      } else if (press_.active && press_.mouse) {
        return press_up(x, y);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !press_.active || !press_.mouse) break;
      press_moved(box.view_x(e.motion.x), box.view_y(e.motion.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they are scaled to points before
      // the letterbox mapping.
      const double x = box.view_x(e.tfinger.x * window_w);
      const double y = box.view_y(e.tfinger.y * window_h);
      if (e.type == SDL_FINGERDOWN) {
        press_down(false, e.tfinger.fingerId, x, y);
        break;
      }
      if (!press_.active || press_.mouse || press_.finger != e.tfinger.fingerId) break;
      if (e.type == SDL_FINGERUP) return press_up(x, y);
      press_moved(x, y);
      break;
    }
    case SDL_KEYDOWN:
      // Repeats are skipped because a key held since before the box opened keeps sending them, and
      // its release would then pick a button.
      if (!e.key.repeat) key_down_ = e.key.keysym.sym;
      break;
    case SDL_KEYUP:
      return key_up(e.key.keysym.sym);
    default:
      break;
  }
  return std::nullopt;
}

void DrawnMessageBox::draw_over(DisplayList& dl) const {
  add_dialog_panel(dl, panel_.left, panel_.top, panel_.right, panel_.bottom);
  TextCmd text;
  text.text = text_;
  text.font = font_;
  text.x = kViewWidth / 2.0, text.y = text_area_.top;
  text.halign = HAlign::kCenter;
  // The same wrap width as in the constructor, so the lines break as they were measured.
  text.width = kMaxTextWidth;
  dl.cmds.push_back(text);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    const Button& b = buttons_[i];
    const Area& a = b.area;
    const bool pushed = pressed_look_ && press_.button == static_cast<int>(i);
    dl.cmds.push_back(
        RectCmd{a.left, a.top, a.right, a.bottom, pushed ? kButtonPushed : kButtonFill, 1, false});
    // The button that Return picks stands out, as in the system's boxes.
    dl.cmds.push_back(RectCmd{a.left, a.top, a.right, a.bottom,
                              b.return_default ? c_white : kButtonEdge, 1, true});
    TextCmd label;
    label.text = literal_text(b.label);
    label.font = font_;
    label.x = (a.left + a.right) / 2, label.y = (a.top + a.bottom) / 2;
    label.halign = HAlign::kCenter;
    label.valign = VAlign::kMiddle;
    dl.cmds.push_back(label);
  }
}

}  // namespace eng
