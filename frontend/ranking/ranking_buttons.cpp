/*
 * Lets the player post the day reached and open the ranking page from the pause menu. Both buttons
 * go through the same gates on a release: no open question or picture, then the click sound, then
 * the settings each one needs. Posting is split in two: the release sends the request and keeps
 * its id, and the reply handler compares that id when an answer comes in.
 */
#include "frontend/ranking/ranking_buttons.h"

#include <cmath>

#include "battle/day/day_system.h"
#include "engine/core/kinds.h"
#include "frontend/pause/pause_menu.h"
#include "frontend/ranking/ranking_settings.h"
#include "frontend/ranking/score_post.h"

namespace frontend {
namespace {

constexpr const char* kNamePrompt = "Add Your Colony Name Below";
constexpr const char* kFailedPost = "null";

bool menu_busy(const eng::World& w) { return pause_question_open(w) || pause_picture_open(w); }

}  // namespace

void o_AddRankingButton::on_create() {
  MenuPart::on_create();
  // Made while the level is still active, so the day cycle can be read.
  const battle::o_daysystem* days = world().first<battle::o_daysystem>();
  player_score = days ? days->day : 0;
  request_id = 0;
}

void o_AddRankingButton::on_release() {
  eng::World& w = world();
  if (menu_busy(w)) return;
  w.audio().play("snd_Wrench");
  const RankingSettings& settings = ranking_settings();
  // Tested before the prompt, so nobody types a name that cannot be sent.
  if (!settings.can_post()) {
    w.message(kNoRankingText);
    return;
  }
  const std::string name = cap_colony_name(w.prompt(kNamePrompt, ""));
  // A whole number is needed because its decimal text goes into both the signature and the
  // address; a negative score becomes 0. The same name and score are passed to both calls below so
  // that the two agree.
  const long long score = std::llround(std::max(0.0, player_score));
  hash = score_post_hash(settings, name, score);
  request_id = static_cast<double>(w.http_post(score_post_url(settings, name, score)));
}

void o_AddRankingButton::on_async_http(const eng::HttpReply& reply) {
  std::string text = kFailedPost;
  // An error status is the service failing, whatever text comes with it.
  const bool answered = reply.ok && reply.status >= 200 && reply.status <= 299;
  // Id 0 means that nothing was posted yet. A 200 or 204 counts as an answer, while a 302 or 404
  // leaves the text at kFailedPost.
  if (request_id != 0 && reply.id == static_cast<long>(request_id) && answered) {
    text = answer_for_message_box(reply.text);
  }
  world().message(text);
}

void o_AddRankingButton::fields(eng::FieldVisitor& v) {
  MenuPart::fields(v);
  v("player_score", player_score);
  v("request_id", request_id);
  v("hash", hash);
}

void o_ChecktRanks::on_release() {
  eng::World& w = world();
  if (menu_busy(w)) return;
  w.audio().play("snd_Wrench");
  const RankingSettings& settings = ranking_settings();
  if (!settings.has_page()) {
    w.message(kNoRankingText);
    return;
  }
  w.open_url(top_colonies_url(settings));
}

void register_ranking_buttons() {
  const eng::KindDefaults ranking{.sprite = "s_menu_ranking", .depth = -2001};
  eng::Kinds::add<o_AddRankingButton>("o_AddRankingButton", ranking);
  eng::Kinds::add<o_ChecktRanks>("o_ChecktRanks", ranking);
}

}  // namespace frontend
