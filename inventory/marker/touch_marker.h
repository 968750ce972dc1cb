#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace inventory {

// The touch marker: the sign on the one placed item, or citizen, that the
// item options act on; its position names the item. It grows in over six
// frames to 0.6 of its picture, shows the item's life or rounds above
// itself, and goes, with the options, when the inventory closes, when TAKE
// or DESTROY has been pressed, or when the item it stands on is gone. Of two
// markers the one that steps first goes. It steps after the inventory
// panel, which made it, so the panel acts on a press before the marker
// takes the buttons away.
//
// Timer 0: the growth.
class o_touchitem : public eng::Instance {
 public:
  static constexpr double kFullScale = 0.6;

  // What it was put on, so it can go with an item that leaves the colony
  // by its own code; noone where it must stay (the fixed turrets and the
  // demolition wire leave their marker behind).
  eng::Id marked = eng::noone;

  void on_create() override;
  void on_alarm(int timer) override;
  void on_step() override;
  void on_draw(eng::Draw& d) override;
  void fields(eng::FieldVisitor& v) override;
};

// The INV button shows the inventory closed: the marker and every option go.
bool inventory_closed(eng::World& w);

void register_touch_marker();
void register_marker_art();

}  // namespace inventory
