#pragma once

#include <string>
#include <vector>

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"
#include "frontend/manuals/manual_pages.h"

namespace frontend {

// Draws the text of the page shown (the one whose button has frame 1), with
// its pictures under it, from its own position. It keeps no state.
class o_Inst_TextControl : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override;
};

struct ShownPage {
  std::vector<std::string> lines;
  std::vector<PagePicture> pictures;
};

// What the text control shows in the current room: nothing with no page
// selected or outside the manual's first room and item rooms.
ShownPage shown_page(const eng::World& w);

// The words the HUD draws over one of its pictures, at the picture's size.
void draw_picture_caption(eng::Draw& d, double x, double y, std::string_view text, double scale);

void register_text_control();

}  // namespace frontend
