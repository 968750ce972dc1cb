/*
 * Parses INI text into sections of key and value strings, answers typed lookups and writes the
 * text back. Values are stored raw, quotes and escapes included, and decoded when read, so
 * untouched ones are saved as they were, apart from outer spaces. Comments and skipped lines are
 * not stored, so loading and saving a file drops them. Vectors keep the order, while the hash
 * indexes hold positions in them and must be rebuilt when an erase shifts items.
 */
#include "engine/files/ini.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/files/atomic_file.h"

namespace eng {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
  return s;
}

// The length test keeps a lone quote mark from counting as both ends, which would make size() - 2
// wrap round in the callers.
bool is_quoted(std::string_view v) { return v.size() >= 2 && v.front() == '"' && v.back() == '"'; }

// The escaped newline keeps the value on one line, as parse cuts at each '\n'. The quotes also
// shield spaces at the ends from trim.
std::string quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  out += '"';
  return out;
}

std::string unquote(std::string_view v) {
  if (!is_quoted(v)) return std::string(v);
  std::string_view in = v.substr(1, v.size() - 2);
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    // A pair is consumed whole, so two backslashes and an n give one backslash and an n, not a
    // line break. An unknown pair such as \t keeps its backslash.
    if (in[i] == '\\' && i + 1 < in.size()) {
      char next = in[i + 1];
      char plain = next == 'n' ? '\n' : next == 'r' ? '\r' : next;
      if (next == 'n' || next == 'r' || next == '\\' || next == '"') {
        out += plain;
        ++i;
        continue;
      }
    }
    out += in[i];
  }
  return out;
}

}  // namespace

std::string format_real(double v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  if (ec != std::errc()) return "0";  // cannot happen: 64 bytes hold any double
  return std::string(buf, end);
}

Ini Ini::load(const std::filesystem::path& p) {
  auto bytes = read_file(p);
  if (!bytes) return Ini();
  Ini ini = parse(*bytes);
  // Set for an empty file too: it tells that the file could be read, not that it held keys.
  ini.existed_ = true;
  return ini;
}

Ini Ini::parse(std::string_view text) {
  Ini ini;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 mark
  // Each header line has a '[', so this is an upper bound on the named sections; the 1 added is
  // for "". A '[' inside a value just reserves a little more.
  const auto headers = static_cast<size_t>(std::count(text.begin(), text.end(), '['));
  ini.sections_.reserve(headers + 1);
  ini.section_index_.reserve(headers + 1);
  std::optional<size_t> current;  // keys before any [section] go to ""
  while (!text.empty()) {
    size_t eol = text.find('\n');
    // With no newline left eol is npos and substr takes the rest. trim also removes the '\r' of a
    // \r\n ending.
    std::string_view line = trim(text.substr(0, eol));
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);

    // These marks count at the start of a line only: in "a=1 ; x" the value is "1 ; x".
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      if (close == std::string_view::npos) continue;
      current = ini.section_for(trim(line.substr(1, close - 1)));
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view key = trim(line.substr(0, eq));
    if (key.empty()) continue;
    if (!current) current = ini.section_for("");
    ini.sections_[*current].set(key, std::string(trim(line.substr(eq + 1))));
  }
  return ini;
}

namespace {
// From this many keys on, a section keeps an index of them.
constexpr size_t kIndexedFrom = 16;
constexpr size_t kNowhere = static_cast<size_t>(-1);
}  // namespace

size_t Ini::Section::position(std::string_view key) const {
  // The index is either empty or holds every entry, so a miss in it needs no scan.
  if (!index.empty()) {
    auto k = index.find(key);
    return k == index.end() ? kNowhere : k->second;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].first == key) return i;
  }
  return kNowhere;
}

const std::string* Ini::Section::find(std::string_view key) const {
  const size_t at = position(key);
  return at == kNowhere ? nullptr : &entries[at].second;
}

void Ini::Section::set(std::string_view key, std::string value) {
  if (const size_t at = position(key); at != kNowhere) {
    entries[at].second = std::move(value);
    return;
  }
  entries.emplace_back(std::string(key), std::move(value));
  // The 16th entry builds the index for all 16, and later ones add just themselves. Overwriting a
  // value moves nothing, so it needs no update.
  if (entries.size() == kIndexedFrom) {
    reindex();
  } else if (entries.size() > kIndexedFrom) {
    index.emplace(entries.back().first, entries.size() - 1);
  }
}

void Ini::Section::reindex() {
  index.clear();
  if (entries.size() < kIndexedFrom) return;
  for (size_t i = 0; i < entries.size(); ++i) index.emplace(entries[i].first, i);
}

const std::string* Ini::find(std::string_view section, std::string_view key) const {
  auto s = section_index_.find(section);
  if (s == section_index_.end()) return nullptr;
  return sections_[s->second].find(key);
}

size_t Ini::section_for(std::string_view name) {
  // size() is read before the push_back, so a new name maps to the slot about to be filled: with 2
  // sections it gets 2.
  const auto [it, added] = section_index_.try_emplace(std::string(name), sections_.size());
  if (added) sections_.push_back(Section{it->first, {}, {}});
  return it->second;
}

void Ini::set(std::string_view section, std::string_view key, std::string value) {
  sections_[section_for(section)].set(key, std::move(value));
}

std::optional<double> Ini::read_number(std::string_view section, std::string_view key) const {
  const std::string* raw = find(section, key);
  if (!raw) return std::nullopt;
  std::string_view v = *raw;
  if (is_quoted(v)) v = trim(v.substr(1, v.size() - 2));
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);  // from_chars takes no '+'
  double out = 0;
  auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The whole text must be used up: "12abc" stops at 'a' and gives nullopt, as does a number
  // outside the range of a double.
  if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
  return out;
}

double Ini::read_real(std::string_view section, std::string_view key, double def) const {
  // Tested first because read_number gives nullopt both for a missing key and for a bad value, and
  // only the first may yield `def`.
  if (!key_exists(section, key)) return def;
  return read_number(section, key).value_or(0);
}

std::string Ini::read_string(std::string_view section, std::string_view key,
                             std::string_view def) const {
  const std::string* raw = find(section, key);
  return raw ? unquote(*raw) : std::string(def);
}

void Ini::write_real(std::string_view section, std::string_view key, double value) {
  set(section, key, format_real(value));
}

void Ini::write_string(std::string_view section, std::string_view key, std::string_view text) {
  set(section, key, quote(text));
}

bool Ini::key_exists(std::string_view section, std::string_view key) const {
  return find(section, key) != nullptr;
}

bool Ini::section_exists(std::string_view section) const {
  return section_index_.find(section) != section_index_.end();
}

// The views point into the sections' own names, so do not keep them past a call that adds or
// deletes a section.
std::vector<std::string_view> Ini::section_names() const {
  std::vector<std::string_view> out;
  out.reserve(sections_.size());
  for (const Section& sec : sections_) out.emplace_back(sec.name);
  return out;
}

void Ini::key_delete(std::string_view section, std::string_view key) {
  auto s = section_index_.find(section);
  if (s == section_index_.end()) return;
  Section& sec = sections_[s->second];
  const size_t at = sec.position(key);
  if (at == kNowhere) return;
  sec.entries.erase(sec.entries.begin() + static_cast<std::ptrdiff_t>(at));
  // Entries after the erased one moved down by one, so indexed positions are stale. Going from 16
  // keys to 15 drops the index and position scans again. The section itself stays, even when
  // empty.
  sec.reindex();
}

void Ini::section_delete(std::string_view section) {
  auto s = section_index_.find(section);
  if (s == section_index_.end()) return;
  sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(s->second));
  section_index_.clear();
  // Sections after the deleted one moved down too, so all positions are numbered afresh.
  for (size_t i = 0; i < sections_.size(); ++i) section_index_.emplace(sections_[i].name, i);
}

std::string Ini::text() const {
  std::string out;
  auto write_entries = [&out](const Section& sec) {
    for (const auto& [key, value] : sec.entries) out += key + "=" + value + "\n";
  };
  // Keys of "" have no header, so they must come before the first one.
  if (auto top = section_index_.find(std::string_view()); top != section_index_.end()) {
    write_entries(sections_[top->second]);
  }
  for (const Section& sec : sections_) {
    if (sec.name.empty()) continue;
    out += "[" + sec.name + "]\n";
    write_entries(sec);
  }
  return out;
}

bool Ini::save(const std::filesystem::path& p, std::string* error) const {
  return write_file_atomic(p, text(), error);
}

}  // namespace eng
