// The level controller's culling: instances of nine classes are not drawn
// while they lie outside the view enlarged by their class's margin. Hidden
// instances take part in every other event.

#include <array>

#include "battle/hud/level_controller.h"
#include "battle/rules/collision_classes.h"
#include "battle/rules/role_classes.h"
#include "battle/squad/soldier.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"

namespace battle {
namespace {

struct CullClass {
  eng::KindId (*kind)();
  double margin;
};

// Large effects reach far from their origin, so they keep being drawn from
// much further out.
constexpr std::array<CullClass, 9> kCullClasses = {{
    {&eng::kind_id<o_zcoll>, 50},
    {&eng::kind_id<object_sol_idle>, 50},
    {&eng::kind_id<o_citizenclass>, 50},
    {&eng::kind_id<o_itemclass>, 70},
    {&eng::kind_id<o_wincoll>, 70},
    {&eng::kind_id<o_doorcoll>, 70},
    {&eng::kind_id<o_noncollclass>, 70},
    {&eng::kind_id<o_effectclass>, 70},
    {&eng::kind_id<o_bigeffectclass>, 700},
}};

}  // namespace

void object_UIcontroller::cull() {
  eng::World& w = world();
  const eng::View& v = w.view();
  for (const CullClass& c : kCullClasses) {
    const double left = v.x - c.margin, right = v.x + v.w + c.margin;
    const double top = v.y - c.margin, bottom = v.y + v.h + c.margin;
    const auto& members = w.list(c.kind());
    for (size_t i = 0; i < members.size(); ++i) {
      eng::prefetch_ahead(members, i);
      eng::Instance* in = members[i];
      // Written only when it changes: thousands of stains stay in view.
      const bool shown = !(in->x > right || in->x < left || in->y < top || in->y > bottom);
      if (in->visible != shown) in->visible = shown;
    }
  }
}

}  // namespace battle
