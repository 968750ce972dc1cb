#pragma once

#include <functional>

#include "battle/art/art.h"

namespace battle::art {

// People and zombies are painted in 48-unit squares, facing right, and
// registered at 64 pixels, so every figure shares one scale on screen.
inline constexpr int kFigureUnits = 48;
inline constexpr double kFigureMid = kFigureUnits / 2.0;
inline constexpr int kFigurePixels = 64;
inline constexpr double kFigureScale = static_cast<double>(kFigurePixels) / kFigureUnits;

// Registers a figure sprite; `paint` and `mask` are in figure units.
void figure(const char* name, int frames, std::function<void(eng::Canvas&, int)> paint,
            eng::Mask mask = {});

// A limb or a round part with a dark edge, so it reads against any ground.
void outlined_limb(eng::Canvas& c, double x1, double y1, double x2, double y2, double w,
                   eng::Rgba fill, eng::Rgba edge);
void outlined_disc(eng::Canvas& c, double x, double y, double r, eng::Rgba fill, eng::Rgba edge);

}  // namespace battle::art
