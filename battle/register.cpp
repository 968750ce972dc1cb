#include "battle/register.h"

#include "battle/collision_classes.h"
#include "battle/items_control.h"
#include "battle/level_fixtures.h"
#include "battle/level_room.h"
#include "battle/popup.h"

namespace battle {

void register_kinds() {
  register_collision_classes();
  register_level_fixtures();
  register_items_control();
  register_popup();
  register_level_room();
}

}  // namespace battle
