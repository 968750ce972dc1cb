#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/types.h"

namespace eng {

class Canvas;

// A collision mask in the sprite's own pixels (left/top inclusive, right/bottom
// exclusive), relative to the image's top-left corner.
struct Mask {
  enum class Shape { kBox, kCircle, kNone };
  Shape shape = Shape::kBox;
  double left = 0, top = 0, right = 0, bottom = 0;  // kBox
  double cx = 0, cy = 0, radius = 0;                // kCircle
  // A box mask that rotates with image_angle covers the axis-aligned box
  // around the rotated rectangle; by default masks do not rotate.
  bool rotates = false;

  static Mask box(double l, double t, double r, double b, bool rotates = false) {
    Mask m;
    m.left = l, m.top = t, m.right = r, m.bottom = b, m.rotates = rotates;
    return m;
  }
  static Mask circle(double x, double y, double r) {
    Mask m;
    m.shape = Shape::kCircle, m.cx = x, m.cy = y, m.radius = r;
    return m;
  }
  static Mask none() {
    Mask m;
    m.shape = Shape::kNone;
    return m;
  }
};

// Paints one frame of a sprite onto a canvas of the sprite's size.
using SpritePainter = std::function<void(Canvas& canvas, int frame)>;

struct SpriteDef {
  std::string name;
  int width = 1, height = 1;
  double xorig = 0, yorig = 0;
  int frames = 1;
  // Leave the mask's box empty (all zero) to use the whole image.
  Mask mask;
  SpritePainter paint;
};

// The one sprite table. Pictures are painted on first use, not at registration,
// so the headless runner pays nothing for art it never draws.
class Sprites {
 public:
  // Registering a name twice replaces the definition and keeps its id.
  static SpriteId add(SpriteDef def);
  static SpriteId find(std::string_view name);     // kNoSprite when unknown
  static SpriteId require(std::string_view name);  // throws when unknown
  static const SpriteDef& get(SpriteId id);
  static int count();
  // Bumped whenever a definition changes, so painted caches (and the boxes
  // that instances keep) can be dropped.
  static int generation() { return generation_; }

 private:
  static inline int generation_ = 0;
};

}  // namespace eng
