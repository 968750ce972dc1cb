#pragma once

#include <string_view>

namespace eng {
class Random;
}

namespace save {

// A check copy is a fixed function of the value it guards: the value times a
// factor, less an addend. The writers and the reader share these rules, so a
// file written by one always passes the other.
struct CheckRule {
  double factor;
  double addend;
};

double check_copy(const CheckRule& rule, double value);

// The one tolerance with which the save file's values are compared. Numbers are
// written in their shortest round-trip form, so an honest file reads back the
// very doubles that were written and its check copies agree exactly; the
// tolerance only has to be small enough that any real edit shows.
inline constexpr double kCheckTolerance = 1e-6;

// Within the tolerance (false for NaN, so a damaged number never passes).
bool agrees(double a, double b);

// The rule of a soldier field that carries a check copy (cash, life and the
// 51 item counts), or null for a field that carries none.
const CheckRule* soldier_check(std::string_view field);
// How many soldier fields carry a check copy.
int soldier_check_count();

// The walking speed is guarded by a factor drawn afresh at every full save:
// the file holds the factor and the speed times it.
double draw_speed_factor(eng::Random& random);
double speed_product(double speed, double factor);

}  // namespace save
