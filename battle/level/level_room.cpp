#include "battle/level/level_room.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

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

LayoutHeader read_header(std::string_view text) {
  const auto j = nlohmann::json::parse(text);
  const auto& bg = j.at("background");
  return {j.at("width").get<double>(), j.at("height").get<double>(),
          eng::make_colour_rgb(bg.at(0).get<int>(), bg.at(1).get<int>(), bg.at(2).get<int>())};
}

}  // namespace

std::string_view level01_layout_json() { return level01_layout; }

void build_from_layout(eng::World& world, std::string_view layout_json) {
  const auto j = nlohmann::json::parse(layout_json);
  const bool new_game = !world.files().exists(kSaveFile);
  for (const auto& p : j.at("instances")) {
    const std::string kind_name = p.at("kind").get<std::string>();
    const eng::KindId kind = eng::Kinds::find(kind_name);
    if (kind == eng::kNoKind) throw std::runtime_error("layout: unknown kind " + kind_name);
    if (p.value("once", false) && !world.list(kind).empty()) continue;
    if (p.value("new_game", false) && !new_game) continue;
    // Scale and angle are set before the create event, as a room editor would.
    const double x = p.at("x").get<double>(), y = p.at("y").get<double>();
    world.create(kind, x, y, [&p](eng::Instance& in) {
      if (p.contains("xscale")) in.image_xscale = p["xscale"].get<double>();
      if (p.contains("yscale")) in.image_yscale = p["yscale"].get<double>();
      if (p.contains("angle")) in.image_angle = p["angle"].get<double>();
    });
  }
  // A new game's first soldier comes at the spawn marker in the first frame:
  // look there already, so nothing is placed or drawn from the room's corner.
  if (new_game) {
    if (const o_npc_spawn* marker = world.first<o_npc_spawn>()) world.look_at(marker->x, marker->y);
  }
}

void register_level_room() {
  const LayoutHeader h = read_header(level01_layout);
  eng::RoomDef room;
  room.name = "rm_level01";
  room.width = h.width;
  room.height = h.height;
  room.background = h.background;
  room.view_follow = "object_selectring";
  room.build = [](eng::World& w) { build_from_layout(w, level01_layout); };
  eng::Rooms::add(std::move(room));
}

}  // namespace battle
