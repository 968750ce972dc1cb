#pragma once

#include <string>

namespace frontend {

// Where the online ranking lives and how a post is signed. They come from
// the build; an empty one switches the ranking off. The hash key signs a post
// and is never sent, logged or shown.
struct RankingSettings {
  std::string url;      // scheme and host, no trailing slash
  std::string tag;      // the service account tag, sent as "tagid"
  std::string hashkey;  // put in front of the hashed text

  // Posting needs all three; the page only the address.
  bool can_post() const { return !url.empty() && !tag.empty() && !hashkey.empty(); }
  bool has_page() const { return !url.empty(); }
};

// The settings the ranking buttons use: the build's, unless a test replaced them.
const RankingSettings& ranking_settings();

// Replaces the build's settings in this process (tests point the game at a
// server of their own with a key of their own this way).
void override_ranking_settings(RankingSettings settings);

}  // namespace frontend
