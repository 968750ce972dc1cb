/*
 * Reads, writes and removes the game's files in one folder, with a map in memory that stands in
 * for the disk when it refuses a change. Lookups ask that map first: bytes there win over the
 * disk, nullopt means removed, and with no entry the disk decides. A write or removal the disk
 * accepts must therefore clear the entry, or later reads would go on seeing it.
 */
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

// Cuts a name to its last part, "saves/a.ini" to "a.ini", so both spellings reach the same file
// and the same key in the memory map.
std::string DataDir::file_name(std::string_view name) {
  return std::filesystem::path(name).filename().string();
}

std::filesystem::path DataDir::path(std::string_view name) const {
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  return root_ / file_name(name);
}

std::string DataDir::unusable() const {
  if (root_.empty()) return {};
  std::error_code ec;
  // When the folder cannot even be queried `ec` is set, and the verdict is left to
  // unusable_folder.
  if (!std::filesystem::exists(root_, ec) && !ec) {
    std::filesystem::create_directories(root_, ec);
    if (ec) return "it cannot be made (" + ec.message() + ")";
  }
  return unusable_folder(root_);
}

bool DataDir::exists(std::string_view name) const {
  if (auto it = memory_->files.find(file_name(name)); it != memory_->files.end()) {
    return it->second.has_value();
  }
  std::error_code ec;
  return std::filesystem::exists(root_ / file_name(name), ec);
}

bool DataDir::remove(std::string_view name) const {
  const std::string file = file_name(name);
  // Asked before the entry is changed below, since a copy dropped from memory also counts as a
  // removal.
  const bool in_memory = exists(file) && held_in_memory(file);
  std::error_code ec;
  const bool removed = std::filesystem::remove(root_ / file, ec);
  if (ec) {
    memory_->files[file] = std::nullopt;  // gone for this game, if not on disk
  } else {
    memory_->files.erase(file);
  }
  return removed || in_memory;
}

FileRead DataDir::read(std::string_view name, std::size_t max_bytes) const {
  const std::string file = file_name(name);
  if (auto it = memory_->files.find(file); it != memory_->files.end()) {
    FileRead r;
    if (!it->second) return r;  // kMissing
    // The game's own bytes, never a damaged file: the limit guards reads
    // from the disk only.
    r.status = FileRead::Status::kOk;
    r.bytes = *it->second;
    return r;
  }
  return read_file_at_most(root_ / file, max_bytes);
}

bool DataDir::write(std::string_view name, std::string_view bytes, std::string* error) const {
  const std::string file = file_name(name);
  std::error_code ec;
  // The error needs no test here: if the folder is missing, the write below fails and the bytes go
  // to memory.
  std::filesystem::create_directories(root_, ec);
  if (write_file_atomic(root_ / file, bytes, error)) {
    memory_->files.erase(file);
    return true;
  }
  keep(file, bytes);
  return false;
}

bool DataDir::write_pair(std::string_view first, std::string_view first_bytes,
                         std::string_view second, std::string_view second_bytes,
                         std::string* error) const {
  const std::string a = file_name(first), b = file_name(second);
  std::error_code ec;
  std::filesystem::create_directories(root_, ec);
  if (write_pair_atomic(root_ / a, first_bytes, root_ / b, second_bytes, error)) {
    memory_->files.erase(a);
    memory_->files.erase(b);
    return true;
  }
  // Both go to memory even if one alone was at fault, so reads do not mix a new file with its old
  // partner.
  keep(a, first_bytes);
  keep(b, second_bytes);
  return false;
}

void DataDir::keep(std::string_view name, std::string_view bytes) const {
  memory_->files[file_name(name)] = std::string(bytes);
}

bool DataDir::held_in_memory(std::string_view name) const {
  auto it = memory_->files.find(file_name(name));
  return it != memory_->files.end() && it->second.has_value();
}

// The flag lives in the shared memory, so asking through one copy of a DataDir uses up the answer
// for its other copies.
bool DataDir::first_report() const {
  const bool first = !memory_->reported;
  memory_->reported = true;
  return first;
}

}  // namespace eng
