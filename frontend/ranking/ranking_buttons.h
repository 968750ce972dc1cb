#pragma once

#include "frontend/pause/menu_part.h"

namespace frontend {

// The online ranking's two buttons in the pause menu. Both act on a release,
// and refuse while a question or a picture of the menu is open.

// Posts the day reached under a colony name that the player types; the
// service's answer comes back later and is shown in a message box.
class o_AddRankingButton : public MenuPart {
 public:
  double player_score = 0;  // the day when the menu opened
  double request_id = 0;    // the last post's, 0 before the first
  std::string hash;         // the last post's signature

  void on_create() override;
  void on_release() override;
  void on_async_http(const eng::HttpReply& reply) override;
  void fields(eng::FieldVisitor& v) override;

 private:
  std::string_view caption() const override { return "POST MY DAY"; }
};

// Opens the service's page of the 50 best colonies in the browser.
class o_ChecktRanks : public MenuPart {
 public:
  void on_release() override;

 private:
  std::string_view caption() const override { return "TOP COLONIES"; }
};

// What both buttons say when this build has no ranking service.
inline constexpr const char* kNoRankingText =
    "There is no online ranking in this version of the game.";

void register_ranking_buttons();

}  // namespace frontend
