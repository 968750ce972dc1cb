/*
 * Keeps one settings record for the whole process, filled from the build's macros on first use.
 * Trailing slashes are cut both there and on an override, because the addresses built from it add
 * their own.
 */
#include "frontend/ranking/ranking_settings.h"

#ifndef COLONY_RANKING_URL
#error "COLONY_RANKING_URL, COLONY_RANKING_TAG and COLONY_RANKING_HASHKEY come from the build"
#endif

namespace frontend {
namespace {

RankingSettings& current() {
  static RankingSettings settings = [] {
    RankingSettings s{COLONY_RANKING_URL, COLONY_RANKING_TAG, COLONY_RANKING_HASHKEY};
    while (!s.url.empty() && s.url.back() == '/') s.url.pop_back();
    return s;
  }();
  return settings;
}

}  // namespace

const RankingSettings& ranking_settings() { return current(); }

void override_ranking_settings(RankingSettings settings) {
  while (!settings.url.empty() && settings.url.back() == '/') settings.url.pop_back();
  // Assigns into the same object, so references handed out earlier see the new values too.
  current() = std::move(settings);
}

}  // namespace frontend
