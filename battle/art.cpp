/*
 * Gathers a picture's name, size, origin, frame count, mask and painter into one definition and
 * adds it to the engine's sprite table, returning the id.
 */
#include "battle/art.h"

namespace battle::art {

eng::SpriteId sprite(std::string name, int w, int h, double xorig, double yorig, int frames,
                     eng::SpritePainter paint, eng::Mask mask) {
  eng::SpriteDef d;
  d.name = std::move(name);
  d.width = w;
  d.height = h;
  d.xorig = xorig;
  d.yorig = yorig;
  d.frames = frames;
  d.mask = mask;
  d.paint = std::move(paint);
  return eng::Sprites::add(std::move(d));
}

}  // namespace battle::art
