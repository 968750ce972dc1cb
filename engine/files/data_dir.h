#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/atomic_file.h"

namespace eng {

// The one folder where the game keeps its files: by default the user's data
// folder ($XDG_DATA_HOME/colony, else ~/.local/share/colony), or the folder
// given with --data-dir.
//
// A file that could not be written is kept in memory instead, for the rest of
// the game: its reads and existence see the copy in memory, so that a game on
// a full disk or a read-only folder plays on, unsaved, rather than going back
// to the old file at each turn. Copies of a DataDir share that memory.
class DataDir {
 public:
  DataDir() = default;
  explicit DataDir(std::filesystem::path root) : root_(std::move(root)) {}
  static std::filesystem::path default_root();

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path path(std::string_view name) const;  // creates the folder
  // Why the folder cannot hold the game's files, or "" when it can (or when
  // no folder was given). A missing folder is made first, as a save would.
  std::string unusable() const;
  // Something on disk under the name, or a copy in memory. A folder or a FIFO
  // where the file should be counts: it is a file that cannot be read, not a
  // missing one (a game must not start afresh over it).
  bool exists(std::string_view name) const;
  bool remove(std::string_view name) const;

  // The copy in memory, whatever its size, or the file on disk (see
  // read_file_at_most).
  FileRead read(std::string_view name, std::size_t max_bytes) const;
  // Writes the file atomically. When that fails the bytes are kept in memory
  // and false is returned, with `error` saying why.
  bool write(std::string_view name, std::string_view bytes, std::string* error = nullptr) const;
  // Writes two files that belong together, as write_pair_atomic does: when
  // that fails the disk keeps the old pair, and both new files are kept in
  // memory.
  bool write_pair(std::string_view first, std::string_view first_bytes, std::string_view second,
                  std::string_view second_bytes, std::string* error = nullptr) const;
  // Keeps the bytes in memory only, leaving the file on disk as it is.
  void keep(std::string_view name, std::string_view bytes) const;
  // Whether the file is held in memory because the disk refused it.
  bool held_in_memory(std::string_view name) const;
  // True the first time it is asked, false after: for telling the player of
  // trouble with the folder once a game.
  bool first_report() const;

 private:
  struct Memory {
    // A name mapped to nullopt was removed in memory but not on disk.
    std::map<std::string, std::optional<std::string>, std::less<>> files;
    bool reported = false;
  };
  static std::string file_name(std::string_view name);

  std::filesystem::path root_;
  std::shared_ptr<Memory> memory_ = std::make_shared<Memory>();
};

}  // namespace eng
