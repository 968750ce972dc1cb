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

void register_text_control();

}  // namespace frontend
