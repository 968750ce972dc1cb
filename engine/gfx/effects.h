#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/types.h"

namespace eng {

class Draw;

enum class EffectKind { kExplosion, kFirework, kSmoke, kSmokeUp, kFlare };
enum class EffectSize { kSmall, kMedium, kLarge };

// The ready-made effects, drawn above every instance. They have a random
// generator of their own, so that how an effect looks never changes what the
// game's generator deals out.
class Effects {
 public:
  void create(EffectKind kind, double x, double y, EffectSize size, Colour colour);
  void clear() { particles_.clear(); }
  void step();               // once per frame, after motion
  void draw(Draw& d) const;  // in room coordinates
  size_t count() const { return particles_.size(); }

 private:
  struct Particle {
    double x, y, vx, vy;
    double r, grow;
    int life, age;
    Colour colour;
    double alpha;
    bool solid;  // a hard disc (smoke) rather than a glow
  };
  std::vector<Particle> particles_;
  std::mt19937 gen_{12345};
  double uniform(double lo, double hi);
};

}  // namespace eng
