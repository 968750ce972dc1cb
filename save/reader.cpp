#include "save/reader.h"

#include "engine/core/world.h"
#include "save/check_table.h"

namespace save {

namespace {
constexpr const char* kCheckFailed = "Error 63";
}

bool game_ending(const eng::World& world) {
  // end_game() records its reason at once and stops the loop at the frame's end.
  return world.ended() || !world.end_reason().empty();
}

void scr_ClearAll(eng::World& world) {
  if (game_ending(world)) return;
  world.message(kCheckFailed);
  world.end_game(kCheckFailed);
}

bool Reader::check(double stored, double expected) {
  if (!failed_ && !agrees(stored, expected)) fail();
  return !failed_;
}

void Reader::fail() {
  if (failed_) return;
  failed_ = true;
  scr_ClearAll(world_);
}

}  // namespace save
