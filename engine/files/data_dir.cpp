#include "engine/files/data_dir.h"

#include <cstdlib>
#include <system_error>

namespace eng {

std::filesystem::path DataDir::default_root() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    return std::filesystem::path(xdg) / "colony";
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "colony";
  }
  return std::filesystem::path(".") / "colony-data";
}

std::filesystem::path DataDir::path(std::string_view name) const {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  return root_ / std::filesystem::path(name).filename();
}

bool DataDir::exists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(root_ / std::filesystem::path(name).filename(), ec);
}

bool DataDir::remove(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::remove(root_ / std::filesystem::path(name).filename(), ec);
}

}  // namespace eng
