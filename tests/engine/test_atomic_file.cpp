/*
 * Checks that a failed write leaves the old state whole, and that reads and data folders refuse
 * what they cannot use and say why. Most failures are injected: a test sets a process-wide hook
 * that is asked at named stages and fails the one it picks, then calls the write and looks at the
 * bytes, the error text and the number of names left in the folder. The hook stays set until it is
 * cleared, so a test clears it before a write that is meant to succeed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/files/atomic_file.h"
#include "engine/files/data_dir.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder. The name depends only on the process, so tests run in one
// process share the path and rely on it being removed at both ends.
class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Unique per process: ctest runs tests in parallel, and other checkouts may too.
    dir_ = fs::temp_directory_path() / ("colony_atomic_file_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The hook outlives the test, so it is cleared here even when a failed ASSERT ended the test
    // early.
    eng::set_atomic_write_fault({});
    fs::remove_all(dir_);
  }
  // Counts entries of every kind, folders and links included, but not what lies inside folders. A
  // forgotten temporary thus shows as one too many.
  size_t files_in_dir() const {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST_F(AtomicFileTest, WritesReplacesAndReadsBackExactBytes) {
  const fs::path p = dir_ / "save.ini";
  // The length is given because the string holds a zero byte, which would otherwise end it after
  // the `a`. The CR, LF and 0xFF would show up a text conversion.
  const std::string binary("a\0b\r\n\xff", 6);
  ASSERT_TRUE(eng::write_file_atomic(p, "first"));
  EXPECT_EQ(eng::read_file(p), "first");
  ASSERT_TRUE(eng::write_file_atomic(p, binary));
  EXPECT_EQ(eng::read_file(p), binary);
  ASSERT_TRUE(eng::write_file_atomic(p, ""));
  EXPECT_EQ(eng::read_file(p), "");
  EXPECT_EQ(files_in_dir(), 1u) << "a temporary was left behind";
}

TEST_F(AtomicFileTest, ReadFileGivesNothingForMissingOrFolder) {
  EXPECT_EQ(eng::read_file(dir_ / "missing"), std::nullopt);
  EXPECT_EQ(eng::read_file(dir_), std::nullopt);
}

class AtomicFaultTest : public AtomicFileTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AtomicFaultTest, FailureAtAnyStageKeepsOldFileWhole) {
  const std::string stage = GetParam();
  const fs::path p = dir_ / "day.dat";
  // The new contents are twice as long, 20000 bytes against 10000, and of another letter, so a
  // file partly overwritten or cut short would show.
  const std::string old_bytes(10000, 'o');
  ASSERT_TRUE(eng::write_file_atomic(p, old_bytes));

  std::vector<std::string> seen;
  eng::set_atomic_write_fault([&](std::string_view s) {
    seen.emplace_back(s);
    return s == stage;
  });
  std::string error;
  EXPECT_FALSE(eng::write_file_atomic(p, std::string(20000, 'n'), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(seen.back(), stage) << "no stage may run after the failing one";
  EXPECT_EQ(eng::read_file(p), old_bytes);
  EXPECT_EQ(files_in_dir(), 1u) << "the temporary must be removed";

  // Without an old file, a failed write leaves no file at all.
  const fs::path fresh = dir_ / "fresh.ini";
  // The hook is still set, so this write fails at the same stage; the one entry counted below is
  // `day.dat`.
  EXPECT_FALSE(eng::write_file_atomic(fresh, "x"));
  EXPECT_FALSE(fs::exists(fresh));
  EXPECT_EQ(files_in_dir(), 1u);

  eng::set_atomic_write_fault({});
  EXPECT_TRUE(eng::write_file_atomic(p, "after"));
  EXPECT_EQ(eng::read_file(p), "after");
}

INSTANTIATE_TEST_SUITE_P(Stages, AtomicFaultTest,
                         ::testing::Values("open", "write", "flush", "rename"));

TEST_F(AtomicFileTest, RealFailuresReportFalseAndLeaveNoTemporary) {
  std::string error;
  EXPECT_FALSE(eng::write_file_atomic(dir_ / "no_such_folder" / "f", "x", &error));
  EXPECT_FALSE(error.empty());

  const fs::path folder = dir_ / "taken";
  fs::create_directories(folder / "inner");
  EXPECT_FALSE(eng::write_file_atomic(folder, "x", &error));
  EXPECT_TRUE(fs::is_directory(folder / "inner"));
  EXPECT_EQ(files_in_dir(), 1u);
}

TEST_F(AtomicFileTest, OnlyARegularFileIsReadAndNoneBeyondTheLimit) {
  using Status = eng::FileRead::Status;
  const fs::path fifo = dir_ / "fifo";
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // plain open would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  EXPECT_EQ(eng::read_file_at_most(fifo, 100).status, Status::kNotAFile) << "and it did not wait";
  EXPECT_EQ(eng::read_file_at_most(dir_, 100).status, Status::kNotAFile);
  EXPECT_EQ(eng::read_file_at_most(dir_ / "missing", 100).status, Status::kMissing);
  const fs::path p = dir_ / "f";
  ASSERT_TRUE(eng::write_file_atomic(p, std::string(100, 'x')));
  // The limit is inclusive: 100 bytes pass at 100, while at 99 the read is refused as a whole, not
  // cut to 99 bytes.
  EXPECT_EQ(eng::read_file_at_most(p, 100).bytes, std::string(100, 'x'));
  const eng::FileRead big = eng::read_file_at_most(p, 99);
  EXPECT_EQ(big.status, Status::kTooLarge);
  EXPECT_TRUE(big.bytes.empty());
  EXPECT_NE(big.error.find(p.string()), std::string::npos);
}

// The refusal names the file and says what it is, not the system's word for
// a rename that was never tried.
TEST_F(AtomicFileTest, AFifoADeviceOrAFolderIsNeverReplacedAndTheErrorSaysWhy) {
  // How to make one kind of odd target, how the error must end, and how to tell that the target is
  // still what it was.
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* why;
    std::function<bool(const fs::path&)> still_there;
  };
  const std::vector<Case> cases = {
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
       "is not a regular file", [](const fs::path& p) { return fs::is_fifo(p); }},
      {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
       "is not a regular file", [](const fs::path& p) { return fs::is_symlink(p); }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "is a folder, not a file",
       [](const fs::path& p) { return fs::is_directory(p); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path odd = dir_ / "odd";
    c.make(odd);
    std::string error;
    EXPECT_FALSE(eng::write_file_atomic(odd, "x", &error));
    EXPECT_TRUE(c.still_there(odd));
    EXPECT_EQ(error, "cannot replace " + odd.string() + ": it " + c.why);
    // The odd entry itself is the one counted. Removing it then frees the name for the next case;
    // for the link only the link goes, not the device.
    EXPECT_EQ(files_in_dir(), 1u);
    fs::remove(odd);
  }
}

// Two files that belong together: whichever of them is refused, at any stage
// before its rename, both are left as they were and no other name remains.
TEST_F(AtomicFileTest, APairIsWrittenWholeOrLeftAsItWas) {
  const fs::path save = dir_ / "save.ini", day = dir_ / "day.dat";
  // 2 x 2 x 4 = 16 rounds: a save before or none, which file is refused, and at which stage.
  for (const bool had_save : {true, false}) {
    for (const fs::path& refused : {save, day}) {
      for (const std::string stage : {"open", "write", "flush", "rename"}) {
        SCOPED_TRACE(refused.filename().string() + " at " + stage +
                     (had_save ? "" : ", with no save before"));
        fs::remove(save);
        if (had_save) {
          ASSERT_TRUE(eng::write_file_atomic(save, "old save"));
        }
        ASSERT_TRUE(eng::write_file_atomic(day, "old day"));
        // Fails only when both the stage and the target match, so the other file may get through
        // that stage before its partner is refused.
        eng::set_atomic_write_fault_on([&](std::string_view at, const fs::path& target) {
          return at == stage && target == refused;
        });
        std::string error;
        EXPECT_FALSE(eng::write_pair_atomic(save, "new save", day, "new day", &error));
        eng::set_atomic_write_fault({});
        EXPECT_NE(error.find(refused.string()), std::string::npos) << error;
        // With no save before, the file must be absent again, which `read_file` gives as nothing,
        // not as an empty string.
        EXPECT_EQ(eng::read_file(save),
                  had_save ? std::optional<std::string>("old save") : std::nullopt);
        EXPECT_EQ(eng::read_file(day), "old day");
        EXPECT_EQ(files_in_dir(), had_save ? 2u : 1u);
      }
    }
  }
  ASSERT_TRUE(eng::write_pair_atomic(save, "new save", day, "new day"));
  EXPECT_EQ(eng::read_file(save), "new save");
  EXPECT_EQ(eng::read_file(day), "new day");
  EXPECT_EQ(files_in_dir(), 2u);
}

// Unlike the earlier stages, this one leaves a name in a folder that was empty: the new file is
// there although the write reports failure. So false does not prove that nothing changed.
TEST_F(AtomicFileTest, AFolderSyncThatFailsFailsTheWrite) {
  const fs::path p = dir_ / "f";
  eng::set_atomic_write_fault([](std::string_view s) { return s == "sync folder"; });
  std::string error;
  EXPECT_FALSE(eng::write_file_atomic(p, "new", &error));
  EXPECT_NE(error.find("sync the folder"), std::string::npos);
  EXPECT_EQ(files_in_dir(), 1u) << "no temporary is left";
}

TEST_F(AtomicFileTest, ADataFolderKeepsWhatTheDiskRefusedInMemory) {
  const eng::DataDir files(dir_);
  ASSERT_TRUE(files.write("a.ini", "on disk"));
  eng::set_atomic_write_fault([](std::string_view s) { return s == "rename"; });
  EXPECT_FALSE(files.write("a.ini", "newer"));
  EXPECT_FALSE(files.write("b.ini", "never on disk"));
  eng::set_atomic_write_fault({});
  EXPECT_EQ(eng::read_file(dir_ / "a.ini"), "on disk");
  EXPECT_FALSE(fs::exists(dir_ / "b.ini"));

  const eng::DataDir same = files;  // copies share the memory
  EXPECT_EQ(same.read("a.ini", 100).bytes, "newer");
  EXPECT_TRUE(same.exists("b.ini"));
  EXPECT_TRUE(same.held_in_memory("b.ini"));
  // A `DataDir` made afresh from the path starts with a memory of its own, unlike the copy above.
  EXPECT_FALSE(eng::DataDir(dir_).exists("b.ini")) << "another game sees the disk";

  EXPECT_TRUE(files.remove("b.ini"));
  EXPECT_FALSE(files.exists("b.ini"));
  // A write that reaches the disk drops the text held in memory, so an older one cannot hide the
  // file.
  ASSERT_TRUE(files.write("a.ini", "disk again"));
  EXPECT_FALSE(files.held_in_memory("a.ini"));
  EXPECT_EQ(eng::read_file(dir_ / "a.ini"), "disk again");

  EXPECT_TRUE(files.first_report());
  EXPECT_FALSE(same.first_report());
}

// What a data folder is told to be, before anything is read or written in it.
TEST_F(AtomicFileTest, ADataFolderThatCannotHoldTheFilesSaysWhy) {
  const fs::path file = dir_ / "file";
  ASSERT_TRUE(eng::write_file_atomic(file, "kept"));
  const fs::path refused = dir_ / "refused";
  fs::create_directory(refused);
  // Root opens any folder whatever its mode: the refusal is the system's
  // answer injected at the open.
  eng::set_read_fault([&](const fs::path& p) { return p == refused ? EACCES : 0; });
  // Two missing levels are made in one go, while a path below a plain file cannot be made and
  // brings the system's own reason.
  const std::vector<std::pair<fs::path, std::string>> cases = {
      {dir_, ""},
      {dir_ / "new" / "colony", ""},
      {"", ""},
      {file, "it is a file, not a folder"},
      {file / "colony", "it cannot be made (Not a directory)"},
      {"/dev/null", "it is not a folder"},
      {refused, "its files may not be read (Permission denied)"},
  };
  for (const auto& [root, why] : cases) {
    SCOPED_TRACE(root.string());
    EXPECT_EQ(eng::DataDir(root).unusable(), why);
  }
  // `TearDown` clears only the write hook, so this one has to be cleared here or it would reach
  // later tests in the process.
  eng::set_read_fault({});
  EXPECT_TRUE(fs::is_directory(dir_ / "new" / "colony")) << "a missing folder is made";
  EXPECT_EQ(eng::read_file(file), "kept");
}

// The same refusals from the system itself, which root never meets.
TEST_F(AtomicFileTest, AFolderThisUserMayNotUseIsUnusable) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may use a folder whatever its mode";
  // With no rights at all, reading is what gets refused. With the rights to read and enter, that
  // passes and writing is what fails.
  const std::vector<std::pair<fs::perms, std::string>> cases = {
      {fs::perms::none, "its files may not be read (Permission denied)"},
      {fs::perms::owner_read | fs::perms::owner_exec,
       "no file may be written in it (Permission denied)"},
  };
  const fs::path locked = dir_ / "locked";
  fs::create_directory(locked);
  for (const auto& [mode, why] : cases) {
    fs::permissions(locked, mode);
    EXPECT_EQ(eng::DataDir(locked).unusable(), why);
  }
  // Gives the rights back so that `TearDown` can remove the folder.
  fs::permissions(locked, fs::perms::owner_all);
}

TEST_F(AtomicFileTest, StaleTemporariesAreThoseOfThisProcessOrOfOnesThatAreGone) {
  const std::string me = std::to_string(::getpid());
  // The number after `tmp-` is a process. 2147483646 is beyond what Linux hands out, so it counts
  // as gone, and the second name carries this process's own number; these two go. The last two
  // lack a number where one is needed and are left alone.
  for (const std::string& name :
       std::vector<std::string>{"s.ini.tmp-2147483646-0", "s.ini.tmp-" + me + "-4", "s.ini.tmp-1-0",
                                "s.ini.tmp-x-0", "s.ini.tmp-2147483646-"}) {
    ASSERT_TRUE(eng::write_file_atomic(dir_ / name, "half"));
  }
  EXPECT_EQ(eng::remove_stale_temporaries(dir_), 2);
  EXPECT_TRUE(fs::exists(dir_ / "s.ini.tmp-1-0")) << "process 1 runs";
  EXPECT_TRUE(fs::exists(dir_ / "s.ini.tmp-x-0"));
  EXPECT_TRUE(fs::exists(dir_ / "s.ini.tmp-2147483646-"));
  EXPECT_FALSE(fs::exists(dir_ / ("s.ini.tmp-" + me + "-4")));
}

}  // namespace
