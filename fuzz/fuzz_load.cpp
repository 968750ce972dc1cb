// Arbitrary bytes as the save file and the day file of a game entering the
// level: the loader must take any file without crashing, hanging or reading
// out of bounds.
//
// Input: byte 0 chooses the day file (0 none, 1 the raw bytes, 2 a readable
// map with that day, 3 a readable map without a day number), bytes 1 and 2
// give the length of the day part, which follows; the rest is the save file.

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "app/game/game.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"
#include "engine/files/crypto_map.h"
#include "save/save_game.h"

namespace {

namespace fs = std::filesystem;

// Frames to run after entering: the load's own frame and a few more, so the
// restored instances also step, move and draw.
constexpr int kFrames = 3;

const fs::path& data_dir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("colony-fuzz-load-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

void write_bytes(const fs::path& p, std::string_view bytes) {
  std::ofstream(p, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void write_day_file(const fs::path& p, unsigned mode, std::string_view part) {
  switch (mode) {
    case 1:
      write_bytes(p, part);
      break;
    case 2: {
      double day = part.empty() ? 0 : static_cast<unsigned char>(part[0]);
      if (part.size() >= sizeof(double)) std::memcpy(&day, part.data(), sizeof day);
      eng::ValueMap map;
      map.set("day", day);
      eng::save_map(p, map);  // refuses a day that is not finite: no day file then
      break;
    }
    case 3: {
      eng::ValueMap map;
      map.set("day", part);
      eng::save_map(p, map);
      break;
    }
    default:
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  const unsigned mode = data[0] % 4;
  const std::size_t day_len = std::min<std::size_t>(data[1] | (data[2] << 8), size - 3);
  const std::string_view rest(reinterpret_cast<const char*>(data) + 3, size - 3);

  const fs::path& dir = data_dir();
  std::error_code ec;
  fs::remove(dir / save::kSaveFile, ec);
  fs::remove(dir / save::kDayFile, ec);
  write_day_file(dir / save::kDayFile, mode, rest.substr(0, day_len));
  write_bytes(dir / save::kSaveFile, rest.substr(day_len));

  auto world = game::make_world();
  world->set_data_dir(eng::DataDir(dir));
  world->random().set_fixed_seed(1);
  world->start(eng::Rooms::find("rm_level01"));
  for (int i = 0; i < kFrames && !world->ended(); ++i) world->run_frame();
  return 0;
}
