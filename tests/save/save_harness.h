#pragma once

// Games played in a temporary data folder with a fixed seed: a world that
// enters rm_level01, and later fresh worlds that enter it again on the same
// folder, as a continued game would.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/game/game.h"
#include "battle/day/day_system.h"
#include "battle/rules/globals.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"
#include "save/save_game.h"

namespace save_test {

namespace fs = std::filesystem;

// A data folder of its own for each test (and each use within one).
class Folder {
 public:
  explicit Folder(const std::string& tag = "") {
    static int serial = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("colony-save-" + std::to_string(::getpid()) + "-" +
            (info ? std::string(info->test_suite_name()) + "-" + info->name() : "x") + "-" + tag +
            std::to_string(serial++));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const fs::path& dir() const { return dir_; }
  fs::path save_file() const { return dir_ / save::kSaveFile; }
  fs::path day_file() const { return dir_ / save::kDayFile; }

 private:
  fs::path dir_;
};

// A world on `dir` that has entered rm_level01; no frame has run yet.
inline std::unique_ptr<eng::World> enter_level(const fs::path& dir, std::uint64_t seed = 1) {
  auto w = game::make_world();
  w->set_data_dir(eng::DataDir(dir.string()));
  w->random().set_fixed_seed(seed);
  w->start(eng::Rooms::find("rm_level01"));
  return w;
}

inline std::optional<std::string> bytes_of(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void write_bytes(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

inline int messages_saying(eng::World& w, const std::string& text) {
  int n = 0;
  for (const std::string& m : w.journal().messages) n += m == text;
  return n;
}

// One line "key=value" of an INI text, with the section it stands in.
struct IniLine {
  size_t line;
  std::string section, key, value;
};

inline std::vector<IniLine> ini_lines(const std::string& text) {
  std::vector<IniLine> out;
  std::istringstream in(text);
  std::string line, section;
  for (size_t n = 0; std::getline(in, line); ++n) {
    if (!line.empty() && line.front() == '[') {
      section = line.substr(1, line.find(']') - 1);
    } else if (const size_t eq = line.find('='); eq != std::string::npos) {
      out.push_back({n, section, line.substr(0, eq), line.substr(eq + 1)});
    }
  }
  return out;
}

// The text with line `n` replaced.
inline std::string with_line(const std::string& text, size_t n, const std::string& replacement) {
  std::istringstream in(text);
  std::string line, out;
  for (size_t i = 0; std::getline(in, line); ++i) out += (i == n ? replacement : line) + "\n";
  return out;
}

// Collects the named numeric fields of an instance.
class NumberFields : public eng::FieldVisitor {
 public:
  std::vector<std::pair<std::string, double*>> fields;
  void field(std::string_view name, double& v) override { fields.emplace_back(name, &v); }
  void field(std::string_view, int&) override {}
  void field(std::string_view, bool&) override {}
  void field(std::string_view, std::string&) override {}
  void field(std::string_view, eng::IdRef) override {}
};

}  // namespace save_test
