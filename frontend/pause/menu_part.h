#pragma once

#include <string_view>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/gfx/draw.h"
#include "frontend/menu_kit.h"

namespace frontend {

// A part of a menu over a stopped level: drawn on the screen layer where it
// was created (the view stands still meanwhile), its caption over its
// picture. A button's state is its frame; none of them animates.
class MenuPart : public eng::Instance {
 public:
  void on_create() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;

 protected:
  virtual std::string_view caption() const { return {}; }
};

// Creates a part at a place given from the view's top-left corner, drawn and
// touched at `scale` of its picture.
template <class Part>
Part* create_on_view(eng::World& w, double vx, double vy, double scale = 1) {
  Part* part = w.create<Part>(w.view().x + vx, w.view().y + vy);
  part->image_xscale = part->image_yscale = scale;
  return part;
}

}  // namespace frontend
