#pragma once

#include <string>

#include "frontend/menu/main_menu.h"

namespace frontend {

// The about room: who made the game, a link to the maker's web page and one
// that asks for a rating in the app store. Its links live while the about
// button that opened it stays pressed (frame 1).
inline constexpr const char* kAboutRoom = "rm_AboutUs";

// Opens the maker's web page on a release; says so when this build has none.
class o_Website : public MainMenuButton {
 public:
  void on_step() override;
  void on_release() override;

 private:
  std::string_view caption() const override { return "OUR WEB PAGE"; }
};

// Asks for a rating on a release of the secondary button over it (the right
// mouse button; a long press on a touch screen); says so when this build has
// no store page. An ordinary tap does nothing.
class o_RateUs : public MainMenuButton {
 public:
  void on_step() override;

 private:
  std::string_view caption() const override { return "RATE US"; }
};

// Leads one room up (the about room and the manual's first room lead to the
// main menu) when the first finger lifts over it; lit while the pointer is over it.
class o_BackButton : public MainMenuButton {
 public:
  void on_step() override;

 private:
  std::string_view caption() const override { return "BACK"; }
};

// The room that the back button of `room` leads to ("" for none).
std::string_view back_room(std::string_view room);

// Where the two links go: the build's settings ("" when unset, as by default).
std::string_view web_page_url();
std::string_view store_page_url();
// Replace the build's addresses in this process (for tests).
void override_web_page_url(std::string url);
void override_store_page_url(std::string url);

// What the two buttons say when this build has no such page.
inline constexpr const char* kNoWebPageText = "There is no web page in this version of the game.";
inline constexpr const char* kNoStorePageText =
    "There is no store page in this version of the game.";

void register_about_room();

}  // namespace frontend
