/*
 * Registers figure sprites whose painters and box masks are written in figure units, turning both
 * into pixels. A scaling canvas wraps the real one for the length of each paint call.
 */
#include "battle/art/art_figure.h"

#include "battle/art/art_scaled.h"

namespace battle::art {

void figure(const char* name, int frames, std::function<void(eng::Canvas&, int)> paint,
            eng::Mask mask) {
  // Only a box mask is scaled here: an edge at 12 units lands on pixel 16.
  if (mask.shape == eng::Mask::Shape::kBox) {
    mask.left *= kFigureScale, mask.top *= kFigureScale;
    mask.right *= kFigureScale, mask.bottom *= kFigureScale;
  }
  sprite(
      name, kFigurePixels, kFigurePixels, kFigurePixels / 2.0, kFigurePixels / 2.0, frames,
      [paint = std::move(paint)](eng::Canvas& c, int f) {
        ScaledCanvas scaled(c, kFigureScale);
        paint(scaled, f);
      },
      mask);
}

void outlined_limb(eng::Canvas& c, double x1, double y1, double x2, double y2, double w,
                   eng::Rgba fill, eng::Rgba edge) {
  // The wider edge goes first, so 0.8 shows on each side of the fill.
  c.line(x1, y1, x2, y2, w + 1.6, edge);
  c.line(x1, y1, x2, y2, w, fill);
}

void outlined_disc(eng::Canvas& c, double x, double y, double r, eng::Rgba fill, eng::Rgba edge) {
  c.fill_circle(x, y, r + 0.9, edge);
  c.fill_circle(x, y, r, fill);
}

}  // namespace battle::art
