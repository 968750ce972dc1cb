/*
 * Registers the manual's art, object kinds and rooms in one call, with the rooms last, after the
 * kinds that their builders create.
 */
#include "frontend/manuals/register.h"

#include "frontend/manuals/art_manuals.h"
#include "frontend/manuals/manual_buttons.h"
#include "frontend/manuals/manual_rooms.h"
#include "frontend/manuals/picture_pages.h"
#include "frontend/manuals/text_control.h"

namespace frontend {

void register_manuals() {
  register_manual_art();
  register_manual_buttons();
  register_picture_pages();
  register_text_control();
  register_manual_rooms();
}

}  // namespace frontend
