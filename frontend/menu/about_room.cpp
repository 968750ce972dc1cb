/*
 * Builds the about room and runs its links and back button. The room's builder adds a hidden
 * o_menu_aboutus in frame 1; both links read that frame in each step and destroy themselves once
 * it differs. The addresses sit in two strings that the body text, the links and the overrides
 * share, so the words and the buttons agree on what exists. The web link acts in its release
 * callback, while the rating link and the back button read the input in their own steps.
 */
#include "frontend/menu/about_room.h"

#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "engine/gfx/sprites.h"
#include "frontend/manuals/manual_rooms.h"
#include "frontend/menu/menu_buttons.h"
#include "frontend/titles/title_text.h"

#ifndef COLONY_WEB_URL
#error "COLONY_WEB_URL and COLONY_STORE_URL come from the build"
#endif

namespace frontend {
namespace {

constexpr const char* kRatingText = "Please give us a good rating if you liked the game!";

// Laid out on the menu's backdrop: the name and the room's title between its
// two gold rules, the words below them.
constexpr double kNameY = 56, kNameScale = 1.6, kTitleY = 114, kWordsBelowName = 120;

// The links go as soon as the first about button is not the pressed one.
bool about_links_live(const eng::World& w) { return frame_of<o_menu_aboutus>(w) == 1; }

// All four edges count as inside, so a pointer exactly on the border of the box still hits.
bool pointer_over(const eng::Instance& in, const eng::Finger& f) {
  const eng::Box b = in.bbox();
  return f.x >= b.left && f.x <= b.right && f.y >= b.top && f.y <= b.bottom;
}

// The string is made from the build's value on first use and returned by reference, so that an
// override can write to it. Views from web_page_url() point into it and must not be kept across an
// override.
std::string& web_page() {
  static std::string url = COLONY_WEB_URL;
  return url;
}

std::string& store_page() {
  static std::string url = COLONY_STORE_URL;
  return url;
}

// Invites only to the pages this build has.
std::string about_text() {
  std::string text =
      "Made by a small team who love a colony under siege.#"
      "Thank you for holding the walls with us.";
  // At most one of the three openings is added. With a store page the last line completes the
  // sentence begun by the first or third; with only a web page nothing follows, and with neither
  // the thanks stand alone.
  const bool web = !web_page().empty(), store = !store_page().empty();
  if (web && store) text += "##Visit our web page, or rate the game in the store: ";
  if (web && !store) text += "##Visit our web page.";
  if (!web && store) text += "##Rate the game in the store: ";
  if (store) text += "press RATE US with the right mouse button, or hold a finger on it.";
  return text;
}

class o_about_text : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override {
    // The picture is 784 by 512 with its origin at its centre, so drawing it at (392, 256) covers
    // the area from (0, 0). At 0.35 it stays faint behind the words.
    d.sprite_ext(eng::Sprites::find("s_mainmenuBKG"), 0, 392, 256, 1, 1, 0, eng::c_white, 0.35);
    d.set_alpha(1);
    d.set_halign(eng::HAlign::kCenter);
    d.set_font("font_Acme");
    d.set_colour(eng::make_colour_rgb(240, 200, 70));
    d.text_transformed(x, y, "COLONY", kNameScale, kNameScale, 0);
    d.set_font("fnt_Tutorial");
    d.set_colour(eng::make_colour_rgb(225, 232, 225));
    // For the instance at y 56 this is 56 + 120 = 176, below the lower gold rule, which ends at
    // 154.
    d.text_ext(x, y + kWordsBelowName, about_text(), 22, 560);
    d.set_halign(eng::HAlign::kLeft);
  }
};

}  // namespace

std::string_view web_page_url() { return web_page(); }
std::string_view store_page_url() { return store_page(); }
void override_web_page_url(std::string url) { web_page() = std::move(url); }
void override_store_page_url(std::string url) { store_page() = std::move(url); }

// Only the about room is decided here; other names go to the manual's own table of ways back, so
// one button kind serves both.
std::string_view back_room(std::string_view room) {
  if (room == kAboutRoom) return kMainMenuRoom;
  return manual_back_room(room);
}

void o_Website::on_step() {
  if (!about_links_live(world())) destroy();
}

void o_Website::on_release() {
  if (web_page_url().empty()) {
    world().message(kNoWebPageText);
  } else {
    world().open_url(web_page_url());
  }
}

void o_RateUs::on_step() {
  eng::World& w = world();
  if (!about_links_live(w)) {
    destroy();
    // Leaves at once, so that a link being destroyed does not also answer a release in the same
    // step.
    return;
  }
  const eng::Input& in = w.input();
  if (!in.secondary_released()) return;
  // The release counts when either of the first two fingers is over the button.
  if (!pointer_over(*this, in.finger(0)) && !pointer_over(*this, in.finger(1))) return;
  if (store_page_url().empty()) {
    w.message(kNoStorePageText);
  } else if (w.ask(kRatingText, "I Will", "Later")) {
    w.open_url(store_page_url());
  }
}

void o_BackButton::on_step() {
  eng::World& w = world();
  const eng::Finger& f = w.input().finger(0);
  if (!pointer_over(*this, f)) {
    // The frame follows the pointer in each step: here frame 1 means hovered, not pressed as on
    // the menu's buttons.
    image_index = 0;
    return;
  }
  image_index = 1;
  const std::string_view to = back_room(w.room_name());
  // An empty name means there is no room to go back to; the button still lights but a release does
  // nothing.
  if (f.released && !to.empty()) {
    w.goto_room(to);
    w.audio().play("snd_placement");
  }
}

void register_about_room() {
  using eng::Kinds;
  const eng::KindDefaults button{.sprite = "s_menu_plate", .depth = 0};
  Kinds::add<o_Website>("o_Website", button);
  Kinds::add<o_RateUs>("o_RateUs", button);
  Kinds::add<o_BackButton>("o_BackButton", button);
  // The text also paints the faint backdrop, so its greater depth keeps it behind the buttons at
  // depth 0.
  Kinds::add<o_about_text>("o_about_text", {.depth = 10});
  eng::Rooms::add({.name = kAboutRoom,
                   .background = eng::make_colour_rgb(14, 20, 16),
                   .build = [](eng::World& w) {
                     w.create<o_Inst_TitleControl>(392, kTitleY);
                     w.create<o_about_text>(392, kNameY);
                     // The pressed about button that opened the room stands
                     // for it here, out of sight, so that its links live.
                     o_menu_aboutus* about = w.create<o_menu_aboutus>(-1000, -1000);
                     // Must follow the creation, as on_create sets frame 0, in which the links
                     // would remove themselves.
                     about->image_index = 1;
                     about->visible = false;
                     // The two links stand 142 to each side of the centre at 392; plates 240 wide
                     // leave a gap of 44 between them.
                     w.create<o_Website>(250, 400);
                     w.create<o_RateUs>(534, 400);
                     o_BackButton* back = w.create<o_BackButton>(100, 470);
                     back->image_xscale = back->image_yscale = 0.8;
                   }});
}

}  // namespace frontend
