// Save and day files damaged by hand or by the disk: a file that holds no
// game, one cut short or with a section lost, one with a number that cannot
// be read, one larger than any game writes, and files the system will not
// give the game to read all end it with "Error 63" and stay as they were,
// instead of loading a level in which nothing can ever happen or that has
// silently lost part of the colony. A missing save file is a new game.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <random>

#include "battle/rules/named_kinds.h"
#include "battle/squad/select_ring.h"
#include "engine/files/atomic_file.h"
#include "prepared_games.h"
#include "save/storage.h"

namespace {

using namespace battle;
using namespace save_test;

// The nine keys that every save writes at the top level.
const std::vector<std::pair<std::string, std::string>> kTopLevelKeys = {
    {"10246", "244"},       {"9965A", "7655A"},         {"24525", "aaAB6a"},
    {"9924BH", "2564"},     {"197LL", "2425PPPPPPPPH"}, {"2564", "182"},
    {"889944OOPP", "2323"}, {"889944OOPP", "2458"},     {"245KKPPKK", "69455TTTTKKK"}};

std::string without_key(const std::string& text, const std::string& section,
                        const std::string& key) {
  for (const IniLine& l : ini_lines(text)) {
    if (l.section == section && l.key == key) return with_line(text, l.line, "");
  }
  ADD_FAILURE() << "no key " << key << " in [" << section << "]";
  return text;
}

std::string with_value(const std::string& text, const std::string& section, const std::string& key,
                       const std::string& value) {
  for (const IniLine& l : ini_lines(text)) {
    if (l.section == section && l.key == key) return with_line(text, l.line, key + "=" + value);
  }
  ADD_FAILURE() << "no key " << key << " in [" << section << "]";
  return text;
}

// The text with `from` (which it must hold) replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string without_section(const std::string& text, const std::string& name) {
  const size_t at = text.find("[" + name + "]\n");
  EXPECT_NE(at, std::string::npos) << name;
  if (at == std::string::npos) return text;
  return text.substr(0, at) + text.substr(text.find("\n[", at) + 1);
}

// The text cut short `into` bytes past the start of `from`.
std::string cut_at(const std::string& text, const std::string& from, size_t into = 0) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return text.substr(0, at + into);
}

std::string random_bytes(size_t n) {
  std::mt19937 gen(63);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(gen());
  return out;
}

// Enters the level on the folder; the load runs in the first frame.
std::unique_ptr<eng::World> loaded(const Folder& folder) {
  auto w = enter_level(folder.dir());
  w->run_frame();
  return w;
}

// Enters the level on a folder of its own holding `save` and `day`, which the
// load must leave as they were.
std::unique_ptr<eng::World> loaded_unchanged(const std::string& save, const std::string& day) {
  Folder folder;
  write_bytes(folder.save_file(), save);
  write_bytes(folder.day_file(), day);
  auto w = loaded(folder);
  EXPECT_EQ(bytes_of(folder.save_file()), save);
  EXPECT_EQ(bytes_of(folder.day_file()), day);
  return w;
}

void expect_refused_once(eng::World& w) {
  EXPECT_EQ(w.journal().messages, std::vector<std::string>{"Error 63"});
  EXPECT_TRUE(w.ended());
  EXPECT_FALSE(w.exists<object_sol_idle>()) << "nothing is created";
  EXPECT_FALSE(w.exists<o_dayframe>()) << "no start-of-day save writes over the file";
}

TEST(DamagedSaveFile, AFileThatHoldsNoGameFailsTheCheckAndStaysAsItWas) {
  const SavedGame game = colony_in_preparation(3);
  const std::string& text = game.save_text;
  const size_t first_soldier = text.find("[GARBAGEDUMP000000000230000091HG0]");
  ASSERT_NE(first_soldier, std::string::npos);
  const SavedGame day_end = colony_at_days_end(3);

  std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"one byte", "["},
      {"4 KB of random bytes", random_bytes(4096)},
      {"a text that is no INI", std::string(4096, 'x')},
      {"cut before its first soldier", text.substr(0, first_soldier)},
      {"the day in progress not a number", with_value(text, "10246", "244", "yes")},
      {"the day in progress neither 0 nor 1", with_value(text, "10246", "244", "2")},
      {"spawning neither 0 nor 1", with_value(text, "9924BH", "2564", "0.5")},
      {"a day over without its day-end card",
       without_key(without_key(day_end.save_text, "INFODUMP", "65DUMPALL"), "INFODUMP",
                   "DUMPMEMORY897")},
  };
  for (const auto& [section, key] : kTopLevelKeys) {
    cases.emplace_back("without [" + section + "] " + key, without_key(text, section, key));
  }
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    expect_refused_once(*loaded_unchanged(bytes, game.day_bytes));
  }
}

// Copies of one real save from the fight, each damaged in its sections. Cut
// short among the items or the zombies, it would bring back a day that no
// kill can end; with a section lost, more than that section's instance; with
// a number that cannot be read, 0 in its place. The files stay as they were.
TEST(DamagedSaveFile, ACopyDamagedInItsSectionsFailsTheCheck) {
  const SavedGame game = colony_in_fight(4);
  const std::string& text = game.save_text;
  const std::string first_mine = "100000100202020202111100", mine_x = "65654443222222";

  std::vector<std::pair<std::string, std::string>> cases = {
      {"cut inside the first mine's section", cut_at(text, "[" + first_mine + "]", 40)},
      {"cut inside the sections of the zombies", cut_at(text, "[65455574522235]", 30)},
      {"cut between two kinds of items", cut_at(text, "[10066100]")},
      {"the first soldier's header flipped",
       replaced(text, "[GARBAGEDUMP000000000230000091HG0]", "[GARBAGEDUMP000000000230000091HH0]")},
      {"the last soldier's header flipped",
       replaced(text, "[GARBAGEDUMP000000000230000091HG3]", "[GARBAGEDUMP000000000230000091HH3]")},
      {"the first mine's header flipped",
       replaced(text, "[" + first_mine + "]", "[100000100202020202111I00]")},
      {"the first mine without its marker", without_key(text, first_mine, "888393932")},
      {"the first mine's section lost", without_section(text, first_mine)},
      {"a byte flipped in a section that thirteen kinds share",
       replaced(text, "[10066100]", "[1006G100]")},
  };
  for (const std::string& x :
       {std::string("1e400"), std::string("0x10"), std::string("260abc"), std::string(),
        std::string("1,5"), std::string("12") + '\0' + "34", std::string(1000000, '7')}) {
    cases.emplace_back("a mine's x of " + x.substr(0, 12), with_value(text, first_mine, mine_x, x));
  }
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    auto w = loaded_unchanged(bytes, game.day_bytes);
    EXPECT_EQ(w->journal().messages, std::vector<std::string>{"Error 63"});
    EXPECT_TRUE(w->ended());
  }

  auto w = loaded_unchanged(game.save_text, game.day_bytes);
  EXPECT_TRUE(w->journal().messages.empty()) << "the copy as it was saved loads";
  EXPECT_EQ(w->count<object_sol_idle>(), 4);
  EXPECT_EQ(battle::all_named(*w, "object_item_mine").size(), 2u);
  EXPECT_EQ(w->count<o_z01_idle>(), 11);
}

TEST(DamagedSaveFile, AColonyWhoseSquadFellButWhoseCitizensLiveStillLoads) {
  // A day under way with no soldier section is a real game when the file
  // holds anyone else: soldiers can all fall while the turrets finish a day.
  Folder made("made");
  auto w = enter_level(made.dir());
  w->run_frame();
  populate(*w);
  w->each<object_sol_idle>([](object_sol_idle& s) { s.destroy(); });
  w->each<o_z01_idle>([](o_z01_idle& z) { z.destroy(); });
  w->each<object_selectring>([](object_selectring& r) { r.destroy(); });
  w->each<object_maingateswitch>([](object_maingateswitch& g) { g.destroy(); });
  w->first<o_daysystem>()->day = 4;
  const SavedGame game = saved_from(*w, made);
  ASSERT_EQ(game.save_text.find("GARBAGEDUMP"), std::string::npos);

  Folder folder;
  game.put_into(folder);
  auto again = loaded(folder);
  EXPECT_TRUE(again->journal().messages.empty());
  EXPECT_FALSE(again->ended());
  EXPECT_EQ(again->count<o_man_idle>(), 4);
  EXPECT_TRUE(again->exists<o_dayframe>()) << "day 4 opens";
}

TEST(DamagedSaveFile, AMissingSaveFileIsANewGame) {
  Folder folder;
  write_bytes(folder.day_file(), colony_in_preparation(3).day_bytes);
  auto w = loaded(folder);
  EXPECT_TRUE(w->journal().messages.empty());
  EXPECT_EQ(w->count<object_sol_idle>(), 2);
  EXPECT_EQ(w->count<o_man_idle>(), 4);
}

// A real game followed by tiny sections that no kind reads, `bytes` long.
std::string with_unread_sections(const std::string& text, size_t bytes) {
  std::string out = text;
  out.reserve(bytes);
  for (long i = 0; out.size() + 16 < bytes; ++i) out += "[x" + std::to_string(i) + "]\nk=1\n";
  return out;
}

TEST(DamagedSaveFile, AFileLargerThanAnyGameWritesIsRefusedUnread) {
  const SavedGame game = colony_in_preparation(3);
  for (const off_t size : {static_cast<off_t>(save::kLargestSaveFile) + 1, off_t{8} << 30}) {
    SCOPED_TRACE(size);
    Folder folder;
    write_bytes(folder.save_file(), game.save_text);  // a real game, then a sparse tail
    ASSERT_EQ(::truncate(folder.save_file().c_str(), size), 0);
    write_bytes(folder.day_file(), game.day_bytes);
    auto w = loaded(folder);
    expect_refused_once(*w);
    EXPECT_EQ(fs::file_size(folder.save_file()), static_cast<uintmax_t>(size));
  }
  // A million tiny sections would take seconds to read in one frame.
  expect_refused_once(
      *loaded_unchanged(with_unread_sections(game.save_text, 15u << 20), game.day_bytes));
}

TEST(DamagedSaveFile, AFileJustUnderTheLimitLoads) {
  const SavedGame game = colony_in_preparation(3);
  auto w = loaded_unchanged(with_unread_sections(game.save_text, save::kLargestSaveFile),
                            game.day_bytes);
  EXPECT_TRUE(w->journal().messages.empty());
  EXPECT_EQ(w->count<object_sol_idle>(), 4);
}

// A folder or a FIFO where the save file or the day file should be: the load
// must neither hang on the FIFO nor take the folder for a missing file, which
// would start a new game over the old one.
TEST(UnreadableFile, AFolderOrAFifoInPlaceOfEitherFileFailsTheCheckAndSaysWhy) {
  const SavedGame game = colony_in_preparation(3);
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> makers = {
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
  };
  for (const bool day_file : {true, false}) {
    for (const auto& [name, make] : makers) {
      SCOPED_TRACE(name + (day_file ? " for the day file" : " for the save file"));
      Folder folder;
      const fs::path odd = day_file ? folder.day_file() : folder.save_file();
      const fs::path kept = day_file ? folder.save_file() : folder.day_file();
      const std::string& kept_bytes = day_file ? game.save_text : game.day_bytes;
      write_bytes(kept, kept_bytes);
      make(odd);
      auto w = loaded(folder);
      const auto& messages = w->journal().messages;
      ASSERT_EQ(messages.size(), 2u);
      EXPECT_NE(messages[0].find(odd.string()), std::string::npos) << messages[0];
      EXPECT_EQ(messages[1], "Error 63");
      EXPECT_TRUE(w->ended());
      EXPECT_FALSE(w->exists<object_sol_idle>()) << "no new game either";
      EXPECT_EQ(bytes_of(kept), kept_bytes);
    }
  }
}

TEST(DamagedSaveFile, ASaveFileTheGameMayNotReadSaysSo) {
  // Root reads every file whatever its mode, so the refusal is the system's
  // answer injected at the open.
  const SavedGame game = colony_in_preparation(3);
  Folder folder;
  game.put_into(folder);
  const fs::path refused = folder.save_file();
  eng::set_read_fault([&](const fs::path& p) { return p == refused ? EACCES : 0; });
  auto w = loaded(folder);
  eng::set_read_fault({});
  const auto& messages = w->journal().messages;
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_NE(messages[0].find(refused.string() + ": Permission denied"), std::string::npos)
      << messages[0];
  EXPECT_EQ(messages[1], "Error 63");
  EXPECT_TRUE(w->ended());
  EXPECT_EQ(bytes_of(folder.save_file()), game.save_text);
}

}  // namespace
