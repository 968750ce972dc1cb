/*
 * Gives the smaller menu buttons their actions. An accepted press puts the button in frame 1;
 * restart, exit and story also reset the others to frame 0, so a button can tell from its own
 * frame that another has taken over. Restart and exit then open their questions, about and manual
 * change the room through an alarm, and the story creates its instances over the menu.
 */
#include "frontend/menu/menu_buttons.h"

#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "frontend/menu/about_room.h"
#include "frontend/menu/menu_questions.h"

namespace frontend {
namespace {

// One step between the press and the room change gives the lit plate a chance to be drawn.
constexpr int kRoomChangeDelay = 1;

// The story is its own family's work: the button finds its kinds by name and
// stays silent while this build has none.
constexpr const char* kStoryBackdrop = "o_menu_blkbkg";
constexpr const char* kStoryPage = "o_storypage";
constexpr double kStoryPageViewX = 10, kStoryPageViewY = 10;
constexpr double kStoryCloseViewX = 700, kStoryCloseViewY = 470;

bool any_of_kind(const eng::World& w, const char* name) {
  const eng::KindId k = eng::Kinds::find(name);
  // The kind is tested first, so the list is never asked for a kind that is not registered.
  return k != eng::kNoKind && !w.list(k).empty();
}

}  // namespace

bool manual_available() { return eng::Rooms::find(kManualRoom) != eng::kNoRoom; }

bool story_backdrop_shown(const eng::World& w) { return any_of_kind(w, kStoryBackdrop); }

void o_menu_restart::on_press() {
  eng::World& w = world();
  const o_mainmenu_control* menu = w.first<o_mainmenu_control>();
  // Without a controller or a seen save file there is nothing to clear, so the press is dropped
  // without a sound.
  if (!menu || menu->havefile != 1 || story_backdrop_shown(w) || restart_question_open(w)) return;
  w.audio().play("snd_Wrench");
  image_index = 1;
  put_in_frame_0<o_menu_start, o_menu_tutorial, o_menu_aboutus, o_menu_exitgame>(w);
  open_restart_question(w);
}

void o_menu_restart::on_draw(eng::Draw& d) {
  const o_mainmenu_control* menu = world().first<o_mainmenu_control>();
  // Worked out at each draw, so the button brightens as soon as havefile becomes 1. The base
  // method uses image_alpha for the caption too.
  image_alpha = menu && menu->havefile == 1 ? 1 : 0.45;
  MainMenuButton::on_draw(d);
}

void o_menu_exitgame::on_press() {
  eng::World& w = world();
  if (image_index == 0 && !story_backdrop_shown(w) && !restart_question_open(w)) {
    w.audio().play("snd_knife_out");
    image_index = 1;
    put_in_frame_0<o_menu_start, o_menu_restart, o_menu_tutorial, o_menu_aboutus>(w);
    open_exit_question(w);
  }
  // Outside the condition, so a refused press is heard as well.
  w.audio().play("snd_placement");
}

void o_menu_exitgame::on_step() {
  eng::World& w = world();
  // Frame 0 with the question still open means this button was reset, so its question goes. While
  // the restart question is open the removal waits.
  if (!restart_question_open(w) && image_index == 0 && exit_question_open(w)) {
    remove_all<o_exitask, o_yesexit, o_cancelexit>(w);
  }
}

void o_menu_aboutus::on_press() {
  eng::World& w = world();
  w.audio().play("snd_placement");
  // Frame 1 means a room change is already pending; a second press must not start the alarm again.
  if (image_index != 0 || exit_question_open(w) || restart_question_open(w)) return;
  w.audio().play("snd_bpress01");
  image_index = 1;
  alarm[0] = kRoomChangeDelay;
}

void o_menu_aboutus::on_alarm(int) { world().goto_room(kAboutRoom); }

void o_menu_tutorial::on_press() {
  // Until the manual is built the button stays still rather than leave for
  // a room that is not there.
  if (!manual_available()) return;
  world().audio().play("snd_placement");
  image_index = 1;
  alarm[0] = kRoomChangeDelay;
}

void o_menu_tutorial::on_alarm(int) {
  if (manual_available()) world().goto_room(kManualRoom);
}

void o_menu_story::on_press() {
  eng::World& w = world();
  const eng::KindId backdrop = eng::Kinds::find(kStoryBackdrop);
  const eng::KindId page = eng::Kinds::find(kStoryPage);
  // Both kinds are needed: a backdrop without its page would cover the menu with nothing to read.
  if (backdrop == eng::kNoKind || page == eng::kNoKind) return;
  if (!exit_question_open(w) && !restart_question_open(w) && !story_backdrop_shown(w) &&
      image_index == 0) {
    w.audio().play("snd_bpress01");
    image_index = 1;
    put_in_frame_0<o_menu_start, o_menu_restart, o_menu_tutorial, o_menu_aboutus, o_menu_exitgame>(
        w);
  }
  const eng::View& v = w.view();
  // Each part is made only if it is missing, so a further press in frame 1 can bring back a lost
  // page without doubling the backdrop. The close button is made together with the page.
  if (image_index == 1 && !story_backdrop_shown(w)) w.create(backdrop, v.x + 392, v.y + 256);
  if (image_index == 1 && w.list(page).empty()) {
    w.create(page, v.x + kStoryPageViewX, v.y + kStoryPageViewY);
    w.create(eng::Kinds::find("o_menu_close"), v.x + kStoryCloseViewX, v.y + kStoryCloseViewY);
  }
}

void register_menu_buttons() {
  using eng::Kinds;
  const eng::KindDefaults button{.sprite = "s_menu_plate", .depth = 0};
  Kinds::add<o_menu_restart>("o_menu_restart", button);
  Kinds::add<o_menu_exitgame>("o_menu_exitgame", button);
  Kinds::add<o_menu_aboutus>("o_menu_aboutus", button);
  Kinds::add<o_menu_tutorial>("o_menu_tutorial", button);
  Kinds::add<o_menu_story>("o_menu_story", button);
}

}  // namespace frontend
