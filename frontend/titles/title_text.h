#pragma once

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace frontend {

// The title text of a room, drawn in every frame from the current room: so
// far the rewards room and the about room have one.
class o_Inst_TitleControl : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override;
};

// The title drawn in a room; empty where there is none.
std::string_view room_title(std::string_view room);

void register_title_text();

}  // namespace frontend
