#include "save/reader.h"

#include <cmath>

#include "engine/core/world.h"
#include "save/check_table.h"

namespace save {

namespace {
constexpr const char* kCheckFailed = "Error 63";
}

void scr_ClearAll(eng::World& world) {
  if (world.ending()) return;
  world.message(kCheckFailed);
  world.end_game(kCheckFailed);
}

double Reader::bounded(std::string_view section, std::string_view key, double largest) {
  const double v = ini_.read_real(section, key, 0);
  if (std::isfinite(v) && std::fabs(v) <= largest) return v;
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

bool Reader::check(double stored, double expected) {
  if (!failed_ && !agrees(stored, expected)) fail();
  return !failed_;
}

void Reader::fail() {
  if (failed_) return;
  failed_ = true;
  scr_ClearAll(world_);
}

}  // namespace save
