#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// A small key-value map of numbers and strings, kept in key order.
class ValueMap {
 public:
  using Value = std::variant<double, std::string>;

  void set(std::string_view key, double value) { values_[std::string(key)] = value; }
  void set(std::string_view key, std::string_view text) {
    values_[std::string(key)] = std::string(text);
  }
  bool has(std::string_view key) const { return values_.find(key) != values_.end(); }
  bool is_number(std::string_view key) const;
  // The key's number, or `def` when it is missing or holds a string.
  double number(std::string_view key, double def = 0) const;
  // The key's string, or `def` when it is missing or holds a number.
  std::string text(std::string_view key, std::string_view def = {}) const;
  void erase(std::string_view key);
  void clear() { values_.clear(); }
  size_t size() const { return values_.size(); }
  const std::map<std::string, Value, std::less<>>& values() const { return values_; }

  bool operator==(const ValueMap&) const = default;

 private:
  std::map<std::string, Value, std::less<>> values_;
};

enum class MapLoad { kOk, kMissing, kUnreadable };

// Encrypted map file: "CLNYMAP", a version byte, a random 12-byte nonce, the
// AES-256-GCM ciphertext of the map as a JSON object and the 16-byte tag. The
// header is authenticated too. The key is derived from the build setting
// COLONY_DAYFILE_KEY.
//
// kMissing when there is no file; kUnreadable when there is one that does not
// decrypt to a map of numbers and strings (damaged, truncated, another key or
// version). `out` is replaced only on kOk.
// Only a regular file is read (a folder or a FIFO is kUnreadable), and none
// larger than a map of a few keys could be.
MapLoad load_map(const std::filesystem::path& p, ValueMap& out);

// Writes the map atomically. Numbers must be finite (JSON has no NaN or
// infinity): a map holding one is refused, so that it never reads back damaged.
bool save_map(const std::filesystem::path& p, const ValueMap& map, std::string* error = nullptr);

// The same two steps without the file: the bytes of an encrypted map, or
// nullopt (with `error`) for a map that cannot be sealed; and the map that
// the bytes hold, false when they hold none.
std::optional<std::string> seal_map(const ValueMap& map, std::string* error = nullptr);
bool open_map(std::string_view bytes, ValueMap& out);

// The largest map file load_map reads.
inline constexpr std::size_t kLargestMapFile = 1 << 20;

}  // namespace eng
