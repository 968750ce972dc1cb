#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/files/atomic_file.h"

namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Unique per process: ctest runs tests in parallel, and other checkouts may too.
    dir_ = fs::temp_directory_path() / ("colony_atomic_file_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    eng::set_atomic_write_fault({});
    fs::remove_all(dir_);
  }
  size_t files_in_dir() const {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST_F(AtomicFileTest, WritesReplacesAndReadsBackExactBytes) {
  const fs::path p = dir_ / "save.ini";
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

}  // namespace
