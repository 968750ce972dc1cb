#include "items/mines/mines.h"

#include "items/mines/blast_areas.h"
#include "items/mines/blast_shows.h"

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "items/common/depths.h"
#include "items/common/install_effects.h"

namespace items {
namespace {

constexpr double kCloudGrowth = 0.03, kCloudFade = 0.025;

}  // namespace

const Placement& object_item_mine::placement() const {
  static const Placement p{.install_flag = "deductmine", .ring_offset = 50};
  return p;
}
const Placement& object_item_minimine::placement() const {
  static const Placement p{.install_flag = "deductminimine", .ring_offset = 47};
  return p;
}
const Placement& object_item_tripwire::placement() const {
  static const Placement p{.install_flag = "deducttripwire",
                           .ring_offset = 40,
                           .follow_speed = 0.4,
                           .placed_speed = 0.2};
  return p;
}
const Placement& object_item_claymore::placement() const {
  static const Placement p{
      .install_flag = "deductclaymore", .ring_offset = 47, .follow_speed = 0.4};
  return p;
}
const Placement& object_item_mininuke::placement() const {
  static const Placement p{.install_flag = "deductmininuke", .ring_offset = 55};
  return p;
}
const Placement& object_item_freezemine::placement() const {
  static const Placement p{.install_flag = "deductfreezemine", .ring_offset = 50};
  return p;
}
const Placement& object_item_poisionmine::placement() const {
  static const Placement p{.install_flag = "deductpoisionmine", .ring_offset = 50};
  return p;
}
const Placement& object_item_blademine::placement() const {
  static const Placement p{
      .install_flag = "deductblademine", .ring_offset = 50, .dust_tint = eng::c_black};
  return p;
}
const Placement& object_item_firemine::placement() const {
  static const Placement p{
      .install_flag = "deductfiremine", .ring_offset = 50, .dust_tint = eng::c_red};
  return p;
}

void object_item_freezemine::install_effect(eng::Instance& self) {
  eng::World& w = self.world();
  w.create<o_FreezeSmoke>(self.x, self.y);
  wrench_sound(self);
  w.audio().play("snd_fusion1");
  scr_CreateGear(self);
}

void object_item_poisionmine::install_effect(eng::Instance& self) {
  self.world().create<o_PoisionSmoke>(self.x, self.y);
  wrench_sound(self);
  scr_CreateGear(self);
}

void InstallCloud::on_create() {
  image_speed = 0;
  image_alpha = 0.9;
}

void InstallCloud::on_step() {
  image_xscale += kCloudGrowth;
  image_yscale += kCloudGrowth;
  image_alpha -= kCloudFade;
  if (image_alpha <= 0) destroy();
}

void register_mines() {
  register_blast_areas();
  register_blast_shows();
  using battle::o_smallcollision;
  using eng::Kinds;
  Kinds::add<object_item_mine, o_smallcollision>("object_item_mine", on_floor("s_item_mine"));
  Kinds::add<object_item_minimine, o_smallcollision>("object_item_minimine",
                                                     on_floor("s_item_minimine"));
  Kinds::add<object_item_tripwire, o_smallcollision>("object_item_tripwire",
                                                     on_floor("s_item_tripwire"));
  Kinds::add<object_item_claymore, o_smallcollision>("object_item_claymore",
                                                     on_floor("s_item_claymore"));
  Kinds::add<object_item_mininuke, o_smallcollision>("object_item_mininuke",
                                                     on_floor("s_item_mininuke"));
  Kinds::add<object_item_freezemine, o_smallcollision>("object_item_freezemine",
                                                       on_floor("s_item_freezemine"));
  Kinds::add<object_item_poisionmine, o_smallcollision>("object_item_poisionmine",
                                                        on_floor("s_item_poisionmine"));
  Kinds::add<object_item_blademine, o_smallcollision>("object_item_blademine",
                                                      on_floor("s_item_blademine"));
  Kinds::add<object_item_firemine, o_smallcollision>("object_item_firemine",
                                                     on_floor("s_item_firemine"));
  Kinds::add<o_FreezeSmoke, battle::o_effectclass>("o_FreezeSmoke",
                                                   {.sprite = "s_FreezeSmoke", .depth = -30});
  Kinds::add<o_PoisionSmoke, battle::o_effectclass>("o_PoisionSmoke",
                                                    {.sprite = "s_PoisionSmoke", .depth = -30});
}

}  // namespace items
