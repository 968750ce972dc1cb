#include "save/top_level.h"

#include <initializer_list>
#include <string_view>

#include "battle/day/day_cards.h"
#include "battle/day/day_system.h"
#include "battle/day/gate_switch.h"
#include "battle/rules/globals.h"
#include "battle/rules/named_kinds.h"
#include "battle/squad/select_ring.h"
#include "engine/core/world.h"
#include "engine/files/ini.h"
#include "save/check_table.h"
#include "save/reader.h"

namespace save {
namespace {

struct Key {
  const char* section;
  const char* key;
};

constexpr Key kNewDay = {"10246", "244"};
constexpr Key kZombSpawn = {"9965A", "7655A"};
constexpr Key kZCreate = {"24525", "aaAB6a"};
constexpr Key kZCreated = {"9924BH", "2564"};
constexpr Key kFullZ = {"197LL", "2425PPPPPPPPH"};
constexpr Key kMoveSpeed = {"2564", "182"};
constexpr Key kSpeedFactor = {"889944OOPP", "2323"};
constexpr Key kSpeedProduct = {"889944OOPP", "2458"};
constexpr Key kAutoWarn = {"245KKPPKK", "69455TTTTKKK"};
constexpr Key kWeaponSwitchFrame = {"DUMP_ANDROID8893", "ANDROID_DUMP0000000000000672FGHD"};
constexpr Key kHandgunSwitchFrame = {"DUMP_ANDROID36577777HI000000000", "00000000111920000000HHIJ"};
constexpr Key kKnifeSwitchFrame = {"DUMP_ANDROID3650000090", "000127865DUMPSTATE"};
constexpr Key kGateX = {"DUMP994MMMMMMM", "XXXXXX09"};
constexpr Key kGateY = {"DUMP994MMMMMMMYYYYY", "YYYYYYYY"};
constexpr Key kGateStop = {"DUMP8900000000", "0000i0000i"};
constexpr Key kGateFrame = {"DUMP77738", "DUMP002455425"};
constexpr Key kGateSpeed = {"DUMP02333332", "0000000188829"};
constexpr Key kRingX = {"0001929", "DUMPHOLD_242400HH0000000000000"};
constexpr Key kRingY = {"0001929", "DUMPHOLD_2429000HH0000000000000"};
constexpr Key kDayEndX = {"INFODUMP", "65DUMPALL"};
constexpr Key kDayEndY = {"INFODUMP", "DUMPMEMORY897"};

// The HUD's weapon switches come with the HUD; they are saved only when all
// three exist.
constexpr const char* kWeaponSwitch = "object_weap_switch";
constexpr const char* kHandgunSwitch = "object_hgun_switch";
constexpr const char* kKnifeSwitch = "object_knife_switch";

void put(eng::Ini& ini, Key k, double v) { ini.write_real(k.section, k.key, v); }
double get(Reader& r, Key k) { return r.real(k.section, k.key); }
double get_place(Reader& r, Key k) { return r.place(k.section, k.key); }
bool has(const Reader& r, Key k) { return r.has(k.section, k.key); }
// A position key, whose default is where the loading instance stands.
double get_x(Reader& r, Key k) { return has(r, k) ? get_place(r, k) : r.default_x(); }
double get_y(Reader& r, Key k) { return has(r, k) ? get_place(r, k) : r.default_y(); }

struct Switches {
  eng::Instance *weapon, *handgun, *knife;
  bool all() const { return weapon && handgun && knife; }
};

Switches find_switches(const eng::World& w) {
  return {battle::first_named(w, kWeaponSwitch), battle::first_named(w, kHandgunSwitch),
          battle::first_named(w, kKnifeSwitch)};
}

// Sections that occur once in the file; any other section holds an instance.
bool is_top_level_section(std::string_view name) {
  for (const Key& k : {kNewDay, kZombSpawn, kZCreate, kZCreated, kFullZ, kMoveSpeed, kSpeedFactor,
                       kAutoWarn, kWeaponSwitchFrame, kHandgunSwitchFrame, kKnifeSwitchFrame,
                       kGateX, kGateY, kGateStop, kGateFrame, kGateSpeed, kRingX, kDayEndX}) {
    if (name == k.section) return true;
  }
  return name.empty();
}

// Whether the top level describes a day that play can go on from. The two
// flags are only ever 0 or 1; the day's last kill clears `newday` and brings
// the day-end card, which stays until the rewards room marks the new day, so
// a file with `newday` 0 and no card could never end its day. A day under way
// in a file that holds no instance at all (no soldier, citizen, zombie or
// placed item) is a file cut short after its top level: no game saves that,
// short of one already lost, whose next gate is its game over.
bool holds_a_day(const Reader& r, double newday, double zcreated) {
  auto flag = [](double v) { return v == 0 || v == 1; };
  if (!flag(newday) || !flag(zcreated)) return false;
  if (newday == 0) return has(r, kDayEndX);
  for (std::string_view section : r.ini().section_names()) {
    if (!is_top_level_section(section)) return true;
  }
  return false;
}

}  // namespace

void write_top_level(eng::World& w, eng::Ini& ini) {
  const battle::Globals& g = battle::globals(w);
  const battle::o_daysystem* days = w.first<battle::o_daysystem>();
  put(ini, kNewDay, g.newday);
  put(ini, kZombSpawn, days ? days->zombspawn : 0);
  put(ini, kZCreate, days ? days->zcreate : 0);
  put(ini, kZCreated, days ? days->zcreated : 0);
  put(ini, kFullZ, days ? days->fullz : 0);
  put(ini, kMoveSpeed, g.ply_move_speed);
  const double factor = draw_speed_factor(w.random());
  put(ini, kSpeedFactor, factor);
  put(ini, kSpeedProduct, speed_product(g.ply_move_speed, factor));
  put(ini, kAutoWarn, days ? days->autowarn : 0);

  if (const Switches sw = find_switches(w); sw.all()) {
    put(ini, kWeaponSwitchFrame, sw.weapon->image_index);
    put(ini, kHandgunSwitchFrame, sw.handgun->image_index);
    put(ini, kKnifeSwitchFrame, sw.knife->image_index);
  }
  if (const auto* gate = w.first<battle::object_maingateswitch>()) {
    put(ini, kGateX, gate->x);
    put(ini, kGateY, gate->y);
    put(ini, kGateStop, gate->stop);
    put(ini, kGateFrame, gate->image_index);
    put(ini, kGateSpeed, gate->speed());
  }
  if (const auto* ring = w.first<battle::object_selectring>()) {
    put(ini, kRingX, ring->x);
    put(ini, kRingY, ring->y);
  }
  if (const auto* card = w.first<battle::o_dayendcont>()) {
    put(ini, kDayEndX, card->x);
    put(ini, kDayEndY, card->y);
  }
}

bool read_top_level(Reader& r) {
  eng::World& w = r.world();
  battle::Globals& g = battle::globals(w);
  battle::o_daysystem* days = w.first<battle::o_daysystem>();
  // Every save writes these nine; everything is read before anything is set,
  // so a file that holds no game changes nothing.
  const double newday = r.required(kNewDay.section, kNewDay.key, kLargestValue);
  const double zombspawn = r.required(kZombSpawn.section, kZombSpawn.key, kLargestValue);
  const double zcreate = r.required(kZCreate.section, kZCreate.key, kLargestValue);
  const double zcreated = r.required(kZCreated.section, kZCreated.key, kLargestValue);
  const double fullz = r.required(kFullZ.section, kFullZ.key, kLargestValue);
  const double walk_speed = r.required(kMoveSpeed.section, kMoveSpeed.key, kLargestPlace);
  const double factor = r.required(kSpeedFactor.section, kSpeedFactor.key, kLargestValue);
  const double product = r.required(kSpeedProduct.section, kSpeedProduct.key, kLargestValue);
  const double autowarn = r.required(kAutoWarn.section, kAutoWarn.key, kLargestValue);
  if (r.failed()) return false;
  if (!holds_a_day(r, newday, zcreated)) {
    r.fail();
    return false;
  }
  g.newday = newday;
  if (days) {
    days->zombspawn = zombspawn;
    days->zcreate = zcreate;
    days->zcreated = zcreated;
    days->fullz = fullz;
  }
  g.ply_move_speed = walk_speed;
  if (!r.check(product, speed_product(walk_speed, factor))) return false;
  if (days) days->autowarn = autowarn;

  if (const Switches sw = find_switches(w); has(r, kWeaponSwitchFrame) && sw.all()) {
    sw.weapon->image_index = get_place(r, kWeaponSwitchFrame);
    sw.handgun->image_index = get_place(r, kHandgunSwitchFrame);
    sw.knife->image_index = get_place(r, kKnifeSwitchFrame);
  }
  // Each instance's keys are read before it is made, so that a damaged
  // number makes none.
  if (has(r, kGateX)) {
    const double x = get_x(r, kGateX), y = get_y(r, kGateY);
    const double stop = get(r, kGateStop), frame = get_place(r, kGateFrame);
    const double speed = get_place(r, kGateSpeed);
    if (r.failed()) return false;
    auto* gate = w.create<battle::object_maingateswitch>(x, y);
    gate->stop = stop;
    gate->image_index = frame;
    gate->set_speed(speed);
  }
  if (has(r, kRingX)) {
    const double x = get_x(r, kRingX), y = get_y(r, kRingY);
    if (r.failed()) return false;
    w.create<battle::object_selectring>(x, y);
  }
  if (has(r, kDayEndX)) {
    const double x = get_x(r, kDayEndX), y = get_y(r, kDayEndY);
    if (r.failed()) return false;
    w.create<battle::o_dayendcont>(x, y);
  }
  return !r.failed();
}

// A day under way ends with its last kill, so the zombies still to fall
// (`fullz`) cannot be more than the zombies in the colony and those still to
// come: otherwise no kill is left to end the day. No game saves that (a zombie
// that leaves the room still counts down the day, and a fallen soldier is
// saved as the zombie he becomes), so it is a file that lost zombies, cut
// short or damaged, and it fails the check like any damaged file. Failing it
// was chosen over letting the day end with zombies still counted: every file
// the game writes adds up and loads as before, the day's rules stay as they
// are, and the check runs once the zombies are read, in the load's own order.
bool day_adds_up(Reader& r, int zombies) {
  const battle::o_daysystem* days = r.world().first<battle::o_daysystem>();
  if (r.failed()) return false;
  if (!days || battle::globals(r.world()).newday != 1 || days->zcreated != 1) return true;
  if (days->fullz <= zombies + days->zcreate) return true;
  r.fail();
  return false;
}

void mark_new_day(eng::Ini& ini) {
  put(ini, kNewDay, 1);
  if (ini.key_exists(kDayEndX.section, kDayEndX.key)) {
    ini.key_delete(kDayEndX.section, kDayEndX.key);
    ini.key_delete(kDayEndY.section, kDayEndY.key);
  }
}

}  // namespace save
