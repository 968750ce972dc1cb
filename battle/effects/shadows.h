#pragma once

#include "engine/core/instance.h"

namespace battle {

// Draws a soft shadow under every soldier and citizen, and under every zombie
// once the gates are open, all at once at its own depth beneath the figures.
class o_surfacecont : public eng::Instance {
 public:
  void on_draw(eng::Draw& d) override;
};

void register_shadows();

}  // namespace battle
