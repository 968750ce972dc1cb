/*
 * Gathers the registration of the inventory's parts into one call, then hands two functions to the
 * battle layer through its outer_services table.
 */
#include "inventory/register.h"

#include "battle/rules/outer_services.h"
#include "inventory/inv_button.h"
#include "inventory/marker/touch_marker.h"
#include "inventory/options/option_buttons.h"
#include "inventory/panel/art_panel.h"
#include "inventory/panel/inv_cell.h"
#include "inventory/panel/inv_frame.h"
#include "inventory/panel/scroll_buttons.h"
#include "inventory/placement/placement_buttons.h"
#include "inventory/placement/placement_scripts.h"
#include "inventory/placement/placement_timer.h"

namespace inventory {

void register_kinds() {
  register_panel_art();
  register_cell_art();
  register_inv_button();
  register_inv_frame();
  register_cells();
  register_scroll_buttons();
  register_placement_buttons();
  register_marker_art();
  register_option_art();
  register_touch_marker();
  register_option_buttons();
  // Both functions are named here without being called: the table holds them, so battle code can
  // reach the inventory through it later.
  battle::outer_services().placement_timer = placement_timer;
  battle::outer_services().sec_options_destroy = scr_SecOptions_Destroy;
}

}  // namespace inventory
