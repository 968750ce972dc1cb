#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace store {

// Every piece of the trade screen stands where it was put in the room but is
// drawn on the screen layer, over the HUD, at the matching place on the view.
class TradePart : public eng::Instance {
 public:
  void on_create() override;
  void on_draw(eng::Draw&) override {}
  void on_draw_gui(eng::Draw& d) override;

 protected:
  double view_x() const;
  double view_y() const;
};

// Depths of the screen's layers, all in front of the HUD.
inline constexpr int kBackgroundDepth = -1000;
inline constexpr int kFrameDepth = -1001;
inline constexpr int kTileDepth = -1002;
inline constexpr int kFirstTileDepth = -1003;  // over the other tiles: it draws their icons
inline constexpr int kButtonDepth = -1004;

}  // namespace store
