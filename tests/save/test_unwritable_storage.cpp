// A data folder that takes no more writes (read-only, a full disk, a path that
// is no folder): the player is told once what failed and where, the files on
// disk stay as they were, and the game plays on from memory, day after day,
// instead of going back to the old save at each entry into the level.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/game/game.h"
#include "battle/horde/citizen.h"
#include "engine/files/atomic_file.h"
#include "engine/runner/scenario.h"
#include "prepared_games.h"
#include "save/storage.h"

namespace {

using namespace battle;
using namespace save_test;
using nlohmann::json;

// Marks a folder immutable, which stops even root from creating, renaming or
// removing anything in it: a read-only folder that root cannot write past.
// Not every file system has the flag.
class ImmutableFolder {
 public:
  explicit ImmutableFolder(const fs::path& dir) : dir_(dir) { on_ = set(true); }
  ~ImmutableFolder() {
    if (on_) set(false);
  }
  bool on() const { return on_; }

 private:
  bool set(bool immutable) {
    const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
      flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
  }
  fs::path dir_;
  bool on_ = false;
};

// Every write refused where the rename would replace the old file, as a full
// disk or a read-only folder refuses it.
class DiskRefusesWrites {
 public:
  DiskRefusesWrites() {
    eng::set_atomic_write_fault([](std::string_view stage) { return stage == "rename"; });
  }
  ~DiskRefusesWrites() { eng::set_atomic_write_fault({}); }
};

// From the day-end card of day 2 through the rewards room and back into the
// level: the card's tap, 30 frames to the rewards room, CONTINUE, 10 frames
// back to the level, and its first frames.
constexpr const char* kDayEndToNextDay =
    "step 2\n"
    "down 0 392 256\nstep 1\nup 0\nstep 40\n"
    "down 0 692 470\nstep 1\nup 0\nstep 20\n"
    "dump\n";

int count_kind(const json& dump, const std::string& kind) {
  int n = 0;
  for (const json& in : dump["instances"]) n += in["kind"] == kind;
  return n;
}

double day_of(const json& dump) {
  for (const json& in : dump["instances"]) {
    if (in["kind"] == "o_daysystem") return in["fields"]["day"].get<double>();
  }
  return -1;
}

json last_dump(const std::string& out) {
  json last;
  std::istringstream s(out);
  for (std::string line; std::getline(s, line);) {
    if (!line.empty() && line.front() == '{') last = json::parse(line);
  }
  return last;
}

json run_in_process(const fs::path& dir, const std::string& script) {
  eng::RunnerOptions o;
  o.seed = 5;
  o.data_dir = dir.string();
  o.room = "rm_level01";
  std::istringstream in(script + "quit\n");
  std::ostringstream out, err;
  EXPECT_EQ(eng::run_scenario(o, game::make_world, in, out, err), 0) << err.str();
  return last_dump(out.str());
}

json run_program(const fs::path& dir, const fs::path& out_file, const std::string& script,
                 const std::string& room = "rm_level01") {
  const std::string cmd = std::string(COLONY_BINARY) + " --headless --seed 5 --room " + room +
                          " --data-dir " + dir.string() + " > " + out_file.string() + " 2>&1";
  FILE* p = ::popen(cmd.c_str(), "w");
  EXPECT_NE(p, nullptr);
  if (!p) return {};
  std::fputs((script + "quit\n").c_str(), p);
  EXPECT_EQ(::pclose(p), 0);
  std::string out = bytes_of(out_file).value_or("");
  return last_dump(out);
}

void expect_next_day_unsaved(const json& d, const Folder& folder, const SavedGame& game) {
  ASSERT_FALSE(d.is_null());
  EXPECT_EQ(d["room"], "rm_level01");
  EXPECT_EQ(day_of(d), 3) << "the game goes on to day 3";
  EXPECT_EQ(count_kind(d, "o_dayendcont"), 0) << "day 2's end does not come back";
  EXPECT_EQ(count_kind(d, "o_dayframe"), 1) << "day 3's card";
  EXPECT_EQ(count_kind(d, "object_sol_idle"), 4) << "the colony from memory";
  ASSERT_EQ(d["messages"].size(), 1u) << d["messages"].dump();
  const std::string told = d["messages"][0];
  EXPECT_NE(told.find(folder.dir().string()), std::string::npos) << told;
  EXPECT_EQ(bytes_of(folder.save_file()), game.save_text) << "the old files are kept";
  EXPECT_EQ(bytes_of(folder.day_file()), game.day_bytes);
}

TEST(UnwritableStorage, TheDayCycleGoesOnUnsavedAfterOneMessage) {
  const SavedGame game = colony_at_days_end(2);
  Folder folder;
  game.put_into(folder);
  DiskRefusesWrites refused;
  expect_next_day_unsaved(run_in_process(folder.dir(), kDayEndToNextDay), folder, game);
}

// A disk with room for the small day file but not for the save: the save
// points from the day's end to the next day's card all fail, and the disk
// keeps the pair of files it had, never a day file moved on past its save.
TEST(UnwritableStorage, ADiskWithRoomForTheDayFileOnlyKeepsTheOldPair) {
  const SavedGame game = colony_at_days_end(2);
  Folder folder;
  game.put_into(folder);
  eng::set_atomic_write_fault_on([](std::string_view stage, const fs::path& target) {
    return stage == "write" && target.filename() == save::kSaveFile;
  });
  const json d = run_in_process(folder.dir(), kDayEndToNextDay);
  eng::set_atomic_write_fault({});
  expect_next_day_unsaved(d, folder, game);

  auto again = enter_level(folder.dir());
  again->run_frame();
  EXPECT_EQ(again->first<o_daysystem>()->day, 2);
  EXPECT_TRUE(again->exists<o_dayendcont>()) << "day 2's end, as saved";
}

// A colony grown past what the loader reads back: writing it would leave a
// save that ends the game with "Error 63" at its next load, so it is refused
// like a full disk, and the game plays on from its copy in memory.
TEST(UnwritableStorage, ASaveLargerThanTheLoaderReadsIsNeverWritten) {
  const SavedGame game = colony_in_preparation(3);
  Folder folder;
  game.put_into(folder);
  auto w = enter_level(folder.dir());
  w->run_frame();
  while (w->count<o_man_idle>() < 20000) w->create<o_man_idle>(300, 400);
  save::scr_save(*w);

  EXPECT_TRUE(bytes_of(folder.save_file()) == game.save_text) << "the old pair is kept";
  EXPECT_TRUE(bytes_of(folder.day_file()) == game.day_bytes);
  ASSERT_EQ(w->journal().messages.size(), 1u);
  EXPECT_NE(w->journal().messages[0].find(folder.dir().string()), std::string::npos);
  std::string text, why;
  ASSERT_EQ(save::fetch_file(*w, save::kSaveFile, save::kLargestSaveFile, text, why),
            save::Fetch::kOk)
      << why;
  EXPECT_GT(text.size(), save::kLargestSaveFile) << "the whole colony, from memory";
}

TEST(UnwritableStorage, TheProgramGoesOnUnsavedInAReadOnlyFolder) {
  const SavedGame game = colony_at_days_end(2);
  Folder out("out");
  Folder folder;
  game.put_into(folder);
  ImmutableFolder read_only(folder.dir());
  if (!read_only.on()) GTEST_SKIP() << "this file system cannot make a folder read-only for root";
  expect_next_day_unsaved(run_program(folder.dir(), out.dir() / "out.txt", kDayEndToNextDay),
                          folder, game);
}

// Save points that find no place to write, each made twice in one game. A
// data folder that cannot be used is told when the game starts, a file in it
// that cannot be replaced at the first save; either way once, with the reason.
// (A save file that is a folder or a FIFO is one the load cannot read: see
// the damaged files.)
TEST(UnwritableStorage, EachKindOfUnwritablePlaceIsToldOnceAndKeepsWhatIsThere) {
  struct Case {
    const char* name;
    std::function<fs::path(const Folder&)> prepare;  // gives the data folder
    const char* why;
    bool told_at_start;
  };
  const std::vector<Case> cases = {
      {"the data folder is a file",
       [](const Folder& f) {
         write_bytes(f.dir() / "file", "not a folder");
         return f.dir() / "file";
       },
       "it is a file, not a folder", true},
      {"the data folder lies under a file",
       [](const Folder& f) {
         write_bytes(f.dir() / "file", "not a folder");
         return f.dir() / "file" / "colony";
       },
       "it cannot be made (Not a directory)", true},
      {"the day file is a folder",
       [](const Folder& f) {
         fs::create_directory(f.day_file());
         return f.dir();
       },
       "playerjoystick.dat: it is a folder, not a file", false},
      {"the day file is a FIFO",
       [](const Folder& f) {
         EXPECT_EQ(::mkfifo(f.day_file().c_str(), 0644), 0);
         return f.dir();
       },
       "playerjoystick.dat: it is not a regular file", false},
      {"the day file links to a device",
       [](const Folder& f) {
         fs::create_symlink("/dev/null", f.day_file());
         return f.dir();
       },
       "playerjoystick.dat: it is not a regular file", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Folder folder;
    const fs::path dir = c.prepare(folder);
    auto w = enter_level(dir);
    w->run_frame();
    ASSERT_EQ(w->journal().messages.size(), c.told_at_start ? 1u : 0u) << "before any save";
    populate(*w);
    save::scr_save(*w);
    w->first<object_sol_idle>()->cash += 10;
    save::SaveCashOnly(*w);
    save::scr_save(*w);
    ASSERT_EQ(w->journal().messages.size(), 1u);
    const std::string& told = w->journal().messages[0];
    EXPECT_NE(told.find(dir.string()), std::string::npos) << told;
    EXPECT_NE(told.find(c.why), std::string::npos) << told;
    EXPECT_FALSE(w->ended()) << "play goes on";
    EXPECT_TRUE(w->files().exists(save::kSaveFile)) << "for this game, from memory";
    EXPECT_FALSE(fs::is_regular_file(folder.save_file())) << "nothing was put in its place";
    EXPECT_FALSE(fs::is_regular_file(folder.day_file()));
    if (fs::is_regular_file(folder.dir() / "file")) {
      EXPECT_EQ(bytes_of(folder.dir() / "file"), "not a folder");
    }
  }
}

// The program itself, started at the main menu on a data folder it cannot
// use: the player is told at once, before choosing NEW GAME, not at the
// first save; nothing is written over what is there.
TEST(UnwritableStorage, AFolderThatCannotBeUsedIsToldWhenTheProgramStarts) {
  Folder out("out");
  Folder folder;
  const fs::path file = folder.dir() / "file";
  write_bytes(file, "not a folder");
  const json d = run_program(file, out.dir() / "out.txt", "step 1\ndump\n", "rm_mainmenu");
  ASSERT_FALSE(d.is_null());
  ASSERT_EQ(d["messages"].size(), 1u) << d["messages"].dump();
  EXPECT_EQ(d["messages"][0],
            "The game cannot use its data folder " + file.string() +
                ": it is a file, not a folder. Nothing there is changed. You can play, but this "
                "game is not saved.");
  for (const json& in : d["instances"]) {
    if (in["kind"] == "o_menu_start") {
      EXPECT_EQ(in["frame"], 0) << "NEW GAME";
    }
  }
  EXPECT_EQ(bytes_of(file), "not a folder");
}

TEST(UnwritableStorage, ARenameThatIsNotMadeDurableIsAFailedSave) {
  Folder folder;
  auto w = enter_level(folder.dir());
  w->run_frame();
  populate(*w);
  eng::set_atomic_write_fault([](std::string_view stage) { return stage == "sync folder"; });
  save::scr_save(*w);
  eng::set_atomic_write_fault({});
  ASSERT_EQ(w->journal().messages.size(), 1u);
  EXPECT_NE(w->journal().messages[0].find("cannot sync the folder"), std::string::npos);
}

TEST(StaleTemporaries, TheGameRemovesThoseOfDeadWritersWhenItStarts) {
  const SavedGame game = colony_in_preparation(2);
  Folder out("out");
  Folder folder;
  game.put_into(folder);
  // 2147483646 is beyond any process id the system hands out.
  const fs::path dead = folder.dir() / "BUG_GARBAGE_DUMP.ini.tmp-2147483646-0";
  const fs::path dead_day = folder.dir() / "playerjoystick.dat.tmp-2147483646-17";
  const fs::path running =
      folder.dir() / ("BUG_GARBAGE_DUMP.ini.tmp-" + std::to_string(::getpid()) + "-3");
  const fs::path not_ours = folder.dir() / "notes.tmp-backup";
  for (const fs::path& p : {dead, dead_day, running, not_ours}) write_bytes(p, "half a save");

  run_program(folder.dir(), out.dir() / "out.txt", "step 1\n");
  EXPECT_FALSE(fs::exists(dead));
  EXPECT_FALSE(fs::exists(dead_day));
  EXPECT_TRUE(fs::exists(running)) << "a game still running may be writing it";
  EXPECT_TRUE(fs::exists(not_ours));
  EXPECT_EQ(bytes_of(folder.save_file()), game.save_text);
}

}  // namespace
