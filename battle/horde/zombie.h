#pragma once

#include <string>

#include "battle/rules/collision_classes.h"
#include "engine/gfx/draw.h"

namespace battle {

// The zombie. It has no step of its own: the zombie controller's pass moves,
// animates and resolves every zombie once a frame, and the rules table takes
// damage off `zomb01health`.
//
// Timers 5, 6, 7 end the frozen, poisoned and burning statuses.
class o_z01_idle : public o_zcoll {
 public:
  static constexpr const char* kRunToSoldier = "RunToSOLDIER";
  static constexpr const char* kBlasted = "BLASTED";
  static constexpr int kFreezeTimer = 5, kPoisonTimer = 6, kFireTimer = 7;

  double zomb01health = 15;
  std::string state = kRunToSoldier;
  // The status: exactly one of the four is 1.
  double normal = 1;
  double Frozen = 0;
  double poisioned = 0;
  double on_Fire = 0;
  double shot = 0;  // 1 once a bullet has hit it
  // Kept only for the save file.
  double act = 3;
  double homtarg = 0, dead = 0, fallaction = 0, attshooter = 0, attsol = 0, btsol = 0;
  double attturr = 0, attfe = 0, attnpc = 0, gogoal = 0;

  void on_create() override;
  void on_alarm(int timer) override;
  void on_outside_room() override;
  void fields(eng::FieldVisitor& v) override;

  // Takes one status (Frozen, poisioned or on_Fire), dropping the others.
  void set_status(double o_z01_idle::*flag);
};

// A bite, 40 pixels ahead of a zombie in reach of a soldier; it hurts the
// soldiers who touch it for its 2 frames.
class o_z01bite : public eng::Instance {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
};

// A killed zombie falling; it slides on with the zombie's motion until its
// animation reaches frame 6, then lies as a dead body.
class o_z01_die01 : public o_noncollclass {
 public:
  void on_create() override;
  void on_step() override;
};

// A dead zombie: leaves a blood pool behind it and fades for 300 frames.
class o_z01_died01 : public o_noncollclass {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;

 private:
  bool pooled_ = false;
};

// What the mini-nuke leaves of a zombie: holds 100 frames, then fades out.
class o_z01nuked : public o_noncollclass {
 public:
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

// The pieces of a zombie blown apart: flung out, slowed by friction, stopped
// by walls, gone after 180 frames. The parent kind lets the zombie pass bring
// them all to rest in one sweep.
class o_z01_bodypart : public o_noncollclass {
 public:
  void on_create() override;
  void on_alarm(int timer) override;

 protected:
  virtual double piece_friction() const { return 0.2; }
};
class o_z01_head : public o_z01_bodypart {
  double piece_friction() const override { return 0.1; }
};
class o_z01_limb01 : public o_z01_bodypart {
  double piece_friction() const override { return 0.1; }
};
class o_z01_limb02 : public o_z01_bodypart {};
class o_z01_armright : public o_z01_bodypart {};
// The other three pieces behave as the right arm does.
class o_z01_armleft : public o_z01_bodypart {};
class o_z01_legright : public o_z01_bodypart {};
class o_z01_legleft : public o_z01_bodypart {};

void register_zombies();

}  // namespace battle
