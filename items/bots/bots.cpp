/*
 * Holds the placement rules of the four bots and the saw fan, and registers them with their
 * controls and shots. What each of them does every frame is defined elsewhere through the methods
 * declared in bots.h; here they get only their data and their names.
 */
#include "items/bots/bots.h"

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"

namespace items {
namespace {

// Shared by the four bots, which differ only in flag and touch rule. Unlike the barriers they use
// the wide blocking set and no install step.
constexpr Placement bot(const char* flag, TouchRule touch = TouchRule::kGap) {
  return Placement{.install_flag = flag,
                   .ring_offset = 45,
                   .touch = touch,
                   .touch_distance = 20,
                   .blocking = BlockingSet::kWide,
                   .install = Install::kNone,
                   .follow_speed = 0};
}

}  // namespace

const Placement& object_item_droidbug::placement() const {
  static const Placement p = bot("deductbug");
  return p;
}
const Placement& object_item_turretbug::placement() const {
  static const Placement p = bot("deductTurrbug");
  return p;
}
const Placement& object_item_medicbug::placement() const {
  static const Placement p = bot("deductMedbug");
  return p;
}
const Placement& object_item_guardbug::placement() const {
  // The touch rule overrides the default kGap, as this bot is never to be touched; the distance of
  // 20 is still filled in by the helper.
  static const Placement p = bot("deductGuardbug", TouchRule::kNever);
  return p;
}

const Placement& o_it_sawfan::placement() const {
  // Two distances keep the touch from flickering at the edge: it starts within 2 and is let go
  // beyond 40. At 20, a fan already touched stays touched, while an untouched one stays untouched.
  // The install and follow settings are left at Placement's defaults.
  static const Placement p{.install_flag = "deductsaw",
                           .ring_offset = 45,
                           .touch = TouchRule::kHysteresis,
                           .touch_distance = 2,
                           .release_distance = 40,
                           .blocking = BlockingSet::kWide};
  return p;
}

void register_bots() {
  using battle::o_itemscollision;
  using eng::Kinds;
  // The sprite names here have to match those given to item_sprite in register_bot_art.
  Kinds::add<object_item_droidbug, o_itemscollision>("object_item_droidbug",
                                                     standing("s_item_droidbug"));
  Kinds::add<object_item_turretbug, o_itemscollision>("object_item_turretbug",
                                                      standing("s_item_turretbug"));
  Kinds::add<object_item_medicbug, o_itemscollision>("object_item_medicbug",
                                                     standing("s_item_medicbug"));
  Kinds::add<object_item_guardbug, o_itemscollision>("object_item_guardbug",
                                                     standing("s_item_guardbug"));
  Kinds::add<o_it_sawfan, o_itemscollision>("o_it_sawfan", standing("s_it_sawfan"));
  // The controls are invisible deciders.
  Kinds::add<o_DroidBug_Control>("o_DroidBug_Control", {.visible = false});
  Kinds::add<o_TurretBugControl>("o_TurretBugControl", {.visible = false});
  Kinds::add<o_MedBugControl>("o_MedBugControl", {.visible = false});
  Kinds::add<o_GuardBugControl>("o_GuardBugControl", {.visible = false});
  // Both bullets are registered under o_ammocoll, the class they derive from, which places them in
  // the soldiers' bullet group.
  Kinds::add<o_BugAmmo, battle::o_ammocoll>("o_BugAmmo", {.sprite = "s_BugAmmo", .depth = -21});
  Kinds::add<o_GuardbotAmmo, battle::o_ammocoll>("o_GuardbotAmmo",
                                                 {.sprite = "s_GuardbotAmmo", .depth = -21});
  // The dart has no such parent, so it stays outside that group and handles its own hits.
  Kinds::add<o_medInjection>("o_medInjection", {.sprite = "s_medInjection", .depth = -21});
  register_bot_sounds();
}

}  // namespace items
