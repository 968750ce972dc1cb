/*
 * Saves a small map of numbers and strings, loads it back, and damages the raw bytes in between to
 * see the load refuse them. A load either replaces the whole target map or leaves it as it was,
 * and a refused save keeps the old file. The fixture fills one map and one folder afresh for each
 * test, and most tests save that map first.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/files/atomic_file.h"
#include "engine/files/crypto_map.h"

namespace fs = std::filesystem;
using eng::MapLoad;
using eng::ValueMap;

namespace {

class CryptoMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("colony_crypto_map_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    map_.set("day", 12);
    map_.set("name", "Colony caf\xC3\xA9 \"quoted\"");
    map_.set("fraction", 0.1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Loading must fail and leave `out` as it was.
  void expect_unreadable(const std::string& bytes, const std::string& what) {
    ASSERT_TRUE(eng::write_file_atomic(path_(), bytes));
    ValueMap out;
    // A marker entry, which would be lost if a failed load cleared or replaced the map.
    out.set("untouched", 1);
    EXPECT_EQ(eng::load_map(path_(), out), MapLoad::kUnreadable) << what;
    EXPECT_EQ(out.number("untouched"), 1) << what;
  }
  fs::path path_() const { return dir_ / "playerjoystick.dat"; }

  fs::path dir_;
  ValueMap map_;
};

TEST_F(CryptoMapTest, RoundTripsNumbersAndStrings) {
  ASSERT_TRUE(eng::save_map(path_(), map_));
  ValueMap back;
  back.set("stale", 1);  // replaced, not merged
  ASSERT_EQ(eng::load_map(path_(), back), MapLoad::kOk);
  EXPECT_EQ(back, map_);
  EXPECT_EQ(back.number("day"), 12);
  EXPECT_TRUE(back.is_number("day"));
  EXPECT_EQ(back.text("name"), "Colony caf\xC3\xA9 \"quoted\"");
  EXPECT_EQ(back.number("name", -1), -1);  // typed getters do not convert
  EXPECT_EQ(back.text("day", "def"), "def");
  EXPECT_EQ(back.number("missing", 7), 7);

  // An empty map makes a valid file, and loading it empties a target that held entries.
  ASSERT_TRUE(eng::save_map(path_(), ValueMap()));
  ASSERT_EQ(eng::load_map(path_(), back), MapLoad::kOk);
  EXPECT_EQ(back.size(), 0u);
}

TEST_F(CryptoMapTest, FileIsSealedWithAFreshNonceEachTime) {
  ASSERT_TRUE(eng::save_map(path_(), map_));
  const std::string first = *eng::read_file(path_());
  ASSERT_TRUE(eng::save_map(path_(), map_));
  const std::string second = *eng::read_file(path_());

  // Bytes 0 to 7 are a fixed header, seven letters and a 1. The nonce compared below is the next
  // twelve, bytes 8 to 19.
  EXPECT_EQ(first.substr(0, 8), std::string("CLNYMAP\x01", 8));
  EXPECT_EQ(first.find("Colony"), std::string::npos) << "plain text in the file";
  EXPECT_EQ(first.find("day"), std::string::npos) << "plain text in the file";
  EXPECT_EQ(first.size(), second.size());
  EXPECT_NE(first.substr(8, 12), second.substr(8, 12)) << "nonce reused";
  EXPECT_NE(first, second);
}

TEST_F(CryptoMapTest, AnyFlippedByteOrCutMakesItUnreadable) {
  ASSERT_TRUE(eng::save_map(path_(), map_));
  const std::string good = *eng::read_file(path_());
  for (size_t i = 0; i < good.size(); ++i) {
    std::string bad = good;
    // Flipping the lowest bit changes a byte whatever its value, and the loop covers the header
    // and the nonce as well as the sealed part.
    bad[i] = static_cast<char>(bad[i] ^ 0x01);
    expect_unreadable(bad, "flipped byte " + std::to_string(i));
  }
  // Starts at length 0: an empty file is unreadable, not missing.
  for (size_t len = 0; len < good.size(); ++len) {
    expect_unreadable(good.substr(0, len), "cut to " + std::to_string(len));
  }
  expect_unreadable(good + "x", "extra byte");
  expect_unreadable(std::string(200, '\0'), "zeros");
  expect_unreadable("day=12\n", "plain text");
}

TEST_F(CryptoMapTest, MissingIsNotUnreadable) {
  ValueMap out;
  EXPECT_EQ(eng::load_map(dir_ / "absent.dat", out), MapLoad::kMissing);
  EXPECT_EQ(eng::load_map(dir_, out), MapLoad::kUnreadable);  // a folder is not a map file
}

TEST_F(CryptoMapTest, RefusesWhatCouldNotReadBackAndKeepsTheOldFile) {
  ASSERT_TRUE(eng::save_map(path_(), map_));
  for (double v : {NAN, INFINITY, -INFINITY}) {
    ValueMap bad = map_;
    bad.set("day", v);
    std::string error;
    EXPECT_FALSE(eng::save_map(path_(), bad, &error));
    EXPECT_FALSE(error.empty());
  }
  ValueMap not_utf8;
  // The byte 0xFF occurs in no valid UTF-8 text, so the save is refused before it can replace the
  // good file, which is loaded again below.
  not_utf8.set("name", "\xff\xfe");
  EXPECT_FALSE(eng::save_map(path_(), not_utf8));

  ValueMap back;
  ASSERT_EQ(eng::load_map(path_(), back), MapLoad::kOk);
  EXPECT_EQ(back, map_);
}

}  // namespace
