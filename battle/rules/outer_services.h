#pragma once

namespace eng {
class World;
}

namespace battle {

class object_sol_idle;

// The save file of a game in progress, whose name the level tests to tell a
// new game from a continued one.
inline constexpr const char* kSaveFile = "BUG_GARBAGE_DUMP.ini";

// What the battle asks of the subsystems above it: saving and loading (the
// save subsystem) and the pause menu (the front end). Each owner installs its
// functions when it registers; until then a call does nothing, so a world
// built of the battle alone still runs.
struct OuterServices {
  void (*save_game)(eng::World&) = nullptr;
  void (*load_game)(eng::World&) = nullptr;
  // The rewards room's two marks: the new day in the save file, then the
  // next day's number in the day file.
  void (*start_next_day)(eng::World&, double next_day) = nullptr;
  bool (*mark_new_day)(eng::World&) = nullptr;
  // Builds the pause menu over the stopped level.
  void (*open_pause_menu)(eng::World&) = nullptr;
  // A soldier's placement timer ran out: the inventory makes the ghost of the
  // chosen kind, or throws it.
  void (*placement_timer)(object_sol_idle&) = nullptr;
  // Removes the touch marker and the item options (the inventory's).
  void (*sec_options_destroy)(eng::World&) = nullptr;
};

OuterServices& outer_services();

void save_game(eng::World& w);
void load_game(eng::World& w);
bool mark_new_day(eng::World& w);
void start_next_day(eng::World& w, double next_day);
void open_pause_menu(eng::World& w);
void run_placement_timer(object_sol_idle& soldier);
void sec_options_destroy(eng::World& w);

}  // namespace battle
