#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

// An INI file held in memory. Section and key names are case-sensitive and
// keep the order in which they were first written or read. Keys written
// before any [section] line belong to the section "" and are written first.
//
// Text form: numbers in the shortest text that reads back to the same double
// ("5", "0.1"); strings in double quotes with \\, \", \n and \r escaped.
// Reading accepts quoted and unquoted values, \r\n line ends, blank lines,
// ';' and '#' comment lines and spaces around '='. A key given twice keeps
// its first place and its last value. Lines that fit no form are skipped.
class Ini {
 public:
  // A missing or unreadable file gives an empty Ini with existed() false.
  static Ini load(const std::filesystem::path& p);
  static Ini parse(std::string_view text);

  bool existed() const { return existed_; }

  // The key's number, or `def` when the key is missing. A value that is not a
  // number as a whole (surrounding spaces and quotes aside) reads as 0, the way
  // atof reads text that holds no number: a damaged value never passes for
  // the caller's default.
  double read_real(std::string_view section, std::string_view key, double def) const;
  // The key's number, or nullopt when the key is missing or its value is not a
  // number.
  std::optional<double> read_number(std::string_view section, std::string_view key) const;
  // The key's text (unquoted and unescaped), or `def` when the key is missing.
  std::string read_string(std::string_view section, std::string_view key,
                          std::string_view def = {}) const;

  void write_real(std::string_view section, std::string_view key, double value);
  void write_string(std::string_view section, std::string_view key, std::string_view text);

  bool key_exists(std::string_view section, std::string_view key) const;
  bool section_exists(std::string_view section) const;
  // Every section's name, in file order ("" for keys before any header).
  std::vector<std::string_view> section_names() const;
  void key_delete(std::string_view section, std::string_view key);
  void section_delete(std::string_view section);

  std::string text() const;
  // Writes text() atomically (see write_file_atomic).
  bool save(const std::filesystem::path& p, std::string* error = nullptr) const;

 private:
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using NameIndex = std::unordered_map<std::string, size_t, NameHash, std::equal_to<>>;
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;  // key, value as written
    // Only a section with many keys has an index; a few are found faster by
    // a look along them, and a file of many small sections parses faster.
    NameIndex index;
    size_t position(std::string_view key) const;  // in entries, or size_t(-1)
    const std::string* find(std::string_view key) const;
    void set(std::string_view key, std::string value);
    void reindex();
  };

  const std::string* find(std::string_view section, std::string_view key) const;
  size_t section_for(std::string_view name);
  void set(std::string_view section, std::string_view key, std::string value);

  std::vector<Section> sections_;
  NameIndex section_index_;
  bool existed_ = false;
};

// The shortest text that reads back to the same double, without a decimal
// point for whole numbers.
std::string format_real(double v);

}  // namespace eng
