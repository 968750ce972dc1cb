/*
 * Shows the story as one long page and closes it again. The constant text is converted once to the
 * text engine's line breaks and drawn relative to the page's position, so the drag scroll moves
 * the text by moving the page. Each step the page first looks at its menu button's frame and then
 * at the player's input; leaving goes through close_story, which resets the button and removes the
 * page together with its backdrop, chaser and close button.
 */
#include "frontend/story/story_page.h"

#include <string>

#include "engine/core/kinds.h"
#include "frontend/pause/pause_menu.h"

namespace frontend {
namespace {

// The button's kind is looked up by name, so both users have to cope with a kind that is not
// registered.
constexpr const char* kStoryButton = "o_menu_story";
constexpr double kMargin = 10, kLineWidth = 750, kLineSeparation = 20;

constexpr std::string_view kStory =
    "-STORY-\r\n"
    "\r\n"
    "It began as a fever in one crowded city, and within a season it had crossed "
    "every border. The infected did not stay down when they died: they rose, hungry, "
    "and went looking for the living. Cures were promised and abandoned. Mankind went"
    " to war against them with every army it had.\r\n"
    "\r\n"
    "The war went badly from the first week. Every soldier who fell stood up again on"
    " the other side, so each battle that was lost made the enemy larger. One by one "
    "the armies broke, and the governments that had sent them out fell silent.\r\n"
    "\r\n"
    "The last survivors went underground. In mines, metro tunnels and old shelters "
    "they sealed the doors behind them and listened to the dead scratching at the "
    "steel, while the surface belonged to the horde.\r\n"
    "\r\n"
    "Beneath the earth a new order was built. There were no more nations, only the "
    "Council and the Corps: the Council kept the people fed, and the Corps trained "
    "every able hand to shoot, to build and to hold a line. Nobody who lived through "
    "the war above ever forgot what a single open gate could cost.\r\n"
    "\r\n"
    "Years passed. The tunnels grew crowded, the air grew stale and the stores ran "
    "low, and the Council knew that mankind could not live in the dark forever. "
    "Someone had to take back the ground above.\r\n"
    "\r\n"
    "So the Corps went up. Squads cleared a patch of land, raised walls around it and"
    " called it a colony; then another, and another. Each colony is a foothold for "
    "the people below, and each is hunted day and night by the hordes outside its "
    "gates.\r\n"
    "\r\n"
    "A colony stands only as long as its squad does. Walls wear down, mines run out "
    "and turrets fall silent, but a commander who plans well can hold for a hundred "
    "days, and a colony that lasts a hundred days stands for good.\r\n"
    "Every day counts.\r\n"
    "\r\n"
    "Welcome to the colony, soldier. Your squad is waiting at the gate, the store is "
    "open until the gates are, and the dead are already coming. Hold the walls.\r\n"
    "\r\n"
    "\r\n"
    "\r\n";

// The story button's frame, or -1 when the room has none.
double story_button_frame(const eng::World& w) {
  const eng::KindId k = eng::Kinds::find(kStoryButton);
  // The result -1 differs from frame 0, which the page takes as its order to go, so a page in a
  // room without the button stays open.
  if (k == eng::kNoKind || w.list(k).empty()) return -1;
  return w.list(k).front()->image_index;
}

// The text engine breaks lines at '#'.
std::string drawable(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // A line break pair becomes one '#', so "a\r\nb" turns into "a#b"; the extra step skips the
    // '\n'. A '\r' or '\n' on its own is copied as it is.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += '#';
      ++i;
    } else if (text[i] == '#') {
      // A '#' that belongs to the text is escaped, or it would break the line.
      out += "\\#";
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string_view story_text() { return kStory; }

void close_story(eng::World& w) {
  if (const eng::KindId k = eng::Kinds::find(kStoryButton); k != eng::kNoKind) {
    // Frame 0 marks the story as closed; it is also what on_step watches for.
    for (eng::Instance* b : w.list(k)) b->image_index = 0;
  }
  remove_all<o_menu_blkbkg, o_mbox, o_menu_close, o_storypage>(w);
  w.audio().play("snd_placement");
}

void o_storypage::on_step() {
  eng::World& w = world();
  // The button was reset elsewhere, so the page goes. The return keeps the input checks from
  // running for a page already destroyed.
  if (story_button_frame(w) == 0) {
    destroy();
    return;
  }
  // The close button made with the page acts only in the pause menu, so the
  // page itself takes the way back: the back key, or finger 0 lifting over
  // its close button.
  if (w.exists<object_menu_frame>()) return;
  const eng::Input& in = w.input();
  const eng::Finger& f = in.finger(0);
  bool leave = in.key_pressed(eng::kBackKey);
  if (f.released) {
    // The result is joined with "or", so a back key pressed in the same step still counts, and
    // with several close buttons a lift over one of them is enough.
    w.each<o_menu_close>([&](eng::Instance& c) { leave = leave || finger_inside(c, f); });
  }
  // Kept last, since close_story removes this very page.
  if (leave) close_story(w);
}

void o_storypage::on_draw(eng::Draw& d) {
  // Converted on the first draw and kept, as the story does not change while the game runs.
  static const std::string text = drawable(kStory);
  d.set_font("fnt_mainmenu");
  d.set_colour(eng::make_colour_rgb(225, 230, 215));
  d.set_alpha(1);
  d.set_halign(eng::HAlign::kLeft);
  d.set_valign(eng::VAlign::kTop);
  // Lines wrap at 750 pixels and stand 20 apart. The start follows the page's y, so each scroll
  // step of 17 pixels shifts the whole text by as much.
  d.text_ext(x + kMargin, y + kMargin, text, kLineSeparation, kLineWidth);
}

// Depth -60 puts the text in front of the backdrop, which lies at -50.
void register_story_page() { eng::Kinds::add<o_storypage>("o_storypage", {.depth = -60}); }

}  // namespace frontend
