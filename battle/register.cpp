#include "battle/register.h"

#include "battle/collision_classes.h"
#include "battle/level_fixtures.h"
#include "battle/level_room.h"

namespace battle {

void register_kinds() {
  register_collision_classes();
  register_level_fixtures();
  register_level_room();
}

}  // namespace battle
