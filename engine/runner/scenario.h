#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.h"

namespace eng {

struct RunnerOptions {
  std::optional<std::uint64_t> seed;
  std::string data_dir;  // "" for the default data folder
  std::string room;      // "" for the first room of the game
};

// Makes a world ready to start (globals set); the runner attaches its own
// platform, HTTP client and data folder.
using WorldFactory = std::function<std::unique_ptr<World>()>;

// Drives the game without a window from a script of commands, one a line:
//   step N | down F X Y | move F X Y | up F | back down | back up |
//   prompt TEXT | create KIND X Y | set ID FIELD VALUE | set global NAME VALUE |
//   dump [FILE] | shot FILE | quit
// `#` starts a comment. Output (dumps, created ids) goes to `out`; a bad line
// is reported on `err` with its line number and ends the run with exit code 2.
int run_scenario(const RunnerOptions& options, const WorldFactory& make_world, std::istream& in,
                 std::ostream& out, std::ostream& err);

// The world as one JSON text (the dump command's output).
std::string dump_world(World& world);

}  // namespace eng
