#pragma once

#include "engine/core/instance.h"

namespace items {

// The fixed turrets' shots. None takes health by itself: they leave blast
// and poison areas that the zombie pass acts on. Each lives until its life
// timer runs out; the turret that fired it sets its heading and facing.
class FixedShot : public eng::Instance {
 public:
  static constexpr int kLifeTimer = 0;
  eng::Id shooter = eng::noone;  // the turret it left, which it never meets

  void on_create() override;
  void on_alarm(int timer) override;
  void on_outside_room() override { destroy(); }

 protected:
  virtual double start_speed() const { return 20; }
  virtual int life() const { return 50; }
  bool meets_cover() const;  // a placed item, a wall or a door
  bool meets_zombie() const;
};

// Bursts into a small blast area at the first zombie, item, wall or door.
class o_miniTurrBullet : public FixedShot {
 public:
  void on_step() override;
};

// Passes through zombies, leaving an area at each frame it overlaps one;
// stopped by items, walls and doors.
class PiercingShot : public FixedShot {
 public:
  void on_step() override;

 protected:
  virtual void lay_area() = 0;
};
class o_LazerTurrBullet : public PiercingShot {
 protected:
  void lay_area() override;  // a small blast area
};
class o_PoisTurrBull : public PiercingShot {
 protected:
  void lay_area() override;  // a poison area
};

// Splits at each zombie it meets into a blast area and a follow-up shot at
// the nearest zombie; a follow-up that has flown 5 frames is a last shot,
// which makes one blast area at the next zombie and ends.
class o_SmartTurrBullet : public FixedShot {
 public:
  static constexpr int kLastShotTimer = 1;
  static constexpr int kLastShotAfter = 5;
  double type = 0;  // 0 splitting, 2 a last shot

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;

 protected:
  double start_speed() const override { return 10; }

 private:
  void flare();
  // A follow-up is made in the step pass; it acts from the next frame on,
  // so that one which still lies on a zombie splits once a frame.
  long born_ = -1;
};

void register_fixed_projectiles();

}  // namespace items
