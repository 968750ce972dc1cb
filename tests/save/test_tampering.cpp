// A save file edited by hand: every value that carries a check copy, and every
// check copy, edited alone, ends the game with one "Error 63" and leaves the
// file as it was; values without one load as written. A day file that is
// there but gives no day number fails the same way.

#include <set>

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "colony.h"
#include "engine/files/crypto_map.h"
#include "engine/files/ini.h"

namespace {

using namespace battle;
using namespace save_test;

// Soldier keys of the main section without a check: marker, position, frame
// speed, facing, identity, direction, slot and the six weapon flags. Every
// other key of the eight soldier sections is a value or a check copy.
const std::set<std::string> kUncheckedSoldierKeys = {"DUMPSTATE00067",
                                                     "0000IOIOIIIO",
                                                     "IIIIOOOIOIIOIOOOOOOO",
                                                     "OOOOIOOOOOIIIO",
                                                     "OIOOOOOOOOI",
                                                     "OOOO0000002",
                                                     "OIOOOOOOIIIIIIIIOI",
                                                     "OOOOIIIIIIOIO",
                                                     "MACHINEGUN",
                                                     "SHOTGUN",
                                                     "SNIPER",
                                                     "NOWEAPON",
                                                     "HANDGUN",
                                                     "KNIFE"};
const std::vector<std::string> kSoldierPrefixes = {"GARBAGEDUMP000000000230000091HG",
                                                   "GARBAGEDUMP000000230000091HG",
                                                   "GARBAGEDUMP0000000091HG",
                                                   "GARBAGEDUMP00230000091HG",
                                                   "GARBAGEDUMP0091HG",
                                                   "GARBAGEDUMP000030000091HG",
                                                   "GARBAGEDUMP00091HG",
                                                   "GARBAGEDUMP0000000230000091HG"};

bool is_soldier_section(const std::string& section, bool& main) {
  // The longest prefix that fits, followed by digits only.
  size_t best = 0;
  for (const std::string& p : kSoldierPrefixes) {
    if (section.rfind(p, 0) == 0 && p.size() > best &&
        section.find_first_not_of("0123456789", p.size()) == std::string::npos &&
        section.size() > p.size()) {
      best = p.size();
      main = p == kSoldierPrefixes[0];
    }
  }
  return best > 0;
}

bool is_checked(const IniLine& l) {
  if (l.section == "2564" && l.key == "182") return true;  // the walking speed
  if (l.section == "889944OOPP") return true;              // its factor and product
  bool main = false;
  if (!is_soldier_section(l.section, main)) return false;
  return !main || !kUncheckedSoldierKeys.count(l.key);
}

std::string edited(const std::string& value) { return eng::format_real(std::stod(value) + 1); }

// The day in progress and the spawning under way are flags, 0 or 1 in every
// game: any other number is one no game holds.
bool is_flag_out_of_range(const IniLine& l, const std::string& value) {
  const bool flag =
      (l.section == "10246" && l.key == "244") || (l.section == "9924BH" && l.key == "2564");
  return flag && value != "0" && value != "1";
}

// The files of a colony in play on day 1, the walking speed 6.
struct SavedColony {
  Folder folder{"saved"};
  std::string save_text, day_bytes;
  SavedColony() {
    auto w = enter_level(folder.dir());
    w->run_frame();
    populate(*w);
    save::scr_save(*w);
    save_text = *bytes_of(folder.save_file());
    day_bytes = *bytes_of(folder.day_file());
  }
};

TEST(Tampering, EachValueAloneEditedEndsTheGameOnceOrLoadsAsWritten) {
  const SavedColony saved;
  const std::vector<IniLine> lines = ini_lines(saved.save_text);
  ASSERT_GT(lines.size(), 500u);
  int checked = 0;
  for (const IniLine& l : lines) {
    SCOPED_TRACE("[" + l.section + "] " + l.key + "=" + l.value);
    Folder folder("edit");
    const std::string text = with_line(saved.save_text, l.line, l.key + "=" + edited(l.value));
    write_bytes(folder.save_file(), text);
    write_bytes(folder.day_file(), saved.day_bytes);
    auto w = enter_level(folder.dir());
    w->run_frame();
    if (is_checked(l) || is_flag_out_of_range(l, edited(l.value))) {
      checked += is_checked(l);
      EXPECT_EQ(messages_saying(*w, "Error 63"), 1);
      EXPECT_EQ(w->journal().messages.size(), 1u);
      EXPECT_TRUE(w->ended());
      EXPECT_EQ(w->end_reason(), "Error 63");
      w->run_frame();
      EXPECT_EQ(w->journal().messages.size(), 1u) << "nothing runs after the end";
    } else {
      EXPECT_TRUE(w->journal().messages.empty());
      EXPECT_FALSE(w->ended());
    }
    EXPECT_EQ(bytes_of(folder.save_file()), text);
    EXPECT_EQ(bytes_of(folder.day_file()), saved.day_bytes);
  }
  // The speed's three keys and 53 checked values with their copies for each
  // of the four soldiers.
  EXPECT_EQ(checked, 3 + 4 * 53 * 2);
}

TEST(Tampering, AFailedCheckCreatesNothingMoreAndNoStartOfDaySaveFollows) {
  // A new day on day 3: without the check the day setup would open the day
  // and its card would save the edited cash back with a fresh check copy.
  Folder folder;
  {
    auto w = enter_level(folder.dir());
    w->run_frame();
    populate(*w);
    w->each<o_z01_idle>([](o_z01_idle& z) { z.destroy(); });
    w->each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
    w->first<o_daysystem>()->day = 3;
    save::scr_save(*w);
  }
  const std::string text = *bytes_of(folder.save_file());
  const std::string day = *bytes_of(folder.day_file());
  // The cash of the soldier with index 0, the last one of the colony.
  const std::string cash = "\nIIIIOIIIOOOOOOOO=";
  const size_t at = text.find(cash);
  ASSERT_NE(at, std::string::npos);
  const size_t end = text.find('\n', at + 1);
  const std::string tampered = text.substr(0, at + cash.size()) + "999999" + text.substr(end);
  write_bytes(folder.save_file(), tampered);

  auto w = enter_level(folder.dir());
  w->run_frame();
  EXPECT_EQ(messages_saying(*w, "Error 63"), 1);
  EXPECT_TRUE(w->ended());
  EXPECT_EQ(w->count<object_sol_idle>(), 1) << "the soldiers after him are not created";
  EXPECT_FALSE(w->exists<o_man_idle>());
  EXPECT_FALSE(w->exists<o_dayframe>());
  EXPECT_FALSE(w->exists<object_maingateswitch>());
  EXPECT_EQ(bytes_of(folder.save_file()), tampered);
  EXPECT_EQ(bytes_of(folder.day_file()), day);
}

TEST(Tampering, ADayFileThatGivesNoDayFailsTheCheck) {
  const SavedColony saved;
  eng::ValueMap no_day;
  no_day.set("level", 4);
  eng::ValueMap text_day;
  text_day.set("day", "four");
  eng::ValueMap half_day;
  half_day.set("day", 3.5);
  eng::ValueMap far_day;
  far_day.set("day", 3.4e77);
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> write;
  };
  const std::vector<Case> cases = {
      {"damaged", [&](const fs::path& p) { write_bytes(p, saved.day_bytes.substr(0, 20)); }},
      {"empty", [](const fs::path& p) { write_bytes(p, ""); }},
      {"no day key", [&](const fs::path& p) { ASSERT_TRUE(eng::save_map(p, no_day)); }},
      {"day not a number", [&](const fs::path& p) { ASSERT_TRUE(eng::save_map(p, text_day)); }},
      {"half a day", [&](const fs::path& p) { ASSERT_TRUE(eng::save_map(p, half_day)); }},
      {"beyond the last day", [&](const fs::path& p) { ASSERT_TRUE(eng::save_map(p, far_day)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    write_bytes(folder.save_file(), saved.save_text);
    c.write(folder.day_file());
    const auto day_before = bytes_of(folder.day_file());
    auto w = enter_level(folder.dir());
    w->run_frame();
    EXPECT_EQ(messages_saying(*w, "Error 63"), 1);
    EXPECT_TRUE(w->ended());
    EXPECT_FALSE(w->exists<object_sol_idle>()) << "nothing is read";
    EXPECT_EQ(w->first<o_daysystem>()->day, 0);
    EXPECT_EQ(bytes_of(folder.save_file()), saved.save_text);
    EXPECT_EQ(bytes_of(folder.day_file()), day_before);
  }
}

TEST(Tampering, ANumberNoGameHoldsMarksTheFileDamaged) {
  // Unchecked keys too: the zombie's x and health, the gate switch's frame, a
  // soldier's facing; each with values that no play reaches.
  const SavedColony saved;
  const std::vector<std::pair<std::string, std::string>> keys = {
      {"65455574522230", "8764554"},
      {"65455574522230", "88658655685333"},
      {"DUMP77738", "DUMP002455425"},
      {"GARBAGEDUMP000000000230000091HG1", "OIOOOOOOOOI"}};
  for (const auto& [section, key] : keys) {
    for (const char* value : {"nan", "inf", "-inf", "1e300", "-2e16"}) {
      SCOPED_TRACE(section + " " + key + "=" + value);
      const IniLine* line = nullptr;
      const auto lines = ini_lines(saved.save_text);
      for (const IniLine& l : lines) {
        if (l.section == section && l.key == key) line = &l;
      }
      ASSERT_NE(line, nullptr);
      Folder folder;
      const std::string text = with_line(saved.save_text, line->line, key + "=" + value);
      write_bytes(folder.save_file(), text);
      write_bytes(folder.day_file(), saved.day_bytes);
      auto w = enter_level(folder.dir());
      w->run_frame();
      EXPECT_EQ(messages_saying(*w, "Error 63"), 1);
      EXPECT_TRUE(w->ended());
      EXPECT_FALSE(w->exists<o_man_idle>()) << "nothing after it is made";
      EXPECT_EQ(bytes_of(folder.save_file()), text);
    }
  }
}

TEST(Tampering, AMissingDayFileKeepsTheDayAndLoadsTheRest) {
  const SavedColony saved;
  Folder folder;
  write_bytes(folder.save_file(), saved.save_text);
  auto w = enter_level(folder.dir());
  w->run_frame();
  EXPECT_FALSE(w->ended());
  EXPECT_EQ(w->count<object_sol_idle>(), 4);
}

TEST(Tampering, NoSavePathWritesOnceTheGameIsEnding) {
  Folder folder;
  auto w = enter_level(folder.dir());
  w->run_frame();
  save::scr_save(*w);
  const auto text = bytes_of(folder.save_file());
  const auto day = bytes_of(folder.day_file());
  w->first<object_sol_idle>()->cash = 5;
  w->end_game("Error 63");
  save::scr_save(*w);
  save::SaveCashOnly(*w);
  save::start_next_day(*w, 9);
  EXPECT_EQ(bytes_of(folder.save_file()), text);
  EXPECT_EQ(bytes_of(folder.day_file()), day);
}

}  // namespace
