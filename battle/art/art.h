#pragma once

#include <string>
#include <vector>

#include "engine/gfx/canvas.h"
#include "engine/gfx/sprites.h"

namespace battle::art {

constexpr eng::Rgba rgb(int r, int g, int b, int a = 255) {
  return eng::Rgba{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                   static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
}

// Shared palette, so every kind reads as part of one world.
inline constexpr eng::Rgba kConcrete = rgb(128, 128, 120);
inline constexpr eng::Rgba kConcreteDark = rgb(82, 82, 76);
inline constexpr eng::Rgba kSteel = rgb(150, 160, 170);
inline constexpr eng::Rgba kSteelDark = rgb(70, 78, 88);
inline constexpr eng::Rgba kWood = rgb(140, 96, 52);
inline constexpr eng::Rgba kWoodDark = rgb(92, 60, 30);
inline constexpr eng::Rgba kHazard = rgb(230, 190, 40);
inline constexpr eng::Rgba kOutline = rgb(25, 25, 25);

inline constexpr eng::Rgba kClear = rgb(0, 0, 0, 0);

// The same colour at another opacity.
constexpr eng::Rgba faded(eng::Rgba c, int alpha) { return rgb(c.r, c.g, c.b, alpha); }

// The outline of a rounded rectangle, corner arcs included (x0,y0,x1,y1,...).
std::vector<double> rounded_path(double x, double y, double w, double h, double r);
// Filled as one polygon, so a translucent fill covers each pixel once.
void rounded_rect(eng::Canvas& c, double x, double y, double w, double h, double r, eng::Rgba col);

// The screens' framed panel: an outline, a coloured edge and a dark body.
void framed_panel(eng::Canvas& c, double w, double h, eng::Rgba edge, eng::Rgba body);
// A push button: a raised plate in `fill` with a darker lip underneath.
void push_button(eng::Canvas& c, double w, double h, eng::Rgba fill);

// Registers a sprite whose every frame is painted by `paint`.
eng::SpriteId sprite(std::string name, int w, int h, double xorig, double yorig, int frames,
                     eng::SpritePainter paint, eng::Mask mask = {});

}  // namespace battle::art
