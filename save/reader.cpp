#include "save/reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "engine/core/world.h"
#include "save/check_table.h"

namespace save {

namespace {

constexpr const char* kCheckFailed = "Error 63";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The index that the section `name` gives after its first `cut` characters,
// or -1 when the rest is no index (digits without a leading zero). An index
// too long for any instance reads as the largest.
long index_after(std::string_view name, size_t cut) {
  const std::string_view digits = name.substr(cut);
  if (digits.empty() || (digits.size() > 1 && digits.front() == '0')) return -1;
  if (digits.size() > 9) return std::numeric_limits<long>::max();
  long index = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), index);
  return index;
}

}  // namespace

void scr_ClearAll(eng::World& world) {
  if (world.ending()) return;
  world.message(kCheckFailed);
  world.end_game(kCheckFailed);
}

double Reader::bounded(std::string_view section, std::string_view key, double largest) {
  if (!ini_.key_exists(section, key)) return 0;
  const std::optional<double> v = ini_.read_number(section, key);
  if (v && std::isfinite(*v) && std::fabs(*v) <= largest) return *v;
  fail();
  return 0;
}

double Reader::required(std::string_view section, std::string_view key, double largest) {
  if (!ini_.read_number(section, key)) {
    fail();
    return 0;
  }
  return bounded(section, key, largest);
}

double Reader::real(std::string_view section, std::string_view key) {
  return bounded(section, key, kLargestValue);
}

double Reader::place(std::string_view section, std::string_view key) {
  return bounded(section, key, kLargestPlace);
}

double Reader::stored(std::string_view section, std::string_view key) {
  return bounded(section, key, std::numeric_limits<double>::max());
}

bool Reader::check(double stored, double expected) {
  if (!failed_ && !agrees(stored, expected)) fail();
  return !failed_;
}

void Reader::fail() {
  if (failed_) return;
  failed_ = true;
  scr_ClearAll(world_);
}

void Reader::kind_ended(std::string_view prefix, std::string_view marker, int index) {
  ends_.push_back({std::string(prefix), std::string(marker), index});
}

// One look at every section: a name is a prefix followed by an index in any
// way of cutting it where the rest is digits, so only the cuts at the length
// of a prefix that a kind ended on are looked up.
bool Reader::no_gaps() {
  if (failed_) return false;
  std::unordered_map<std::string_view, std::vector<const KindEnd*>> by_prefix;
  std::uint64_t lengths = 0;  // bit n: a prefix of n characters
  for (const KindEnd& e : ends_) {
    by_prefix[e.prefix].push_back(&e);
    if (e.prefix.size() < 64) lengths |= std::uint64_t{1} << e.prefix.size();
  }
  for (std::string_view name : ini_.section_names()) {
    size_t digits_from = name.size();
    while (digits_from > 0 && is_digit(name[digits_from - 1])) --digits_from;
    for (size_t cut = std::max<size_t>(digits_from, 1); cut < std::min<size_t>(name.size(), 64);
         ++cut) {
      if ((lengths >> cut & 1) == 0) continue;
      const long index = index_after(name, cut);
      if (index < 0) continue;
      const auto kinds = by_prefix.find(name.substr(0, cut));
      if (kinds == by_prefix.end()) continue;
      for (const KindEnd* e : kinds->second) {
        if (index < e->index) continue;
        if (e->marker.empty() || ini_.key_exists(name, e->marker)) {
          fail();
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace save
