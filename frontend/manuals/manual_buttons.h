#pragma once

#include <string_view>

#include "engine/core/instance.h"
#include "engine/gfx/draw.h"

namespace frontend {

// A button of a manual room: its state is its frame (0 idle, 1 pressed or
// selected); it never animates.
class ManualButton : public eng::Instance {
 public:
  void on_create() override;
  void on_draw(eng::Draw& d) override;

  // The words on the button.
  std::string_view caption() const;
};

// Selects its page: the room's other buttons go back to frame 0.
class PageButton : public ManualButton {
 public:
  void on_press() override;
};

// Leads to its room one frame after a press.
class LinkButton : public ManualButton {
 public:
  void on_press() override;
  void on_alarm(int timer) override;
};

// How to play comes up on its own when the manual is opened while the main
// menu's manual button still exists.
class o_men_howtoplay : public PageButton {
 public:
  void on_create() override;
};

// The other page buttons: the instruction pages, then the item pages.
#define COLONY_PAGE_BUTTONS(X)                                                                     \
  X(o_men_recruit)                                                                                 \
  X(o_men_zom)                                                                                     \
  X(o_men_playstyle)                                                                               \
  X(o_men_store) X(o_men_inventory) X(o_men_command) X(o_men_saving) X(o_men_map)                  \
      X(o_men_artofwar) X(o_Mine_Btn) X(o_MiniMine_Btn) X(o_Claymore_Btn) X(o_Tripwire_Btn)        \
          X(o_MiniNuke_Btn) X(o_Freezemine_Btn) X(o_BladeMine_Btn) X(o_FireMine_Btn)               \
              X(o_PoisionMine_Btn) X(o_WireFence_Btn) X(o_WoodWall_Btn) X(o_SpikeFence_Btn)        \
                  X(o_BarbWire_Btn) X(o_Bricks_Btn) X(o_CementWall_Btn) X(o_MetalDoor_Btn)         \
                      X(o_MetalGate_Btn) X(o_Turret_Btn) X(o_ArrowTurret_Btn) X(o_SpearTurret_Btn) \
                          X(o_MissileTurret_Btn) X(o_MiniTurret_Btn) X(o_LazerTurret_Btn)          \
                              X(o_PoisionTurret_Btn) X(o_FireTurret_Btn) X(o_SmartTurret_Btn)      \
                                  X(o_Gas_Btn) X(o_C4_Btn) X(o_TimerC4_Btn) X(o_DominoC4_Btn)      \
                                      X(o_Canon_Btn) X(o_Detonator_Btn) X(o_ExplosiveStick_Btn) X( \
                                          o_GunPowder_Btn) X(o_LavaBombs_Btn) X(o_Rockets_Btn)     \
                                          X(o_StickyBombs_Btn) X(o_Wires_Btn) X(o_Recruit_Btn)     \
                                              X(o_BombBug_Btn) X(o_GuardBot_Btn) X(o_MedicBot_Btn) \
                                                  X(o_SawFan_Btn) X(o_TurretBot_Btn)               \
                                                      X(o_Wrench_Btn) X(o_AssaultAmmo_Btn)         \
                                                          X(o_ShotgunAmmo_Btn) X(o_Grenade_Btn)    \
                                                              X(o_HandAmmo_Btn)                    \
                                                                  X(o_HealthPack_Btn)              \
                                                                      X(o_SniperAmmo_Btn)          \
                                                                          X(o_Cash_Btn)

#define COLONY_LINK_BUTTONS(X)                                                        \
  X(o_men_weaps)                                                                      \
  X(o_men_items)                                                                      \
  X(o_men_gui)                                                                        \
  X(o_tut_mines) X(o_tut_walls) X(o_tut_turrents) X(o_tut_explosives) X(o_tut_droids) \
      X(o_tut_recruit) X(o_tut_other)

#define COLONY_DECLARE_PAGE_BUTTON(name) \
  class name : public PageButton {};
#define COLONY_DECLARE_LINK_BUTTON(name) \
  class name : public LinkButton {};
COLONY_PAGE_BUTTONS(COLONY_DECLARE_PAGE_BUTTON)
COLONY_LINK_BUTTONS(COLONY_DECLARE_LINK_BUTTON)
#undef COLONY_DECLARE_PAGE_BUTTON
#undef COLONY_DECLARE_LINK_BUTTON

// The room a link button leads to ("" for a kind that is no link).
std::string_view link_target(std::string_view kind);

void register_manual_buttons();

}  // namespace frontend
