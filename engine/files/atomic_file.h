#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Replaces the file at `p` with `bytes` so that a crash or a failed write never
// leaves half a file: the bytes go to a temporary file in the same folder,
// which is synced and then renamed over the target. On failure the old file is
// untouched, the temporary is removed, false is returned and `error` (when
// given) says why. The folder must exist.
bool write_file_atomic(const std::filesystem::path& p, std::string_view bytes,
                       std::string* error = nullptr);

// The whole file, or nullopt when it is missing or cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& p);

// Test hook: called at each stage of write_file_atomic ("open", "write",
// "flush", "rename"); returning true makes that stage fail as if the system
// had refused it. Pass an empty function to remove the hook.
void set_atomic_write_fault(std::function<bool(std::string_view stage)> fault);

}  // namespace eng
