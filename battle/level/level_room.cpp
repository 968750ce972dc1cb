#include "battle/level/level_room.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/level/level_fixtures.h"
#include "battle/rules/outer_services.h"
#include "engine/core/world.h"

namespace battle {

extern const std::string_view level01_layout;

namespace {

struct LayoutHeader {
  double width, height;
  eng::Colour background;
};

// One placement of a layout, read once: entering the level must not parse
// its JSON again.
struct Placement {
  std::string kind;
  double x, y;
  std::optional<double> xscale, yscale, angle;
  bool once, new_game;
};

LayoutHeader read_header(std::string_view text) {
  const auto j = nlohmann::json::parse(text);
  const auto& bg = j.at("background");
  return {j.at("width").get<double>(), j.at("height").get<double>(),
          eng::make_colour_rgb(bg.at(0).get<int>(), bg.at(1).get<int>(), bg.at(2).get<int>())};
}

std::optional<double> optional_number(const nlohmann::json& p, const char* key) {
  if (!p.contains(key)) return std::nullopt;
  return p[key].get<double>();
}

std::vector<Placement> read_placements(std::string_view layout_json) {
  const auto j = nlohmann::json::parse(layout_json);
  std::vector<Placement> out;
  for (const auto& p : j.at("instances")) {
    out.push_back({p.at("kind").get<std::string>(), p.at("x").get<double>(),
                   p.at("y").get<double>(), optional_number(p, "xscale"),
                   optional_number(p, "yscale"), optional_number(p, "angle"),
                   p.value("once", false), p.value("new_game", false)});
  }
  return out;
}

void place(eng::World& world, const std::vector<Placement>& placements) {
  const bool new_game = !world.files().exists(kSaveFile);
  for (const Placement& p : placements) {
    const eng::KindId kind = eng::Kinds::find(p.kind);
    if (kind == eng::kNoKind) throw std::runtime_error("layout: unknown kind " + p.kind);
    if (p.once && !world.list(kind).empty()) continue;
    if (p.new_game && !new_game) continue;
    // Scale and angle are set before the create event, as a room editor would.
    world.create(kind, p.x, p.y, [&p](eng::Instance& in) {
      if (p.xscale) in.image_xscale = *p.xscale;
      if (p.yscale) in.image_yscale = *p.yscale;
      if (p.angle) in.image_angle = *p.angle;
    });
  }
  // A new game's first soldier comes at the spawn marker in the first frame:
  // look there already, so nothing is placed or drawn from the room's corner.
  if (new_game) {
    if (const o_npc_spawn* marker = world.first<o_npc_spawn>()) world.look_at(marker->x, marker->y);
  }
}

}  // namespace

std::string_view level01_layout_json() { return level01_layout; }

void build_from_layout(eng::World& world, std::string_view layout_json) {
  place(world, read_placements(layout_json));
}

void register_level_room() {
  const LayoutHeader h = read_header(level01_layout);
  eng::RoomDef room;
  room.name = "rm_level01";
  room.width = h.width;
  room.height = h.height;
  room.background = h.background;
  room.view_follow = "object_selectring";
  auto placements = std::make_shared<const std::vector<Placement>>(read_placements(level01_layout));
  room.build = [placements](eng::World& w) { place(w, *placements); };
  eng::Rooms::add(std::move(room));
}

}  // namespace battle
