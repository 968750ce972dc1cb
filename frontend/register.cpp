#include "frontend/register.h"

#include "frontend/manuals/register.h"
#include "frontend/menu/about_room.h"
#include "frontend/menu/art_menu.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/menu_music.h"
#include "frontend/menu/splash.h"
#include "frontend/pause/pause_menu.h"
#include "frontend/story/register.h"
#include "frontend/titles/title_text.h"

namespace frontend {

void register_kinds() {
  register_pause_menu();
  register_menu_art();
  register_menu_music();
  register_menu_sounds();
  // The splash registers the first room, where the game starts, and the
  // main menu the room that follows it.
  register_splash();
  register_main_menu();
  register_about_room();
  register_title_text();
  register_story();
  register_manuals();
}

}  // namespace frontend
