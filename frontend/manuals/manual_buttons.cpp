/*
 * Gives the manual's buttons their words, their look and their reaction to a press. A button finds
 * its caption, and a link its target room, by looking up its own kind name in tables, so the
 * derived kinds need no code of their own. Page buttons mark the selected page with frame 1, while
 * link buttons light up and change room from an alarm. The kinds must be registered under exactly
 * the names that the tables use.
 */
#include "frontend/manuals/manual_buttons.h"

#include <map>
#include <string>

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "frontend/manuals/manual_pages.h"
#include "frontend/manuals/manual_rooms.h"

namespace frontend {
namespace {

constexpr int kRoomChangeDelay = 1;

struct Link {
  std::string_view target, caption;
};
// Keyed by kind name. The views point at string literals, so they stay valid for the whole run.
const std::map<std::string_view, Link>& links() {
  static const std::map<std::string_view, Link> m = {
      {"o_men_weaps", {"rm_weapons", "WEAPONS"}},
      {"o_men_items", {"rm_Items", "ITEMS"}},
      {"o_men_gui", {"rm_GUI", "GUI"}},
      {"o_tut_mines", {"rm_Mines", "MINES"}},
      {"o_tut_walls", {"rm_Walls", "WALLS"}},
      {"o_tut_turrents", {"rm_Turrets", "TURRETS"}},
      {"o_tut_explosives", {"rm_Explosives", "EXPLOSIVES"}},
      {"o_tut_droids", {"rm_Mechanics", "MECHANICS"}},
      {"o_tut_recruit", {"rm_Recruits", "RECRUITS"}},
      {"o_tut_other", {"rm_Others", "OTHERS"}},
  };
  return m;
}

// Page titles carry leading blanks for their place on the page: "   MINE" becomes "MINE". The
// result is a view into the same characters, not a copy, and a title of blanks alone comes out
// empty.
std::string_view without_blanks(std::string_view title) {
  while (!title.empty() && title.front() == ' ') title.remove_prefix(1);
  return title;
}

// Page buttons are named by the title of the page they show.
const std::map<std::string_view, std::string_view>& page_captions() {
  // Built once, on the first call, so later changes to the pages would not show. If two pages
  // named the same button, the later one would win.
  static const std::map<std::string_view, std::string_view> m = [] {
    std::map<std::string_view, std::string_view> out;
    for (const InstructionPage& p : instruction_pages()) out[p.button] = without_blanks(p.title);
    for (std::string_view room : item_rooms()) {
      for (const ItemPage& p : item_pages(room)) out[p.button] = without_blanks(p.title);
    }
    return out;
  }();
  return m;
}

}  // namespace

std::string_view link_target(std::string_view kind) {
  const auto it = links().find(kind);
  return it == links().end() ? std::string_view{} : it->second.target;
}

void ManualButton::on_create() {
  image_index = 0;
  image_speed = 0;
}

std::string_view ManualButton::caption() const {
  // Links are looked up first, then pages; a kind in neither table gets an empty caption.
  if (const auto it = links().find(kind_name()); it != links().end()) return it->second.caption;
  const auto it = page_captions().find(kind_name());
  return it == page_captions().end() ? std::string_view{} : it->second;
}

void ManualButton::on_draw(eng::Draw& d) {
  draw_self(d);
  const bool lit = image_index == 1;
  d.set_font("font_default");
  d.set_alpha(1);
  d.set_colour(lit ? eng::make_colour_rgb(20, 24, 18) : eng::make_colour_rgb(230, 236, 226));
  d.set_halign(eng::HAlign::kCenter);
  d.set_valign(eng::VAlign::kMiddle);
  d.text_transformed(x, y, caption(), image_xscale, image_yscale, 0);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
}

// A press on the shown page's button keeps it shown; no press deselects.
void PageButton::on_press() {
  eng::World& w = world();
  // The reset is given only the world and cannot tell which button was pressed, so this button's
  // frame must be set after it.
  scr_Reset_InstructButtons(w);
  image_index = 1;
  w.audio().play("snd_placement");
}

void LinkButton::on_press() {
  // Further presses while lit do not restart the alarm, though they still play the sound.
  if (image_index == 0) {
    image_index = 1;
    alarm[0] = kRoomChangeDelay;
  }
  world().audio().play("snd_placement");
}

void LinkButton::on_alarm(int timer) {
  if (timer == 0) world().goto_room(link_target(kind_name()));
}

void o_men_howtoplay::on_create() {
  // The base call sets frame 0, so it has to come before frame 1 is chosen below.
  PageButton::on_create();
  eng::World& w = world();
  const eng::KindId manual_button = eng::Kinds::find("o_menu_tutorial");
  // The kind is checked first, so that list is not asked about an unregistered one.
  if (manual_button == eng::kNoKind || w.list(manual_button).empty()) return;
  w.create(eng::Kinds::find("o_howtoplay_pg"), w.view().x + 10, w.view().y + 10);
  image_index = 1;
}

void register_manual_buttons() {
  using eng::Kinds;
  const eng::KindDefaults button{.sprite = "s_manual_button", .depth = 0};
  const eng::KindDefaults link{.sprite = "s_manual_link", .depth = 0};
  Kinds::add<ManualButton>("ManualButton", button);
  // Each parent kind is added before the kinds that derive from it.
  Kinds::add<PageButton, ManualButton>("PageButton", button);
  Kinds::add<LinkButton, ManualButton>("LinkButton", link);
  Kinds::add<o_men_howtoplay, PageButton>("o_men_howtoplay", button);
// #name turns the class name into the kind name, which is the key used by links() and
// page_captions().
#define COLONY_REGISTER_PAGE_BUTTON(name) Kinds::add<name, PageButton>(#name, button);
#define COLONY_REGISTER_LINK_BUTTON(name) Kinds::add<name, LinkButton>(#name, link);
  COLONY_PAGE_BUTTONS(COLONY_REGISTER_PAGE_BUTTON)
  COLONY_LINK_BUTTONS(COLONY_REGISTER_LINK_BUTTON)
#undef COLONY_REGISTER_PAGE_BUTTON
#undef COLONY_REGISTER_LINK_BUTTON
}

}  // namespace frontend
