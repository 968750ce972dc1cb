#include "battle/victory_defeat.h"

#include "engine/core/kinds.h"
#include "engine/core/rooms.h"
#include "engine/core/world.h"

namespace battle {

void o_winbkg::on_draw_gui(eng::Draw& d) {
  const eng::View& v = world().view();
  d.sprite(sprite_index(), image_index, x - v.x, y - v.y);
}

void o_youwon_backtomenu::on_draw_gui(eng::Draw& d) {
  const eng::View& v = world().view();
  d.sprite(sprite_index(), image_index, x - v.x, y - v.y);
}

void register_victory_defeat() {
  eng::Kinds::add<o_winbkg>("o_winbkg", {.sprite = "s_winbkg", .depth = -900});
  eng::Kinds::add<o_youwon_backtomenu>("o_youwon_backtomenu",
                                       {.sprite = "s_youwon_backtomenu", .depth = -901});
  // The defeat screen's own contents come with the front end; the level
  // needs the room to exist to go there.
  if (eng::Rooms::find(kGameOverRoom) == eng::kNoRoom) {
    eng::Rooms::add({.name = kGameOverRoom, .background = eng::make_colour_rgb(30, 8, 8)});
  }
}

}  // namespace battle
