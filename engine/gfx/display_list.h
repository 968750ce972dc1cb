#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/types.h"

namespace eng {

// A frame is drawn in two steps: the world's draw pass records commands here
// (cheap, always done), and a backend rasterises them when it has to show or
// save the frame. Every coordinate is in view pixels (0..784, 0..512).

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

struct SpriteCmd {
  SpriteId sprite = kNoSprite;
  int frame = 0;
  double x = 0, y = 0;  // where the sprite's origin lands
  double xscale = 1, yscale = 1;
  double angle = 0;  // degrees counter-clockwise about the origin
  Colour blend = c_white;
  double alpha = 1;
};

struct TextCmd {
  std::string text;  // '#' is a line break
  FontId font = 0;
  double x = 0, y = 0;
  HAlign halign = HAlign::kLeft;
  VAlign valign = VAlign::kTop;
  Colour colour = c_white;
  double alpha = 1;
  double xscale = 1, yscale = 1;
  double angle = 0;
  double sep = -1;    // line separation in pixels; -1: the font's own
  double width = -1;  // wrapping width in pixels; -1: no wrapping
};

struct RectCmd {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Colour colour = c_white;
  double alpha = 1;
  bool outline = false;
};

struct LineCmd {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 1;
  Colour colour = c_white;
  double alpha = 1;
};

struct CircleCmd {
  double x = 0, y = 0, r = 0;
  Colour colour = c_white;
  double alpha = 1;
  bool outline = false;
};

// A soft round glow, for the ready-made effects: full colour in the middle,
// fading to nothing at radius r.
struct GlowCmd {
  double x = 0, y = 0, r = 0;
  Colour colour = c_white;
  double alpha = 1;
};

// A text command, held by pointer: texts are few but large, and a frame's
// list holds thousands of sprites, which stay twice as compact this way.
class TextRef {
 public:
  TextRef(TextCmd t) : cmd_(std::make_shared<const TextCmd>(std::move(t))) {}  // NOLINT: implicit
  const TextCmd& operator*() const { return *cmd_; }
  const TextCmd* operator->() const { return cmd_.get(); }

 private:
  std::shared_ptr<const TextCmd> cmd_;
};

using DrawCmd = std::variant<SpriteCmd, TextRef, RectCmd, LineCmd, CircleCmd, GlowCmd>;

// The command's text, or null when it is not a text.
inline const TextCmd* text_of(const DrawCmd& cmd) {
  const auto* t = std::get_if<TextRef>(&cmd);
  return t ? &**t : nullptr;
}

struct DisplayList {
  Colour background = c_black;
  // The room's ground (floor, grid, walls): drawn under everything else, in
  // room pixels, and the same from frame to frame while the room stands, so
  // a backend may paint it once and copy the view's part of it.
  std::vector<DrawCmd> ground;
  double view_x = 0, view_y = 0;  // the view's corner in the room
  double room_width = kViewWidth, room_height = kViewHeight;
  std::vector<DrawCmd> cmds;
  void clear() {
    ground.clear();
    cmds.clear();
  }
};

// The command moved by (dx, dy) pixels.
inline DrawCmd shifted(DrawCmd cmd, double dx, double dy) {
  std::visit(
      [&](auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, RectCmd> || std::is_same_v<T, LineCmd>) {
          c.x1 += dx, c.y1 += dy, c.x2 += dx, c.y2 += dy;
        } else if constexpr (std::is_same_v<T, TextRef>) {
          TextCmd t = *c;
          t.x += dx, t.y += dy;
          c = TextRef(std::move(t));
        } else {
          c.x += dx, c.y += dy;
        }
      },
      cmd);
  return cmd;
}

}  // namespace eng
