#pragma once

#include "engine/core/instance.h"

namespace items {

// What the rotating turrets fire. The head that fires one gives it its
// heading and facing towards the target.

// The machine gun's bullet: straight and fast; the rules table settles what
// it hits and where it stops.
class o_turrbullet : public eng::Instance {
 public:
  static constexpr double kSpeed = 30;
  double created = 0;  // 1 once the head has given it its heading
  double bsmade = 0;   // 1 once its muzzle flash has been looked for

  void on_create() override;
  void on_step() override;
  void on_outside_room() override { destroy(); }
  void fields(eng::FieldVisitor& v) override;
};

// Spear and arrow: fly for 100 frames, hurt the first zombie they strike
// once, stick in it and ride along with it.
class StickingShot : public eng::Instance {
 public:
  static constexpr double kSpeed = 20;
  static constexpr int kLifeTimer = 0;
  double touched = 0;  // 1 once spent, by a strike or an obstacle
  double sticked = 0;  // 0 flying, 1 stuck this frame, 2 riding, 3 left behind

  void on_create() override;
  void on_step() override;
  void on_end_step() override;
  void on_alarm(int timer) override;
  void on_outside_room() override { destroy(); }
  void fields(eng::FieldVisitor& v) override;

 protected:
  virtual double damage() const = 0;
  virtual void on_stuck(eng::Instance& zombie) = 0;
  virtual void on_struck(eng::Instance& zombie) = 0;
};

class o_spammo : public StickingShot {
 protected:
  double damage() const override;
  void on_stuck(eng::Instance& zombie) override;  // shows frame 1 and bleeds
  void on_struck(eng::Instance&) override {}
};
class o_arrammo : public StickingShot {
 protected:
  double damage() const override;
  void on_stuck(eng::Instance&) override {}
  void on_struck(eng::Instance& zombie) override;  // a dust puff at the zombie
};

// The homing missile: seeks the nearest zombie, speeds up while it homes and
// bursts into a mine blast area on reaching one.
class o_homammo : public eng::Instance {
 public:
  static constexpr double kStartSpeed = 3;
  static constexpr double kStraightSpeed = 20;
  static constexpr double kSpeedUp = 0.3;
  // Between two of its hit tests a homing missile covers its speed up to
  // three times (the homing step, its own step and its motion), so it is
  // held at a speed that keeps it from passing through a zombie unseen.
  static constexpr double kTopSpeed = 12;
  static constexpr int kHomingTimer = 0;
  double targetmade = 0;  // 0 new, 1 seeking, 2 homing

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void on_outside_room() override { destroy(); }
  void fields(eng::FieldVisitor& v) override;

 private:
  void close_on(double tx, double ty);
  void sparks();
};

void register_turret_projectiles();

}  // namespace items
