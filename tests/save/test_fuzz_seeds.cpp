// The loader's fuzz target starts from seeds made of real saved colonies, and
// from the damaged files the loader must refuse, with a dictionary of every
// section and key name so that its mutations keep to the file's own words.
// COLONY_WRITE_FUZZ_SEEDS=1 writes them anew into fuzz/; every run checks
// that the shipped ones still load as they should.

#include <cstdlib>
#include <fstream>
#include <random>
#include <set>

#include "engine/files/ini.h"
#include "fuzz/load_input.h"
#include "prepared_games.h"

namespace {

using namespace battle;
using namespace save_test;

// Both paths hang off the source tree rather than the working directory, so the tests read, and on
// request rewrite, the shipped files wherever they are run from.
const fs::path kCorpus = fs::path(COLONY_SOURCE_DIR) / "fuzz" / "corpus" / "load";
const fs::path kDictionary = fs::path(COLONY_SOURCE_DIR) / "fuzz" / "fuzz_load.dict";

// Number forms that the values may take, besides the names.
const std::vector<std::string> kNumberForms = {"nan", "inf", "-inf",   "1e300", "-1e300", "1e9",
                                               "-0",  "0.1", "4e-320", "=",     "\\x0a[", "]\\x0a"};

// The day as one raw byte, not as text: day 3 gives the byte 0x03, not the digit '3'. Any fraction
// is dropped.
std::string day_byte(double day) { return std::string(1, static_cast<char>(day)); }

// Runs no frame, so the level's load never happens and the files keep the finished colony with
// only the new-day mark and day number changed. Finishing day 2 therefore yields a save for day 3.
SavedGame marked_next_day(double finished_day) {
  Folder folder("marked");
  colony_at_days_end(finished_day).put_into(folder);
  auto w = enter_level(folder.dir());
  save::start_next_day(*w, finished_day + 1);
  return {*bytes_of(folder.save_file()), *bytes_of(folder.day_file())};
}

// The leading newline makes the match start at a line's beginning, and `at` lands just past the
// '='. The text must hold this key, with a newline after its value.
std::string edited_cash(const std::string& text) {
  const std::string cash = "\nIIIIOIIIOOOOOOOO=";
  const size_t at = text.find(cash) + cash.size();
  return text.substr(0, at) + "999999" + text.substr(text.find('\n', at));
}

// Each name's prefix decides what the test below expects: "real-" must load, and anything else
// must be refused with "Error 63".
std::map<std::string, std::string> make_seeds() {
  using namespace fuzz_load;
  const SavedGame prep = colony_in_preparation(3), end = colony_at_days_end(2);
  const SavedGame next = marked_next_day(2), fight = colony_in_fight(5);
  // A fixed seed gives the same noise each time, so rewriting the corpus does not change these
  // files.
  std::mt19937 gen(7);
  std::string noise(4096, '\0');
  for (char& c : noise) c = static_cast<char>(gen());
  const std::string& text = prep.save_text;
  std::string no_newday = text;
  // Six characters are the whole line, newline included; the section header above it stays.
  no_newday.erase(no_newday.find("244=1\n"), 6);
  const std::string& fought = fight.save_text;
  const std::string first_mine = "[100000100202020202111100]";
  std::string mine_lost = fought, mine_unread = fought;
  mine_lost.replace(mine_lost.find(first_mine), first_mine.size(), "[100000100202020202111I00]");
  // The key and its '=' take 15 characters, so mine_x is the first character of the value, which
  // is replaced up to its newline.
  const size_t mine_x = mine_unread.find("65654443222222=") + 15;
  mine_unread.replace(mine_x, mine_unread.find('\n', mine_x) - mine_x, "260abc");
  return {
      {"real-preparation-day3", encode(kDayNumber, day_byte(3), text)},
      {"real-days-end-day2", encode(kDayNumber, day_byte(2), end.save_text)},
      {"real-next-day3", encode(kDayNumber, day_byte(3), next.save_text)},
      {"real-fight-day5", encode(kDayNumber, day_byte(5), fight.save_text)},
      {"real-sealed-day-file", encode(kRawDayFile, prep.day_bytes, text)},
      {"damaged-empty", encode(kDayNumber, day_byte(3), "")},
      {"damaged-one-byte", encode(kDayNumber, day_byte(3), "[")},
      {"damaged-random-4k", encode(kDayNumber, day_byte(3), noise)},
      {"damaged-no-newday", encode(kDayNumber, day_byte(3), no_newday)},
      {"damaged-cut-before-soldiers",
       encode(kDayNumber, day_byte(3),
              text.substr(0, text.find("[GARBAGEDUMP000000000230000091HG0]")))},
      {"damaged-cash-edited", encode(kDayNumber, day_byte(3), edited_cash(text))},
      {"damaged-day-not-a-number", encode(kDayNotANumber, "four", text)},
      {"damaged-day-file-noise", encode(kRawDayFile, noise.substr(0, 60), text)},
      {"damaged-cut-among-zombies",
       encode(kDayNumber, day_byte(5), fought.substr(0, fought.find("[65455574522235]")))},
      {"damaged-first-mine-lost", encode(kDayNumber, day_byte(5), mine_lost)},
      {"damaged-mine-x-unreadable", encode(kDayNumber, day_byte(5), mine_unread)},
  };
}

// Every section and key name of real saves, as they stand in the file.
std::set<std::string> names_of(const std::vector<std::string>& texts) {
  // The set drops repeats and sorts, which keeps the dictionary's order stable. Names come from
  // key lines, so a section without keys adds nothing.
  std::set<std::string> out;
  for (const std::string& t : texts) {
    for (const IniLine& l : ini_lines(t)) {
      out.insert("[" + l.section + "]");
      out.insert(l.key + "=");
    }
  }
  return out;
}

std::set<std::string> real_names() {
  // Three phases of a day, because a save has sections only for what exists at that moment, such
  // as the day-end card.
  return names_of({colony_in_preparation(3).save_text, colony_at_days_end(2).save_text,
                   colony_in_fight(5).save_text});
}

// Overwrites seeds by name but deletes none: the old file of a renamed seed stays in the folder
// and is still tested.
void write_corpus() {
  fs::create_directories(kCorpus);
  for (const auto& [name, bytes] : make_seeds()) fuzz_load::write_bytes(kCorpus / name, bytes);
  std::ofstream dict(kDictionary);
  dict << "# Section and key names of real save files, then number forms the loader must\n"
          "# take: run with -dict=fuzz/fuzz_load.dict (written by the save tests with\n"
          "# COLONY_WRITE_FUZZ_SEEDS=1)\n";
  for (const std::string& n : real_names()) dict << "\"" << n << "\"\n";
  // The forms spelled \\x0a in the source reach the file as the escape \x0a, which the fuzzer's
  // dictionary syntax reads as a newline byte.
  for (const std::string& n : kNumberForms) dict << "\"" << n << "\"\n";
}

TEST(FuzzSeeds, TheShippedSeedsLoadAsRealOrDamagedFiles) {
  // Must come before the loop, so that a run that writes the seeds also checks them.
  if (std::getenv("COLONY_WRITE_FUZZ_SEEDS")) write_corpus();
  int real = 0, damaged = 0;
  for (const auto& entry : fs::directory_iterator(kCorpus)) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    const std::string bytes = *bytes_of(entry.path());
    const auto input = fuzz_load::decode(bytes);
    ASSERT_TRUE(input);
    Folder folder;
    fuzz_load::lay_out(folder.dir(), *input);
    auto w = enter_level(folder.dir());
    // The load runs in this first frame, so nothing can be checked before it.
    w->run_frame();
    if (name.rfind("real-", 0) == 0) {
      ++real;
      EXPECT_TRUE(w->journal().messages.empty());
      EXPECT_FALSE(w->ended());
      EXPECT_EQ(w->count<object_sol_idle>(), 4);
      EXPECT_GT(w->count<o_man_idle>(), 0);
    } else {
      ++damaged;
      EXPECT_TRUE(w->ended());
      EXPECT_EQ(w->end_reason(), "Error 63");
    }
  }
  // Minimums, not exact counts: make_seeds gives 5 real and 11 damaged, and seeds may be added
  // freely, but an empty folder cannot pass.
  EXPECT_GE(real, 4);
  EXPECT_GE(damaged, 6);
}

TEST(FuzzSeeds, TheDictionaryHoldsEverySectionAndKeyOfARealSave) {
  std::ifstream in(kDictionary);
  std::set<std::string> entries;
  for (std::string line; std::getline(in, line);) {
    // The length check keeps a lone quote from counting as both ends. Comment lines start with '#'
    // and are skipped.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') {
      entries.insert(line.substr(1, line.size() - 2));
    }
  }
  // Checked one way only: extra entries such as the number forms are fine, but a key newly added
  // to saves fails here until the dictionary is rewritten.
  for (const std::string& n : real_names()) EXPECT_TRUE(entries.count(n)) << n;
}

}  // namespace
