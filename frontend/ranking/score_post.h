#pragma once

#include <string>
#include <string_view>

#include "frontend/ranking/ranking_settings.h"

namespace frontend {

// The longest colony name the prompt takes, in characters.
inline constexpr size_t kMaxColonyNameChars = 32;
// The most of a service answer that the message box shows, in characters.
inline constexpr size_t kMaxAnswerChars = 200;

// The name as the player typed it, cut to kMaxColonyNameChars whole UTF-8
// characters.
std::string cap_colony_name(std::string_view typed);

// The post's signature: SHA-1 (40 lowercase hex digits) of the hash key, the
// name as typed and the score's decimal text, joined without separators.
std::string score_post_hash(const RankingSettings& s, std::string_view name, long long score);

// The post's address: the four query keys in the service's order, the name
// percent-encoded byte by byte so that it stays one "player" value.
std::string score_post_url(const RankingSettings& s, std::string_view name, long long score);

// The address of the page of the 50 best colonies.
std::string top_colonies_url(const RankingSettings& s);

// A service answer made fit for the message box: invalid UTF-8 shown as '?',
// line breaks and tabs as spaces, other control characters dropped, and at
// most kMaxAnswerChars characters kept ("..." marks a cut).
std::string answer_for_message_box(std::string_view raw);

}  // namespace frontend
