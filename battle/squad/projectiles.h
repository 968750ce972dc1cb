#pragma once

#include "battle/rules/collision_classes.h"

namespace battle {

// What a soldier's shot leaves: projectiles, their muzzle flashes, the knife
// slash and the spent shells. Only the soldier's fire timer creates them
// (battle/soldier_fire.h); the rules table's damage pass and the zombie pass
// decide what they do to zombies and where they stop.
//
// A projectile is created at the soldier and flies at its speed until its
// timer 0 runs out. In its first steps it looks for the soldier it came from
// (one overlapping it; the handgun bullet: one at its point) and, once found,
// takes his facing, moves to its start point ahead of him and lights its
// muzzle flash.

// How a projectile leaves the soldier.
struct Launch {
  double start_ahead;  // start point, pixels ahead along his facing
  double spread;       // the direction strays up to this many degrees either way
  bool point_test;     // find him at its point rather than by overlap
  double flash_ahead;
};

class Projectile {
 public:
  bool launched() const { return launched_; }

 protected:
  // One look for the soldier; lights a flash of kind `flash` on finding him.
  void launch(eng::Instance& self, const Launch& how, eng::KindId flash);

 private:
  bool launched_ = false;
};

// Machine-gun bullet: passes through zombies, taking 3 on every frame it
// overlaps one, and through walls.
class o_assaultbullet : public eng::Instance, public Projectile {
 public:
  static constexpr double kSpeed = 20;
  static constexpr int kLifetime = 50;
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

// Shotgun pellet, ten or eleven to a shot; a member of the bullet group, so
// it ends on the first zombie, wall, door or placed item it touches.
class o_shotbullet : public o_ammocoll, public Projectile {
 public:
  static constexpr double kSpeed = 30;
  static constexpr int kLifetime = 30;
  static constexpr double kSpread = 15;
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

// Sniper bullet: blows apart every zombie it touches (the zombie pass) and
// stops at walls and placed items while zombies are about.
class o_sniperbullet : public eng::Instance, public Projectile {
 public:
  static constexpr double kSpeed = 50;
  static constexpr int kLifetime = 70;
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

// Handgun bullet: a member of the bullet group, which also sees to its end
// at the room's edge.
class o_hgunbullet : public o_ammocoll, public Projectile {
 public:
  static constexpr double kSpeed = 30;
  static constexpr int kLifetime = 50;
  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
};

// The knife's slash: animates over four frames and cuts while it overlaps
// zombies; at the end of every frame it rides 15 pixels ahead of the soldier
// its point lies on. The damage pass removes it at frame 3.
class o_knifslas : public eng::Instance {
 public:
  static constexpr double kAhead = 15;
  void on_create() override;
  void on_end_step() override;
};

// A spent shell. It is launched, sideways off the select ring's heading, in
// its first step with a ring present, by the weapon the HUD shows; it slides
// to rest and is gone at the end of its lifetime, on touching a wall, the
// door, a gate leaf or another shell, or when too many lie about.
class object_bullet_shells : public o_effectclass {
 public:
  double created = 0;  // 1 once launched

  void on_create() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;

 private:
  void launch();
};

// Muzzle flashes: the rifle's (machine gun and sniper rifle) for one frame,
// the shotgun's for three, the handgun's for two. Each takes a random frame
// of its sprite.
class MuzzleFlash : public o_effectclass {
 public:
  void on_create() override;
  void on_alarm(int timer) override;
  virtual int frames_shown() const = 0;
  virtual int looks() const = 0;  // frames of the sprite to choose from
};
class o_bsprk01 : public MuzzleFlash {
  int frames_shown() const override { return 1; }
  int looks() const override { return 5; }
};
class o_bspark03 : public MuzzleFlash {
  int frames_shown() const override { return 3; }
  int looks() const override { return 3; }
};
class o_hgunflash : public MuzzleFlash {
  int frames_shown() const override { return 2; }
  int looks() const override { return 5; }
};

void register_projectiles();

}  // namespace battle
