/*
 * Computes the check values that are saved beside a soldier's fields and compares them on reading.
 * A field's rule is looked up by name with soldier_check, applied with check_copy and the result
 * compared with agrees. The walking speed has no fixed rule: its factor is drawn at random, and
 * the product is stored with it.
 */
#include "save/check_table.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/random.h"

namespace save {
namespace {

struct FieldRule {
  std::string_view field;
  CheckRule rule;
};

// One pair of constants per guarded soldier field. Changing any of them makes
// every existing save file fail its check, so they never change.
constexpr std::array<FieldRule, 53> kSoldierChecks = {{
    {"cash", {3.1, 268}},
    {"life", {6.8, 1245}},
    {"mine", {3.4, 2222}},
    {"minimine", {7.1, 3199}},
    {"tripwire", {3.7, 4176}},
    {"claymore", {7.4, 5153}},
    {"mininuke", {4, 6130}},
    {"fremine", {7.7, 7107}},
    {"poimine", {4.3, 8084}},
    {"blamine", {8, 61}},
    {"firmine", {4.6, 1038}},
    {"woodspike", {8.3, 2015}},
    {"wirefence", {4.9, 2992}},
    {"barbedfence", {8.6, 3969}},
    {"brick", {5.2, 4946}},
    {"wowall", {8.9, 5923}},
    {"cemwall", {5.5, 6900}},
    {"metgate", {2.1, 7877}},
    {"metdoor", {5.8, 8854}},
    {"turrent", {2.4, 831}},
    {"spiketurrent", {6.1, 1808}},
    {"arrowturrent", {2.7, 2785}},
    {"homingturrent", {6.4, 3762}},
    {"minturr", {3, 4739}},
    {"lazturr", {6.7, 5716}},
    {"fireturr", {3.3, 6693}},
    {"poiturr", {7, 7670}},
    {"smaturr", {3.6, 8647}},
    {"gas", {7.3, 624}},
    {"c4", {3.9, 1601}},
    {"time_c4", {7.6, 2578}},
    {"domi_c4", {4.2, 3555}},
    {"exp_shoot", {7.9, 4532}},
    {"sti_bomb", {4.5, 5509}},
    {"firework", {8.2, 6486}},
    {"lav_bomb", {4.8, 7463}},
    {"dem_stick", {8.5, 8440}},
    {"dem_deton", {5.1, 417}},
    {"dem_wire", {8.8, 1394}},
    {"gunpow", {5.4, 2371}},
    {"sawfan", {2, 3348}},
    {"droidbug", {5.7, 4325}},
    {"turr_bug", {2.3, 5302}},
    {"med_bot", {6, 6279}},
    {"gua_bot", {2.6, 7256}},
    {"recruitticket", {6.3, 8233}},
    {"wrench", {2.9, 210}},
    {"machineammo", {6.6, 1187}},
    {"shotgunammo", {3.2, 2164}},
    {"sniperammo", {6.9, 3141}},
    {"handgunammo", {3.5, 4118}},
    {"grenade", {7.2, 5095}},
    {"healthitem", {3.8, 6072}},
}};

// The walking speed's factor is a negative number well away from 0, so that
// the product moves with the speed.
constexpr double kSpeedFactorLow = -997, kSpeedFactorHigh = -3;

}  // namespace

// Cash of 100 gives 100 * 3.1 - 268 = 42, and cash of 0 gives -268, so an empty field still has a
// copy that tells.
double check_copy(const CheckRule& rule, double value) { return value * rule.factor - rule.addend; }

// The tolerance is absolute. The smallest factor in the table is 2, so changing a value by one
// whole unit moves its copy by at least 2, far beyond it.
bool agrees(double a, double b) { return std::fabs(a - b) <= kCheckTolerance; }

// Matches the exact spelling, case included. The pointer leads into the constant table, so it
// stays valid and must not be freed.
const CheckRule* soldier_check(std::string_view field) {
  for (const FieldRule& r : kSoldierChecks) {
    if (r.field == field) return &r.rule;
  }
  return nullptr;
}

// The array's size is written out as 53: one row too many does not compile, but a row taken out
// would leave a blank one and the same count.
int soldier_check_count() { return static_cast<int>(kSoldierChecks.size()); }

double draw_speed_factor(eng::Random& random) {
  return random.real(kSpeedFactorLow, kSpeedFactorHigh);
}

// A speed of 4 with a factor of -250 is stored as -1000; the reader needs that very factor to
// repeat the product.
double speed_product(double speed, double factor) { return speed * factor; }

}  // namespace save
