/*
 * Plays a script against a world with no window and reports the world's state as JSON.
 * run_scenario builds the world, attaches its surroundings, starts a room and then reads one
 * command a line, splitting it into words and acting on it at once. Time passes only in `step`;
 * the other commands change input, instances or queued answers, or write output, between frames.
 * Fields are reached through visitors, JsonFields to read them all and FieldSetter to write one by
 * name. The first bad line stops the run, and what earlier lines did or printed stands.
 */
#include "engine/runner/scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/gfx/raster.h"
#include "engine/gfx/sprites.h"

namespace eng {
namespace {

using nlohmann::json;

// Turns a double into JSON, keeping whole numbers integral for readability.
json number(double v) {
  // The bound lies just under 2^53, below which a double holds every whole number exactly, so the
  // cast loses nothing. 3.0 is written as 3 and 2.5 stays as it is.
  if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 9e15) {
    return static_cast<long long>(v);
  }
  return v;
}

// Adds each visited field to one JSON object under its own name. It keeps a reference, so the
// object must outlive the visitor.
class JsonFields : public FieldVisitor {
 public:
  explicit JsonFields(json& out) : out_(out) {}
  void field(std::string_view n, double& v) override { out_[std::string(n)] = number(v); }
  void field(std::string_view n, int& v) override { out_[std::string(n)] = v; }
  // Written as 1 or 0, the form that FieldSetter reads back; it takes a flag as a number and
  // refuses the word true.
  void field(std::string_view n, bool& v) override { out_[std::string(n)] = v ? 1 : 0; }
  void field(std::string_view n, std::string& v) override { out_[std::string(n)] = v; }
  void field(std::string_view n, IdRef v) override { out_[std::string(n)] = v.ref; }

 private:
  json& out_;
};

// Only finite numbers: no field, position or count of the game has a use
// for nan or infinity.
bool parse_double(std::string_view s, double& out) {
  if (s.empty()) return false;
  const char* b = s.data();
  // from_chars accepts a minus sign but no plus, so a leading plus is stepped over.
  if (*b == '+') ++b;
  auto [p, ec] = std::from_chars(b, s.data() + s.size(), out);
  // The number must reach the end of the text, so "12abc" is refused, as is a value too large for
  // a double.
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// The whole part of `v`, when it lies in [lo, hi]. Casting a value out of the
// target's range is undefined, so such a value is refused instead.
template <class T>
bool whole_number(double v, T lo, T hi, T& out) {
  const double t = std::trunc(v);
  // The upper test is against hi + 1 and strict, with t already cut towards zero. For int,
  // 2147483647.9 becomes 2147483647 and passes, while 2147483648 fails. NaN fails the comparisons
  // and is refused too.
  if (!(t >= static_cast<double>(lo) && t < static_cast<double>(hi) + 1.0)) return false;
  out = static_cast<T>(t);
  return true;
}

// Goes through a double, so "1e3" reads as 1000 and "2.9" as 2. `out` is written only on success.
bool parse_whole(std::string_view s, int& out) {
  double d;
  return parse_double(s, d) &&
         whole_number(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), out);
}

bool parse_id(std::string_view s, Id& out) {
  double d;
  return parse_double(s, d) &&
         whole_number(d, std::numeric_limits<Id>::min(), std::numeric_limits<Id>::max(), out);
}

// Writes one named field from its text form; false when the name is unknown
// or the value does not fit the field.
class FieldSetter : public FieldVisitor {
 public:
  FieldSetter(std::string_view name, std::string_view value) : name_(name), value_(value) {}
  // Tells an unknown name from a value that does not fit: ok() means something only once found()
  // is true, and the caller gives a different message for each.
  bool found() const { return found_; }
  bool ok() const { return ok_; }

  void field(std::string_view n, double& v) override {
    if (hit(n)) ok_ = parse_double(value_, v);
  }
  void field(std::string_view n, int& v) override {
    if (hit(n)) ok_ = parse_whole(value_, v);
  }
  void field(std::string_view n, bool& v) override {
    double d;
    // Parsed into a local first, so a bad value leaves the flag as it was. Any number other than 0
    // sets it.
    if (hit(n) && (ok_ = parse_double(value_, d))) v = d != 0;
  }
  void field(std::string_view n, std::string& v) override {
    if (hit(n)) {
      v = std::string(value_);
      ok_ = true;
    }
  }
  void field(std::string_view n, IdRef v) override {
    if (hit(n)) ok_ = parse_id(value_, v.ref);
  }

 private:
  // True for the first field of the wanted name only. A second field with that name is passed
  // over, so one command writes one field.
  bool hit(std::string_view n) {
    if (found_ || n != name_) return false;
    found_ = true;
    return true;
  }
  // Views of the caller's text, which must stay alive while the setter is in use.
  std::string_view name_, value_;
  bool found_ = false, ok_ = false;
};

// The built-in values stand at the top level and the kind's own fields in a nested object, so a
// field that shares a built-in's name does not overwrite it.
json instance_json(Instance& in) {
  const Box b = in.bbox();
  json timers = json::array();
  // A plain int is stored because Timer is a type of its own, which the JSON array is not handed
  // directly.
  for (const Timer& t : in.alarm) timers.push_back(static_cast<int>(t));
  json fields = json::object();
  JsonFields jf(fields);
  in.fields(jf);
  return json{{"id", in.id()},
              {"kind", in.kind_name()},
              {"x", number(in.x)},
              {"y", number(in.y)},
              {"bbox", {number(b.left), number(b.top), number(b.right), number(b.bottom)}},
              {"direction", number(in.direction())},
              {"speed", number(in.speed())},
              {"angle", number(in.image_angle)},
              {"depth", in.depth},
              {"sprite", in.sprite_name()},
              {"frame", number(in.image_index)},
              {"visible", in.visible},
              {"active", in.active()},
              {"timers", timers},
              {"fields", fields}};
}

// The headless stand-in for the device's dialogs.
class ScriptPlatform : public Platform {
 public:
  // Filled by the `prompt` command and used up oldest first, so a script queues its answers before
  // the step in which the game asks.
  std::deque<std::string> answers;
  std::string prompt(std::string_view, std::string_view initial) override {
    // With nothing queued the prompt returns its initial text. A queued empty string is an answer
    // in its own right and is returned as such.
    if (answers.empty()) return std::string(initial);
    std::string a = std::move(answers.front());
    answers.pop_front();
    return a;
  }
  void message(std::string_view) override {}
  // Each question gets false at once, whatever its text, so a run does not wait for a person.
  bool ask(std::string_view, std::string_view, std::string_view) override { return false; }
  void open_url(std::string_view) override {}
};

// kNotBuiltin lets the caller go on to the sprite and the kind's own fields, while kBadValue ends
// the search: the name was right but the text was not.
enum class Write { kDone, kNotBuiltin, kBadValue };

// Writes a built-in field of an instance from its text form.
Write set_builtin(Instance& in, std::string_view name, std::string_view text) {
  double v = 0;
  // The result is only remembered here and judged once a name has matched. A name that is not
  // built in must return kNotBuiltin even when its text is no number, as with a sprite's name.
  const bool numeric = parse_double(text, v);
  auto real = [&](auto& to) {
    if (!numeric) return Write::kBadValue;
    to = v;
    return Write::kDone;
  };
  auto flag = [&](auto& to) {
    if (!numeric) return Write::kBadValue;
    to = v != 0;
    return Write::kDone;
  };
  // Stores through a callback, because the range is checked as an int while the target may have
  // another type.
  auto whole = [&](int lo, int hi, auto store) {
    int n = 0;
    if (!numeric || !whole_number(v, lo, hi, n)) return Write::kBadValue;
    store(n);
    return Write::kDone;
  };
  // These values are written through the instance's setters, not by assignment as in real().
  auto motion = [&](void (Instance::*setter)(double)) {
    if (!numeric) return Write::kBadValue;
    (in.*setter)(v);
    return Write::kDone;
  };
  constexpr int kIntMin = std::numeric_limits<int>::min(),
                kIntMax = std::numeric_limits<int>::max();
  if (name == "x") return real(in.x);
  if (name == "y") return real(in.y);
  if (name == "direction") return motion(&Instance::set_direction);
  if (name == "speed") return motion(&Instance::set_speed);
  if (name == "hspeed") return motion(&Instance::set_hspeed);
  if (name == "vspeed") return motion(&Instance::set_vspeed);
  if (name == "friction") return real(in.friction);
  if (name == "angle") return real(in.image_angle);
  if (name == "depth") return whole(kIntMin, kIntMax, [&](int n) { in.depth = n; });
  if (name == "visible") return flag(in.visible);
  if (name == "solid") return flag(in.solid);
  if (name == "frame") return real(in.image_index);
  if (name == "image_speed") return real(in.image_speed);
  if (name == "alpha") return real(in.image_alpha);
  // Colours are 24-bit blue-green-red.
  if (name == "blend") return whole(0, 0xFFFFFF, [&](int n) { in.image_blend = n; });
  if (name == "xscale") return real(in.image_xscale);
  if (name == "yscale") return real(in.image_yscale);
  // "timer3" is timer 3. A bare "timer", trailing characters or an index outside 0 to kTimerCount
  // - 1 is no error but kNotBuiltin, so a kind's own field whose name begins with "timer" can
  // still be reached.
  if (name.size() > 5 && name.substr(0, 5) == "timer") {
    int t = -1;
    const char* end = name.data() + name.size();
    const auto [p, ec] = std::from_chars(name.data() + 5, end, t);
    if (ec != std::errc() || p != end || t < 0 || t >= kTimerCount) return Write::kNotBuiltin;
    return whole(kIntMin, kIntMax, [&](int n) { in.alarm[static_cast<size_t>(t)] = n; });
  }
  return Write::kNotBuiltin;
}

// Cuts a line into at most max_parts words, the last being all that remains with its inner spaces
// kept. "set 5 name two  words " in four parts gives "set", "5", "name" and "two  words". A blank
// line gives an empty list.
std::vector<std::string> split(const std::string& line, size_t max_parts) {
  std::vector<std::string> parts;
  size_t i = 0;
  // Stops one part early to leave the last place for the rest of the line.
  while (i < line.size() && parts.size() + 1 < max_parts) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size()) break;
    size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    parts.push_back(line.substr(i, j - i));
    i = j;
  }
  while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  if (i < line.size()) {
    std::string rest = line.substr(i);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    parts.push_back(rest);
  }
  return parts;
}

std::string strip_comment(const std::string& line) {
  // `prompt` takes the rest of the line verbatim, '#' included.
  const auto parts = split(line, 2);
  if (!parts.empty() && parts[0] == "prompt") return line;
  // For the other commands the first '#' ends the line wherever it stands, even inside a value or
  // a file name.
  const size_t hash = line.find('#');
  return hash == std::string::npos ? line : line.substr(0, hash);
}

}  // namespace

std::string dump_world(World& world) {
  json instances = json::array();
  for (Instance* in : world.instances()) instances.push_back(instance_json(*in));

  json globals = json::object();
  // A game may have no globals object; the dump then shows an empty one, and `set global` is
  // refused.
  if (world.globals()) {
    JsonFields jf(globals);
    world.globals()->fields(jf);
  }
  json sounds = json::array();
  for (const SoundEvent& s : world.audio().log()) {
    sounds.push_back({{"frame", s.frame}, {"name", s.name}, {"op", s.op}});
  }
  json texts = json::array();
  for (const DrawnText& t : world.drawn_texts()) {
    texts.push_back({{"x", number(t.x)}, {"y", number(t.y)}, {"text", t.text}});
  }
  json http = json::array();
  for (const auto& r : world.journal().http) {
    http.push_back({{"id", r.id}, {"url", r.url}, {"body", r.body}});
  }
  // "ended" is null while the game runs and holds the reason afterwards, so a reader can test that
  // one key for both.
  json out{{"frame", world.frame()},
           {"room", world.room_name()},
           {"view", {{"x", number(world.view().x)}, {"y", number(world.view().y)}}},
           {"ended", world.ended() ? json(world.end_reason()) : json(nullptr)},
           {"globals", globals},
           {"instances", instances},
           {"sounds", sounds},
           {"texts", texts},
           {"messages", world.journal().messages},
           {"urls", world.journal().urls},
           {"http", http}};
  // Indent -1 keeps the dump on one line, so each dump to `out` can be read as one line. The
  // replace handler puts a substitute character in place of invalid UTF-8, where the default would
  // throw.
  return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

int run_scenario(const RunnerOptions& options, const WorldFactory& make_world, std::istream& in,
                 std::ostream& out, std::ostream& err) {
  std::unique_ptr<World> world = make_world();
  ScriptPlatform platform;
  // The platform, HTTP client, seed and data folder are all set before start(), so that they are
  // in place from the first room on.
  world->set_platform(&platform);
  world->set_http(make_curl_client(), /*wait_for_answers=*/true);
  world->random().set_fixed_seed(options.seed);
  if (!options.data_dir.empty())
    world->set_data_dir(DataDir(options.data_dir));
  else
    world->set_data_dir(DataDir(DataDir::default_root()));

  // Room 0 is the default. A name the game does not know ends the run with code 2 before anything
  // has started.
  RoomId start = 0;
  if (!options.room.empty()) {
    start = Rooms::find(options.room);
    if (start == kNoRoom) {
      err << "colony: --room " << options.room << ": the game has no room of that name\n";
      return 2;
    }
  }
  // Without this check the default room 0 would be started in a game that has none.
  if (Rooms::count() == 0) {
    err << "colony: the game has no rooms\n";
    return 2;
  }
  world->start(start);

  std::string raw;
  int line_no = 0;
  // Returns the exit code as well as printing, so a command can report and leave in one statement.
  // The number counts every line read, blank and comment lines included.
  auto fail = [&](const std::string& what) {
    err << "line " << line_no << ": " << what << "\n";
    return 2;
  };
  auto parse_num = [](const std::string& s, double& v) { return parse_double(s, v); };

  while (std::getline(in, raw)) {
    ++line_no;
    const std::string line = strip_comment(raw);
    // Far more parts than any command takes, so the words stay separate and n can be checked
    // exactly. Commands that need the rest of the line whole split it again with a smaller limit.
    auto args = split(line, 64);
    if (args.empty()) continue;
    const std::string& cmd = args[0];
    const size_t n = args.size() - 1;

    if (cmd == "step") {
      int frames = 0;
      if (n != 1 || !parse_whole(args[1], frames) || frames < 0) {
        return fail("usage: step N (N from 0 to " +
                    std::to_string(std::numeric_limits<int>::max()) + ")");
      }
      // Stops early once the world has ended, without an error. Later commands still run, so a
      // dump after the end shows the reason.
      for (int i = 0; i < frames && !world->ended(); ++i) world->run_frame();
    } else if (cmd == "down" || cmd == "move") {
      double f, x, y;
      if (n != 3 || !parse_num(args[1], f) || !parse_num(args[2], x) || !parse_num(args[3], y)) {
        return fail("usage: " + cmd + " F X Y");
      }
      // The finger is read as a double, and this exact comparison refuses 0.5 or 2 before the cast
      // to int.
      if (f != 0 && f != 1) return fail("finger must be 0 or 1");
      if (cmd == "down") {
        // This only changes the input state; the game's frames run at the next `step`.
        world->input().set_finger(static_cast<int>(f), true, x, y);
      } else {
        world->input().move_finger(static_cast<int>(f), x, y);
      }
    } else if (cmd == "up") {
      double f;
      if (n != 1 || !parse_num(args[1], f)) return fail("usage: up F");
      if (f != 0 && f != 1) return fail("finger must be 0 or 1");
      world->input().lift_finger(static_cast<int>(f));
    } else if (cmd == "back") {
      if (n != 1 || (args[1] != "down" && args[1] != "up")) return fail("usage: back down|up");
      world->input().set_key(kBackKey, args[1] == "down");
    } else if (cmd == "prompt") {
      // Splits the raw line, as the text may hold a '#'. Spaces around the text are dropped, and
      // `prompt` alone queues an empty answer.
      const auto parts = split(raw, 2);
      platform.answers.push_back(parts.size() > 1 ? parts[1] : "");
    } else if (cmd == "create") {
      double x, y;
      if (n != 3 || !parse_num(args[2], x) || !parse_num(args[3], y)) {
        return fail("usage: create KIND X Y");
      }
      const KindId k = Kinds::find(args[1]);
      if (k == kNoKind) return fail("unknown kind " + args[1]);
      Instance* made = world->create(k, x, y);
      // If no instance came back, the id printed is noone. endl flushes, so a program driving the
      // runner through a pipe gets the id before it sends the next line.
      out << "{\"id\": " << (made ? made->id() : noone) << "}" << std::endl;
    } else if (cmd == "set") {
      if (n < 3) return fail("usage: set ID FIELD VALUE | set global NAME VALUE");
      // Four parts keep a value with spaces whole: `set global title Two words` stores "Two
      // words", where args would hold two separate words.
      const std::string value = split(line, 4).size() > 3 ? split(line, 4)[3] : "";
      if (args[1] == "global") {
        if (!world->globals()) return fail("the game has no globals");
        FieldSetter s(args[2], value);
        world->globals()->fields(s);
        if (!s.found()) return fail("unknown global " + args[2]);
        if (!s.ok()) return fail("bad value for global " + args[2] + ": " + value);
      } else {
        Id id = noone;
        if (!parse_id(args[1], id)) return fail("bad instance id " + args[1]);
        Instance* target = world->get(id);
        if (!target) return fail("no instance " + args[1]);
        // Built-in names are tried first, then "sprite", then the kind's own fields, so a kind's
        // field named like a built-in cannot be set from a script.
        const Write w = set_builtin(*target, args[2], value);
        if (w == Write::kDone) continue;
        if (w == Write::kBadValue) return fail("bad value for " + args[2] + ": " + value);
        // Takes the sprite's name and not its number, so it is handled apart from the numeric
        // built-ins.
        if (args[2] == "sprite") {
          const SpriteId s = Sprites::find(value);
          if (s == kNoSprite) return fail("unknown sprite " + value);
          target->set_sprite(s);
          continue;
        }
        FieldSetter s(args[2], value);
        target->fields(s);
        // The setter visits every field and reports afterwards, since a visit cannot be cut short
        // at the match.
        if (!s.found()) return fail("unknown field " + args[2] + " of " + target->kind_name());
        if (!s.ok()) return fail("bad value for " + args[2] + ": " + value);
      }
    } else if (cmd == "dump") {
      const std::string text = dump_world(*world);
      if (n == 0) {
        out << text << std::endl;
      } else {
        std::ofstream f(args[1]);
        // Writing to a file that could not be opened leaves the stream failed, so this one test
        // covers opening as well as writing.
        if (!(f << text << "\n")) return fail("cannot write " + args[1]);
      }
    } else if (cmd == "shot") {
      if (n != 1) return fail("usage: shot FILE");
      Image img;
      // Painted by the software rasteriser at one image pixel per view pixel, so a shot needs
      // neither window nor GPU. It shows the display list as it stands and runs no frame.
      rasterise(world->display_list(), 1.0, img);
      std::string why;
      if (!write_png(img, args[1], &why)) return fail("cannot write " + args[1] + ": " + why);
    } else if (cmd == "quit") {
      // The same code as running out of lines, so a script may stop early and still count as a
      // success.
      return 0;
    } else {
      return fail("unknown command " + cmd);
    }
  }
  return 0;
}

}  // namespace eng
