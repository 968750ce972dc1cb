#pragma once

#include "battle/rules/collision_classes.h"
#include "items/common/placeable.h"

namespace items {

// The droid bug, the turret, medic and guard bots and the saw fan. Each bot
// kind has one control object that decides for all its placed bots once a
// frame (bot_kit.h); ghosts are left alone.

// Droid bug: waits where it was put, runs at a zombie that comes near in the
// fight phase and blows up as a mine when a zombie touches it.
class object_item_droidbug : public PlacedItem<battle::o_itemscollision> {
 public:
  static constexpr int kDustTimer = 7;
  double ammo = 1;  // shown on the touch marker; never changes

  const Placement& placement() const override;
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;
};
class o_DroidBug_Control : public eng::Instance {
 public:
  void on_step() override;
};

// Turret bot: keeps the nearest zombie 100 to 200 px off and shoots it every
// 10 frames with a clear line; blows up once its 50 shots are spent.
class object_item_turretbug : public PlacedItem<battle::o_itemscollision> {
 public:
  static constexpr int kShotTimer = 0;
  double ammo = 50;
  double firing = 0;

  const Placement& placement() const override;
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;
};
class o_TurretBugControl : public eng::Instance {
 public:
  void on_step() override;
};

// Medic bot: heals the first soldier with darts, one every 20 frames, from
// within 200 px.
class object_item_medicbug : public PlacedItem<battle::o_itemscollision> {
 public:
  static constexpr int kDartTimer = 0;
  double ammo = 10;
  double firing = 0;
  eng::Id target = eng::noone;  // the patient, or noone

  const Placement& placement() const override;
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;
};
class o_MedBugControl : public eng::Instance {
 public:
  void on_step() override;
};

// Guard bot: follows the soldier who placed it and shoots the zombie nearest
// to him; never touched, so it gets no marker.
class object_item_guardbug : public PlacedItem<battle::o_itemscollision> {
 public:
  static constexpr int kShotTimer = 0, kOwnerTimer = 7, kDustTimer = 8;
  double ammo = 100;
  double firing = 0;
  double Individual_ID = 0;    // the owner's identity, kept in the save
  eng::Id owner = eng::noone;  // found from Individual_ID by the owner timer
  bool owner_lost = false;     // the last search found nobody with that id

  const Placement& placement() const override;
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;
};
class o_GuardBugControl : public eng::Instance {
 public:
  void on_step() override;
};

// The shots. The turret and guard bots' bullets join the soldiers' bullet
// group, so the rules table hurts the zombie they reach and stops them at
// items, doors, walls and zombies; each also ends when its flight is over.
class o_BugAmmo : public battle::o_ammocoll {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
};
class o_GuardbotAmmo : public battle::o_ammocoll {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
};
// The medic's dart: heals the first soldier it meets by 10; lost on a wall,
// door, item or the colony gate; zombies do not stop it.
class o_medInjection : public eng::Instance {
 public:
  static constexpr int kLifeTimer = 0, kTouchTimer = 1;
  void on_create() override;
  void on_alarm(int timer) override;
  void on_outside_room() override { destroy(); }
};

// Saw fan: touched close up, and kept touched until the ring is well away.
// `ssp` is how far the rules table turns it each frame once placed; every
// frame of zombie contact costs it a life and throws out a cutting area.
class o_it_sawfan : public PlacedItem<battle::o_itemscollision> {
 public:
  static constexpr int kCutTimer = 0;
  double life = 10;
  double ssp = 40;

  const Placement& placement() const override;
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  void install_effect(eng::Instance& self) override;
};

void register_bots();
void register_bot_art();
void register_bot_sounds();

}  // namespace items
