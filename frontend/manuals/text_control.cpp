/*
 * Shows the text and pictures of the selected page. On each draw shown_page searches the room's
 * pages for the one whose button is in frame 1, and the control draws the result relative to its
 * own position, so nothing has to be told when the selection changes.
 */
#include "frontend/manuals/text_control.h"

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/gfx/sprites.h"
#include "frontend/manuals/manual_rooms.h"

namespace frontend {
namespace {

// Measured from the text control: with the control at 268, 52 the icon stands at 478, 102.
constexpr double kIconX = 210, kIconY = 50;

// The text engine breaks lines at '#'; a '#' of the text itself is escaped.
std::string joined(const std::vector<std::string>& lines) {
  // The lines "a" and "b#1" become "a#b\#1": one break, and one '#' that is shown.
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += '#';
    for (char ch : lines[i]) {
      if (ch == '#') out += '\\';
      out += ch;
    }
  }
  return out;
}

}  // namespace

// The first page in frame 1 wins. With none pressed the result is empty, and the control draws
// nothing.
ShownPage shown_page(const eng::World& w) {
  const std::string_view room = w.room_name();
  if (room == kInstructionsRoom) {
    for (const InstructionPage& page : instruction_pages()) {
      if (button_frame(w, page.button) != 1) continue;
      return {std::vector<std::string>(page.lines.begin(), page.lines.end()), page.pictures};
    }
    return {};
  }
  for (const ItemPage& page : item_pages(room)) {
    if (button_frame(w, page.button) != 1) continue;
    ShownPage shown{item_text(page), {}};
    if (!page.icon.empty()) shown.pictures.push_back({page.icon, 0, kIconX, kIconY, 1});
    return shown;
  }
  return {};
}

// Alignment goes back to left and top, but the font and colour stay changed, so a caller sets its
// own before drawing more text.
void draw_picture_caption(eng::Draw& d, double x, double y, std::string_view text, double scale) {
  d.set_font("font_ammo");  // the HUD's own lettering
  d.set_colour(eng::make_colour_rgb(235, 240, 245));
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text_transformed(x, y, text, scale, scale, 0);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

void o_Inst_TextControl::on_draw(eng::Draw& d) {
  const ShownPage page = shown_page(world());
  for (const PagePicture& p : page.pictures) {
    d.sprite_ext(eng::Sprites::find(p.sprite), p.frame, x + p.dx, y + p.dy, p.scale, p.scale, 0,
                 eng::c_white, 1);
    if (!p.caption.empty()) {
      draw_picture_caption(d, x + p.dx + p.caption_dx, y + p.dy, p.caption, p.scale);
    }
  }
  // Tested after the pictures, so a page without lines still shows them.
  if (page.lines.empty()) return;
  d.set_font("fnt_Tutorial");
  d.set_colour(eng::make_colour_rgb(226, 232, 222));
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
  d.text(x, y, joined(page.lines));
}

void register_text_control() {
  eng::Kinds::add<o_Inst_TextControl>("o_Inst_TextControl", {.depth = -10});
}

}  // namespace frontend
