#pragma once

#include "engine/core/instance.h"

namespace eng {
class World;
}

namespace battle {

// The zombie controller: runs the zombie pass once a frame and, on its
// timer 0, plays the ambient zombie sounds.
class o_zcontroller : public eng::Instance {
 public:
  void on_step() override;
  void on_alarm(int timer) override;
};

// The zombie pass: every zombie chases and bites the nearest soldier, reacts
// to the blast and status areas of placed items, and dies, each death paid
// once; then the flung body pieces come to rest.
void Z_AI_Test(eng::World& world);

// Gap between boxes within which a zombie bites, and how far ahead of it the
// bite lands.
inline constexpr double kBiteRange = 10;
inline constexpr double kBiteAhead = 40;
// Frames a status lasts; a fire turret's bullet burns for less.
inline constexpr int kStatusFrames = 100;
inline constexpr int kFireBulletFrames = 20;
inline constexpr double kBurnDamage = 5;

void register_zombie_ai();

}  // namespace battle
