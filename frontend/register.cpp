#include "frontend/register.h"

#include "frontend/art_menu.h"
#include "frontend/main_menu.h"
#include "frontend/menu_music.h"
#include "frontend/pause_menu.h"
#include "frontend/title_text.h"

namespace frontend {

void register_kinds() {
  register_pause_menu();
  // The main menu registers the first room, where the game starts.
  register_menu_art();
  register_menu_music();
  register_main_menu();
  register_title_text();
}

}  // namespace frontend
