#include "items/barriers/art_wear.h"

namespace items::art {
namespace {

// Fixed scatter, so every frame keeps the marks of the ones before it.
double scatter(int k, int salt) { return ((k * 37 + salt * 91) % 100) / 100.0; }

}  // namespace

void wear(Canvas& c, double w, double h, int f, int frames) {
  if (f <= 0) return;
  const double share = static_cast<double>(f) / (frames - 1);  // 0 new, 1 nearly gone
  const int marks = f * 3;
  for (int k = 0; k < marks; ++k) {
    const double x = 1 + scatter(k, 1) * (w - 2), y = 1 + scatter(k, 2) * (h - 2);
    const double len = 3 + 5 * scatter(k, 3);
    c.line(x, y, x + len * (scatter(k, 4) - 0.5), y + len, 1.2, rgb(20, 16, 14, 220));
    c.fill_circle(x, y, 1.2 + 1.5 * share, rgb(40, 30, 24, 150));
  }
  // Later frames show gaps where pieces broke away.
  for (int k = 0; k < f - 2; ++k) {
    const double y = (0.15 + 0.7 * scatter(k, 5)) * h;
    c.fill_rect(0, y, w, 2 + 2 * share, rgb(26, 22, 20, 235));
  }
}

}  // namespace items::art
