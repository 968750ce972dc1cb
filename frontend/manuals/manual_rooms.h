#pragma once

#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace frontend {

// The manual: a tree of rooms opened from the main menu's manual button and
// left by the back button of each room, one level up. No state outlives a
// room: each entry builds its buttons afresh, all in frame 0.
inline constexpr const char* kInstructionsRoom = "rm_Instructions";

struct ManualRoom {
  std::string_view name;
  std::string_view back;  // the room its back button leads to
  // Every button the room holds, in the order that the reset clears them
  // (an empty list: the room has none to reset).
  std::vector<std::string_view> buttons;
};

const std::vector<ManualRoom>& manual_rooms();
// The room of that name, or null for a room outside the manual.
const ManualRoom* manual_room(std::string_view name);
// Where a back button in `room` leads: one level up; "" outside the manual
// and the about room.
std::string_view manual_back_room(std::string_view room);

// Puts every button of the current room's list into frame 0; does nothing in
// a room without a list.
void scr_Reset_InstructButtons(eng::World& w);

// The frame of the first button of a kind, or -1 when the room has none.
double button_frame(const eng::World& w, std::string_view kind);

void register_manual_rooms();

}  // namespace frontend
