/*
 * Keeps the manual as one static table of rooms and builds a room from its row on each entry.
 * Registration gives the engine one build callback per row; the callback takes a layout from the
 * room's name, then creates the frame, the title control, the buttons, the text control or picture
 * page, and the back button. The page on show is recorded solely in the buttons' image_index: the
 * title and text code look for a button in frame 1, and the reset puts the list back to 0. Buttons
 * are created through their kind names, so those kinds must be registered before a room is built.
 */
#include "frontend/manuals/manual_rooms.h"

#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "frontend/manuals/manual_buttons.h"
#include "frontend/manuals/picture_pages.h"
#include "frontend/manuals/text_control.h"
#include "frontend/menu/about_room.h"
#include "frontend/menu/main_menu.h"
#include "frontend/story/drag_scroll.h"
#include "frontend/titles/title_text.h"

namespace frontend {
namespace {

constexpr double kTitleX = 392, kTitleY = 14;
constexpr double kTextX = 268, kTextY = 52;
constexpr double kBackX = 110, kBackY = 474, kBackScale = 0.8;
// Page buttons stand in two columns on the left, beside the text.
constexpr double kGridX = 70, kGridY = 76, kColumn = 122, kRow = 44;
// The item room links stand large in the middle of their room.
constexpr double kLinkX = 192, kLinkY = 150, kLinkColumn = 200, kLinkRow = 84, kLinkScale = 1.4;
// A picture page starts at 48, just under the frame's top band, which ends at 44, so its first
// line is visible before any scrolling.
constexpr double kPageX = 0, kPageY = 48;

// kPages puts two columns of buttons beside a text control, kLinks puts three columns of enlarged
// buttons with no text, and kPictures puts a scrolling page over a backdrop.
enum class Layout { kPages, kLinks, kPictures };

struct RoomBuild {
  Layout layout;
  bool resets;  // its buttons form the list that the reset clears
};

// Built on the first call and never changed afterwards, so pointers and references to its rows
// stay good for the rest of the run. manual_room and the build callbacks depend on that.
const std::vector<ManualRoom>& rooms_table() {
  static const std::vector<ManualRoom> t = {
      {kInstructionsRoom,
       kMainMenuRoom,
       {"o_men_howtoplay", "o_men_weaps", "o_men_items", "o_men_recruit", "o_men_zom", "o_men_gui",
        "o_men_playstyle", "o_men_store", "o_men_inventory", "o_men_command", "o_men_saving",
        "o_men_map", "o_men_artofwar"}},
      {"rm_weapons", kInstructionsRoom, {}},
      {"rm_Items",
       kInstructionsRoom,
       {"o_tut_mines", "o_tut_walls", "o_tut_turrents", "o_tut_explosives", "o_tut_droids",
        "o_tut_recruit", "o_tut_other"}},
      {"rm_GUI", kInstructionsRoom, {}},
      {"rm_Mines",
       "rm_Items",
       {"o_Mine_Btn", "o_MiniMine_Btn", "o_Claymore_Btn", "o_Tripwire_Btn", "o_MiniNuke_Btn",
        "o_Freezemine_Btn", "o_BladeMine_Btn", "o_FireMine_Btn", "o_PoisionMine_Btn"}},
      {"rm_Walls",
       "rm_Items",
       {"o_WireFence_Btn", "o_WoodWall_Btn", "o_SpikeFence_Btn", "o_BarbWire_Btn", "o_Bricks_Btn",
        "o_CementWall_Btn", "o_MetalDoor_Btn", "o_MetalGate_Btn"}},
      {"rm_Turrets",
       "rm_Items",
       {"o_Turret_Btn", "o_ArrowTurret_Btn", "o_SpearTurret_Btn", "o_MissileTurret_Btn",
        "o_MiniTurret_Btn", "o_LazerTurret_Btn", "o_PoisionTurret_Btn", "o_FireTurret_Btn",
        "o_SmartTurret_Btn"}},
      {"rm_Explosives",
       "rm_Items",
       {"o_Gas_Btn", "o_C4_Btn", "o_TimerC4_Btn", "o_DominoC4_Btn", "o_Canon_Btn",
        "o_Detonator_Btn", "o_ExplosiveStick_Btn", "o_GunPowder_Btn", "o_LavaBombs_Btn",
        "o_Rockets_Btn", "o_StickyBombs_Btn", "o_Wires_Btn"}},
      {"rm_Mechanics",
       "rm_Items",
       {"o_BombBug_Btn", "o_GuardBot_Btn", "o_MedicBot_Btn", "o_SawFan_Btn", "o_TurretBot_Btn"}},
      {"rm_Recruits", "rm_Items", {"o_Recruit_Btn"}},
      {"rm_Others",
       "rm_Items",
       {"o_Wrench_Btn", "o_AssaultAmmo_Btn", "o_ShotgunAmmo_Btn", "o_Grenade_Btn", "o_HandAmmo_Btn",
        "o_HealthPack_Btn", "o_SniperAmmo_Btn", "o_Cash_Btn"}},
  };
  return t;
}

// A room not named here gets the text layout and takes part in the reset, so a further item room
// needs a table row but no case here. rm_Items has buttons yet opts out of the reset, because they
// are links and not pages.
RoomBuild build_of(std::string_view room) {
  if (room == "rm_Items") return {Layout::kLinks, false};
  if (room == "rm_weapons" || room == "rm_GUI") return {Layout::kPictures, false};
  return {Layout::kPages, true};
}

eng::Instance* create_named(eng::World& w, std::string_view kind, double x, double y) {
  return w.create(eng::Kinds::find(kind), x, y);
}

// The long picture rooms: the page over a backdrop that scrolls it, and the
// marker that has the backdrop keep the press box.
void build_pictures(eng::World& w, std::string_view room) {
  // 392 and 256 are half of the 784 by 512 area that the frame covers, so the backdrop is placed
  // at the middle of the view.
  eng::Instance* backdrop = w.create<o_menu_blkbkg>(w.view().x + 392, w.view().y + 256);
  backdrop->depth = 60;  // behind the page, which scrolls under the room's bands
  w.create<o_ingame_des>(0, 0);
  if (room == "rm_weapons") {
    w.create<o_weaps_pg>(kPageX, kPageY);
  } else {
    w.create<o_gui_pg>(kPageX, kPageY);
  }
}

void build_room(eng::World& w, const ManualRoom& room) {
  const RoomBuild how = build_of(room.name);
  w.create<o_manual_frame>(0, 0);
  w.create<o_Inst_TitleControl>(kTitleX, kTitleY);
  for (size_t i = 0; i < room.buttons.size(); ++i) {
    // Buttons fill row by row. Index 4 on a text page gives column 0, row 2, so x = 70 and y = 76
    // + 2 * 44 = 164; among the links it gives column 1, row 1, so x = 392 and y = 234. The
    // division is done on integers before the cast, which keeps the row whole.
    const double col = static_cast<double>(i % (how.layout == Layout::kLinks ? 3 : 2));
    const double row = static_cast<double>(i / (how.layout == Layout::kLinks ? 3 : 2));
    if (how.layout == Layout::kLinks) {
      eng::Instance* b =
          create_named(w, room.buttons[i], kLinkX + col * kLinkColumn, kLinkY + row * kLinkRow);
      b->image_xscale = b->image_yscale = kLinkScale;
    } else {
      create_named(w, room.buttons[i], kGridX + col * kColumn, kGridY + row * kRow);
    }
  }
  if (how.layout == Layout::kPages) w.create<o_Inst_TextControl>(kTextX, kTextY);
  if (how.layout == Layout::kPictures) build_pictures(w, room.name);
  eng::Instance* back = w.create<o_BackButton>(kBackX, kBackY);
  back->image_xscale = back->image_yscale = kBackScale;
}

}  // namespace

const std::vector<ManualRoom>& manual_rooms() { return rooms_table(); }

// The pointer leads into the static table: the caller doesn't own it and may keep it.
const ManualRoom* manual_room(std::string_view name) {
  for (const ManualRoom& r : rooms_table()) {
    if (r.name == name) return &r;
  }
  return nullptr;
}

std::string_view manual_back_room(std::string_view room) {
  const ManualRoom* r = manual_room(room);
  return r ? r->back : std::string_view{};
}

// After this no listed button is in frame 1, so the text control finds no page and the title falls
// back to the room's own, until a button gets frame 1 again.
void scr_Reset_InstructButtons(eng::World& w) {
  const ManualRoom* room = manual_room(w.room_name());
  if (!room || !build_of(room->name).resets) return;
  for (std::string_view name : room->buttons) {
    const eng::KindId k = eng::Kinds::find(name);
    if (k == eng::kNoKind) continue;
    for (eng::Instance* b : w.list(k)) b->image_index = 0;
  }
}

// Looks at the first instance alone. Callers compare the result with 1, so the -1 for a missing
// button reads as "not pressed" without a separate test.
double button_frame(const eng::World& w, std::string_view kind) {
  const eng::KindId k = eng::Kinds::find(kind);
  if (k == eng::kNoKind || w.list(k).empty()) return -1;
  return w.list(k).front()->image_index;
}

void register_manual_rooms() {
  for (const ManualRoom& room : rooms_table()) {
    // The callback holds a reference to the row and not a copy, which works because the rows live
    // in the static table.
    eng::Rooms::add({.name = std::string(room.name),
                     .background = eng::make_colour_rgb(14, 20, 16),
                     .build = [&room](eng::World& w) { build_room(w, room); }});
  }
}

}  // namespace frontend
