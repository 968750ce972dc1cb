/*
 * Turns a name and a score into a signed post address, and a raw service answer into text fit to
 * show. The signature covers the hash key, the raw name and the score, while the address carries
 * the name encoded. UTF-8 is handled by hand: the name is cut by counting lead bytes, and the
 * answer is decoded and checked character by character.
 */
#include "frontend/ranking/score_post.h"

#include <cstdint>

#include "engine/net/sha1.h"
#include "engine/net/url.h"

namespace frontend {
namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one UTF-8 character at `i`; returns its length, or 0 when the bytes
// there are not a well-formed character.
size_t decode(std::string_view s, size_t i, std::uint32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  size_t len;
  std::uint32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2, min = 0x80, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, min = 0x800, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (!continuation(b)) return 0;
    // Each further byte adds six bits: E2 82 AC starts at 2, becomes 130 and ends as 8364, which
    // is U+20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  // Refuses values written in more bytes than they need (C0 80 gives 0, below the minimum of
  // 0x80), surrogates, and values beyond the end of Unicode.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

std::string cap_colony_name(std::string_view typed) {
  size_t chars = 0, i = 0;
  while (i < typed.size()) {
    // Continuation bytes are not counted, so the loop stops at the lead byte of the 33rd character
    // and the 32nd keeps all its bytes.
    if (!continuation(static_cast<unsigned char>(typed[i])) && chars++ == kMaxColonyNameChars) {
      break;
    }
    ++i;
  }
  return std::string(typed.substr(0, i));
}

std::string score_post_hash(const RankingSettings& s, std::string_view name, long long score) {
  // With key "k", name "Ann" and score 12 the hashed text is "kAnn12".
  std::string text = s.hashkey;
  text += name;
  text += std::to_string(score);
  return eng::sha1_hex(text);
}

std::string score_post_url(const RankingSettings& s, std::string_view name, long long score) {
  return s.url + "/handle_score.php?tagid=" + eng::percent_encode(s.tag) +
         "&player=" + eng::percent_encode(name) + "&score=" + std::to_string(score) +
         "&hash=" + score_post_hash(s, name, score);
}

std::string top_colonies_url(const RankingSettings& s) { return s.url + "/Tessarine-TOP-50"; }

std::string answer_for_message_box(std::string_view raw) {
  std::string out;
  size_t chars = 0, i = 0;
  while (i < raw.size()) {
    std::uint32_t cp = 0;
    const size_t len = decode(raw, i, cp);
    std::string_view shown;
    if (len == 0) {
      shown = "?";
    } else if (cp == '\n' || cp == '\r' || cp == '\t') {
      shown = " ";
    } else if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
      shown = {};
    } else {
      shown = raw.substr(i, len);
    }
    // A bad byte is skipped alone, so a valid character right after it is still found.
    i += len == 0 ? 1 : len;
    if (shown.empty()) continue;
    // Tested only when one more visible character is due, so an answer of exactly 200 gets no
    // dots.
    if (chars == kMaxAnswerChars) {
      out += "...";
      break;
    }
    out += shown;
    ++chars;
  }
  return out;
}

}  // namespace frontend
