// colony: the game in a window, or headless from a script (--headless).

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "app/game/game.h"
#include "engine/files/atomic_file.h"
#include "engine/files/data_dir.h"
#include "engine/platform/sdl_backend.h"
#include "engine/runner/scenario.h"

namespace {

struct Options {
  bool headless = false;
  eng::RunnerOptions runner;
  std::string script;  // "" or "-" for standard input
};

void usage() {
  std::fprintf(stderr,
               "usage: colony [--headless] [--seed N] [--data-dir DIR] [--room NAME] "
               "[--script FILE]\n");
}

// Reads options left to right, so a repeated option keeps its last value. False makes main print
// the usage and exit with 2.
bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop never reads
    // that value as an option. Fails when the option comes last.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seed") {
      if (!value(v)) return false;
      // stoull throws when the text doesn't start with a number or the number is too large; both
      // end as a usage error.
      try {
        o.runner.seed = std::stoull(v);
      } catch (...) {
        return false;
      }
    } else if (a == "--data-dir") {
      if (!value(o.runner.data_dir)) return false;
    } else if (a == "--room") {
      if (!value(o.runner.room)) return false;
    } else if (a == "--script") {
      if (!value(o.script)) return false;
    } else if (a == "--help" || a == "-h") {
      usage();
      std::exit(0);
    } else {
      std::fprintf(stderr, "colony: unknown option %s\n", a.c_str());
      return false;
    }
  }
  return true;
}

int run_headless(const Options& o) {
  if (o.script.empty() || o.script == "-") {
    return eng::run_scenario(o.runner, game::make_world, std::cin, std::cout, std::cerr);
  }
  std::ifstream f(o.script);
  if (!f) {
    std::fprintf(stderr, "colony: cannot read script %s\n", o.script.c_str());
    return 2;
  }
  return eng::run_scenario(o.runner, game::make_world, f, std::cout, std::cerr);
}

// Returns 0 when the window closes or the world ends, 1 when no window opens and 2 for an unknown
// room name.
int run_window(const Options& o) {
  eng::SdlBackend backend;
  std::string error;
  if (!backend.open(error)) {
    std::fprintf(stderr, "colony: cannot open a window (%s); try colony --headless\n",
                 error.c_str());
    return 1;
  }
  // Declared after the backend and so destroyed before it: the world is handed the backend's
  // platform and audio sink, which must outlive it.
  auto world = game::make_world();
  world->set_platform(&backend.platform());
  world->audio().set_sink(backend.audio_sink());
  world->set_http(eng::make_curl_client(), /*wait_for_answers=*/false);
  world->random().set_fixed_seed(o.runner.seed);
  world->set_data_dir(eng::DataDir(o.runner.data_dir.empty()
                                       ? eng::DataDir::default_root()
                                       : std::filesystem::path(o.runner.data_dir)));
  eng::RoomId start = 0;
  if (!o.runner.room.empty()) {
    // The lookup has to follow make_world, which fills the room table. With no name given, start
    // stays 0, the first room.
    start = eng::Rooms::find(o.runner.room);
    if (start == eng::kNoRoom) {
      std::fprintf(stderr, "colony: no room named %s\n", o.runner.room.c_str());
      return 2;
    }
  }
  world->start(start);

  using clock = std::chrono::steady_clock;
  // Whole microseconds, rounded down: 60 frames a second would give 16666.
  const auto period = std::chrono::microseconds(1000000 / eng::kFramesPerSecond);
  auto next = clock::now();
  while (backend.pump(world->input()) && !world->ended()) {
    world->run_frame();
    backend.present(world->display_list());
    // Stepping from the last deadline rather than from now lets a short delay be made up by the
    // following frames.
    next += period;
    const auto now = clock::now();
    // With a 16666 microsecond period the limit is about 133 ms. Past it the schedule restarts
    // from now, and the missed frames are dropped.
    if (now > next + 8 * period) next = now;  // fell far behind: don't race to catch up
    std::this_thread::sleep_until(next);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) {
    usage();
    return 2;
  }
  // A save cut short by a crash leaves its temporary file behind; nothing
  // else would ever remove it.
  eng::remove_stale_temporaries(o.runner.data_dir.empty()
                                    ? eng::DataDir::default_root()
                                    : std::filesystem::path(o.runner.data_dir));
  // Exceptions from either mode end here, with exit code 3.
  try {
    return o.headless ? run_headless(o) : run_window(o);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "colony: %s\n", e.what());
    return 3;
  }
}
