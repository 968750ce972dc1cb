/*
 * Draws a room's heading at the instance's own position and angle, asking the manual for a title
 * first and falling back to the room's name. A room with neither draws nothing.
 */
#include "frontend/titles/title_text.h"

#include <string>

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "frontend/manuals/manual_titles.h"

namespace frontend {
namespace {

constexpr double kTitleScale = 0.4;

}  // namespace

std::string_view room_title(std::string_view room) {
  // The leading spaces are part of the text that on_draw measures, centres and compares.
  if (room == "rm_daycompleted") return "   MISSION REWARD";
  if (room == "rm_AboutUs") return "   DEVELOPERS";
  return {};
}

void o_Inst_TitleControl::on_draw(eng::Draw& d) {
  std::string_view title = manual_title(world());
  if (title.empty()) title = room_title(world().room_name());
  if (title.empty()) return;
  // How to play alone is wrapped narrower.
  const double width = title == "   HOW TO PLAY" ? 300 : 1000;
  d.set_font("font_Acme");
  d.set_colour(eng::c_white);
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.text_ext_transformed(x, y, title, 10, width, kTitleScale, kTitleScale, image_angle);
  // Centring is undone so that text drawn later starts from the left again.
  d.set_halign(eng::HAlign::kLeft);
}

void register_title_text() {
  eng::Kinds::add<o_Inst_TitleControl>("o_Inst_TitleControl", {.depth = -10});
}

}  // namespace frontend
