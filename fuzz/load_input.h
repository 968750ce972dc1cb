#pragma once

// The input of the loader's fuzz target, shared with the test that makes and
// checks its seed corpus: the save file and the day file of a game entering
// the level.
//
// Byte 0 chooses the day file (0 none, 1 the raw bytes, 2 a readable map with
// that day, 3 a readable map without a day number); bytes 1 and 2 give the
// length of the day part, low byte first, which follows; the rest is the save
// file. A day part of 8 bytes or more gives mode 2 its day as a double, a
// shorter one as its first byte.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/crypto_map.h"
#include "save/save_game.h"

namespace fuzz_load {

enum DayMode : unsigned { kNoDayFile = 0, kRawDayFile = 1, kDayNumber = 2, kDayNotANumber = 3 };

struct Input {
  unsigned mode;
  std::string_view day_part, save;
};

inline std::optional<Input> decode(std::string_view data) {
  if (data.size() < 3) return std::nullopt;
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(data[i]); };
  const std::size_t day_len = std::min<std::size_t>(byte(1) | (byte(2) << 8), data.size() - 3);
  const std::string_view rest = data.substr(3);
  return Input{byte(0) % 4u, rest.substr(0, day_len), rest.substr(day_len)};
}

inline std::string encode(unsigned mode, std::string_view day_part, std::string_view save) {
  std::string out;
  out += static_cast<char>(mode);
  out += static_cast<char>(day_part.size() & 0xff);
  out += static_cast<char>((day_part.size() >> 8) & 0xff);
  out += day_part;
  out += save;
  return out;
}

inline void write_bytes(const std::filesystem::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Replaces the two files in `dir` with those of the input.
inline void lay_out(const std::filesystem::path& dir, const Input& in) {
  std::error_code ec;
  std::filesystem::remove(dir / save::kSaveFile, ec);
  std::filesystem::remove(dir / save::kDayFile, ec);
  const std::filesystem::path day_file = dir / save::kDayFile;
  switch (in.mode) {
    case kRawDayFile:
      write_bytes(day_file, in.day_part);
      break;
    case kDayNumber: {
      double day = in.day_part.empty() ? 0 : static_cast<unsigned char>(in.day_part[0]);
      if (in.day_part.size() >= sizeof(double)) std::memcpy(&day, in.day_part.data(), sizeof day);
      eng::ValueMap map;
      map.set("day", day);
      eng::save_map(day_file, map);  // refuses a day that is not finite: no day file then
      break;
    }
    case kDayNotANumber: {
      eng::ValueMap map;
      map.set("day", in.day_part);
      eng::save_map(day_file, map);
      break;
    }
    default:
      break;
  }
  write_bytes(dir / save::kSaveFile, in.save);
}

}  // namespace fuzz_load
