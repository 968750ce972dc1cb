/*
 * Stores pointers to four save functions in battle's outer services, so callers there need not
 * name save code.
 */
#include "save/register.h"

#include "battle/rules/outer_services.h"
#include "save/save_game.h"

namespace save {

void register_kinds() {
  battle::OuterServices& services = battle::outer_services();
  services.save_game = scr_save;
  services.load_game = scr_load;
  services.mark_new_day = mark_new_day;
  services.start_next_day = start_next_day;
}

}  // namespace save
