#pragma once

#include <string>
#include <string_view>

#include "engine/core/types.h"
#include "engine/gfx/display_list.h"

namespace eng {

// What the game's own dialogs share: the frame behind them dimmed, and a
// framed panel (view pixels).
inline void add_dialog_panel(DisplayList& dl, double left, double top, double right,
                             double bottom) {
  dl.cmds.push_back(RectCmd{0, 0, kViewWidth - 1, kViewHeight - 1, c_black, 0.6, false});
  dl.cmds.push_back(RectCmd{left, top, right, bottom, make_colour_rgb(36, 40, 48), 0.96, false});
  dl.cmds.push_back(RectCmd{left, top, right, bottom, make_colour_rgb(150, 160, 175), 1, true});
}

// A dialog shows its text as given, so a '#' in it must not break the line.
inline std::string literal_text(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '#') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace eng
