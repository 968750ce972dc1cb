/*
 * Keeps the particles of running effects from their creation until they have aged out or shrunk to
 * nothing. create adds a batch for one effect, step moves and ages them all, and draw hands them
 * to a Draw as glows or discs. The effect's size scales speeds, radii and growth, but not
 * lifetimes.
 */
#include "engine/gfx/effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"
#include "engine/gfx/draw.h"

namespace eng {

double Effects::uniform(double lo, double hi) {
  // Dropping 8 of the generator's 32 bits leaves 0 to 16777215, so the quotient stays below 1:
  // half way, uniform(1, 3) gives 2.
  return lo + (hi - lo) * (static_cast<double>(gen_() >> 8) / 16777216.0);
}

void Effects::create(EffectKind kind, double x, double y, EffectSize size, Colour colour) {
  const double scale = size == EffectSize::kSmall ? 0.5 : size == EffectSize::kMedium ? 1.0 : 2.0;
  auto add = [&](double speed, double dir, double r, double grow, int life, Colour c, double alpha,
                 bool solid) {
    particles_.push_back({x, y, lengthdir_x(speed, dir), lengthdir_y(speed, dir), r, grow, life, 0,
                          c, alpha, solid});
  };
  switch (kind) {
    case EffectKind::kExplosion:
      add(0, 0, 30 * scale, 1.5 * scale, 12, colour, 1.0, false);
      add(0, 0, 14 * scale, 1.0 * scale, 8, c_white, 0.9, false);
      for (int i = 0; i < 10; ++i) {
        add(uniform(1, 3) * scale, uniform(0, 360), 8 * scale, 0.6 * scale, 20, colour, 0.8, false);
      }
      break;
    case EffectKind::kFirework:
      for (int i = 0; i < 24; ++i) {
        // 24 sparks at 15 degree steps close the full circle; only their speeds are random.
        add(uniform(2, 4) * scale, i * 15.0, 3 * scale, 0, 25, colour, 1.0, false);
      }
      break;
    case EffectKind::kSmoke:
      for (int i = 0; i < 4; ++i) {
        add(uniform(0.2, 0.8) * scale, uniform(0, 360), 12 * scale, 0.5 * scale, 40, colour, 0.5,
            true);
      }
      break;
    case EffectKind::kSmokeUp:
      for (int i = 0; i < 4; ++i) {
        add(uniform(0.8, 1.6) * scale, uniform(80, 100), 10 * scale, 0.4 * scale, 45, colour, 0.5,
            true);
      }
      break;
    case EffectKind::kFlare:
      add(0, 0, 40 * scale, -0.5 * scale, 20, colour, 1.0, false);
      break;
  }
}

void Effects::step() {
  for (Particle& p : particles_) {
    ++p.age;
    p.x += p.vx;
    p.y += p.vy;
    p.vx *= 0.92;
    p.vy *= 0.92;
    p.r = std::max(0.0, p.r + p.grow);
  }
  // Removing finished particles here keeps age below life, so the fade in draw stays above zero.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life || p.r <= 0; });
}

void Effects::draw(Draw& d) const {
  for (const Particle& p : particles_) {
    // Fades in a straight line over the lifetime: alpha 0.8 and life 20 give 0.6 at age 5.
    const double fade = p.alpha * (1.0 - static_cast<double>(p.age) / p.life);
    if (p.solid) {
      // circle takes its colour and alpha from the Draw's state, so the caller's values are put
      // back afterwards.
      const Colour keep = d.colour();
      const double keep_alpha = d.alpha();
      d.set_colour(p.colour);
      d.set_alpha(fade);
      d.circle(p.x, p.y, p.r, false);
      d.set_colour(keep);
      d.set_alpha(keep_alpha);
    } else {
      d.glow(p.x, p.y, p.r, p.colour, fade);
    }
  }
}

}  // namespace eng
