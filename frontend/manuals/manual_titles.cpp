/*
 * Finds the title in three steps, from the most specific to the least: the pressed button of the
 * instructions room, the pressed button of an item page, then the room itself. It keeps no state
 * and reads the button frames on each call, so the title follows a press or a reset by itself.
 */
#include "frontend/manuals/manual_titles.h"

#include <utility>

#include "frontend/manuals/manual_pages.h"
#include "frontend/manuals/manual_rooms.h"

namespace frontend {
namespace {

// The first row whose button has frame 1 names the page. The GUI link is
// among them: its title shows between its press and the room change.
constexpr std::pair<std::string_view, std::string_view> kInstructionTitles[] = {
    {"o_men_howtoplay", "   HOW TO PLAY"},
    {"o_men_recruit", "   HOW TO RECRUIT"},
    {"o_men_zom", "   ABOUT ZOMBIES"},
    {"o_men_gui", "   GUI INSTRUCTIONS"},
    {"o_men_playstyle", "   YOUR PLAYSTYLE"},
    {"o_men_store", "   STORE"},
    {"o_men_inventory", "   INVENTORY"},
    {"o_men_command", "   COMMAND"},
    {"o_men_saving", "   SAVING"},
    {"o_men_map", "   MAP"},
    {"o_men_artofwar", "   ART OF WAR"},
};

// The fallback titles, used while no page is selected.
constexpr std::pair<std::string_view, std::string_view> kRoomTitles[] = {
    {"rm_Instructions", "   HEAVY MANUAL"},  {"rm_Items", "   INVENTORY ITEMS"},
    {"rm_GUI", "   GUI DESCRIPTION"},        {"rm_weapons", "   PLAYER WEAPONS"},
    {"rm_Mines", "   MINES MANUAL"},         {"rm_Walls", "   WALLS MANUAL"},
    {"rm_Turrets", "   TURRETS MANUAL"},     {"rm_Explosives", "   EXPLOSIVES MANUAL"},
    {"rm_Mechanics", "   MECHANICS MANUAL"}, {"rm_Recruits", "   RECRUITS MANUAL"},
    {"rm_Others", "   OTHER MANUAL"},
};

}  // namespace

std::string_view manual_title(const eng::World& w) {
  const std::string_view room = w.room_name();
  if (room == kInstructionsRoom) {
    for (const auto& [button, title] : kInstructionTitles) {
      // A button without a row in the table, such as o_men_items, never matches here, so the
      // room's own title stays.
      if (button_frame(w, button) == 1) return title;
    }
  }
  for (const ItemPage& page : item_pages(room)) {
    if (button_frame(w, page.button) == 1) return page.title;
  }
  // Outside the manual no name matches, and the result is an empty view.
  for (const auto& [name, title] : kRoomTitles) {
    if (name == room) return title;
  }
  return {};
}

}  // namespace frontend
