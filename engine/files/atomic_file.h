#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Replaces the file at `p` with `bytes` so that a crash or a failed write never
// leaves half a file: the bytes go to a temporary file in the same folder,
// which is synced and then renamed over the target, and the folder is synced
// so that the rename itself lasts. On failure false is returned and `error`
// (when given) says why; the temporary is removed and, unless only the last
// step (the folder's sync) failed, the old file is untouched. A target that
// exists but is not a regular file (a folder, a FIFO) is never replaced. The
// folder must exist.
bool write_file_atomic(const std::filesystem::path& p, std::string_view bytes,
                       std::string* error = nullptr);

// Replaces `first` and then `second`, each as write_file_atomic does, as a
// pair that the disk keeps together: when either cannot be written, false is
// returned and both are left as they were. For that a second name of the old
// `first` (a hard link under a temporary's name) is held while the pair is
// written, so that putting it back takes no room on a full disk; when the old
// file cannot be linked (a file system without hard links) or put back, the
// new `first` stays beside the old `second` and `error` says so. A crash
// between the two leaves the new `first` with the old `second`.
bool write_pair_atomic(const std::filesystem::path& first, std::string_view first_bytes,
                       const std::filesystem::path& second, std::string_view second_bytes,
                       std::string* error = nullptr);

// One read of a whole file. Only a regular file is read: opening a FIFO would
// wait for a writer for ever, and a folder holds no bytes.
struct FileRead {
  enum class Status { kOk, kMissing, kNotAFile, kTooLarge, kFailed };
  Status status = Status::kMissing;
  std::string bytes;  // kOk only
  std::string error;  // why not, for a message (every status but kOk)
  bool ok() const { return status == Status::kOk; }
};

// Reads the file, refusing one larger than `max_bytes` before reading it.
FileRead read_file_at_most(const std::filesystem::path& p, std::size_t max_bytes);

// The whole file, or nullopt when it is missing or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& p);

// Why the folder at `p` cannot hold files that are read and replaced there,
// or "" when it can: it is missing or no folder, or the system will not let
// this process open files in it (the read hook below counts) or create them.
std::string unusable_folder(const std::filesystem::path& p);

// Removes the temporaries that write_file_atomic left in `folder` when a
// process died between creating one and renaming it: those named for this
// process or for one that no longer runs. Returns how many were removed.
int remove_stale_temporaries(const std::filesystem::path& folder);

// Test hook: called at each stage of write_file_atomic ("open", "write",
// "flush", "rename", "sync folder"); returning true makes that stage fail as
// if the system had refused it. Pass an empty function to remove the hook.
void set_atomic_write_fault(std::function<bool(std::string_view stage)> fault);
// The same hook, told which file is being written: a disk that has room for
// one file and not for another.
void set_atomic_write_fault_on(
    std::function<bool(std::string_view stage, const std::filesystem::path& target)> fault);

// Test hook: an errno for reading `p` to fail with as if the system had
// refused to open it (EACCES for a file or a folder the game may not read), or 0.
void set_read_fault(std::function<int(const std::filesystem::path& p)> fault);

}  // namespace eng
