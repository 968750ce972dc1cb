#include "save/save_game.h"

namespace save {

// Saving and loading come with their own change; until then a game always
// starts new.
void scr_save(eng::World&) {}
void scr_load(eng::World&) {}
void SaveCashOnly(eng::World&) {}

}  // namespace save
