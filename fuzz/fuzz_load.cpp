// Arbitrary bytes as the save file and the day file of a game entering the
// level (see load_input.h): the loader must take any file without crashing,
// hanging or reading out of bounds.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "app/game/game.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"
#include "fuzz/load_input.h"

namespace {

namespace fs = std::filesystem;

// Frames to run after entering: the load's own frame and a few more, so that
// the restored instances also step and move. Nothing is drawn.
constexpr int kFrames = 3;

const fs::path& data_dir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("colony-fuzz-load-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = fuzz_load::decode(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!input) return 0;
  const fs::path& dir = data_dir();
  fuzz_load::lay_out(dir, *input);

  auto world = game::make_world();
  world->set_data_dir(eng::DataDir(dir));
  world->set_drawing(false);
  world->random().set_fixed_seed(1);
  world->start(eng::Rooms::find("rm_level01"));
  for (int i = 0; i < kFrames && !world->ended(); ++i) world->run_frame();
  return 0;
}
