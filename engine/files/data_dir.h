#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// The one folder where the game keeps its files: by default the user's data
// folder ($XDG_DATA_HOME/colony, else ~/.local/share/colony), or the folder
// given with --data-dir.
class DataDir {
 public:
  DataDir() = default;
  explicit DataDir(std::filesystem::path root) : root_(std::move(root)) {}
  static std::filesystem::path default_root();

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path path(std::string_view name) const;  // creates the folder
  bool exists(std::string_view name) const;
  bool remove(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace eng
