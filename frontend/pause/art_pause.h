#pragma once

#include <span>

namespace frontend {

// The guide pictures: a small drawing of the screen on the left, numbered,
// and what each number is on the right.
inline constexpr double kGuideWidth = 768, kGuideHeight = 464;
inline constexpr double kGuideMapLeft = 16, kGuideMapTop = 70;  // the drawing's corner
inline constexpr double kGuideMapScale = 0.45;                  // of the 784 x 512 view
inline constexpr double kGuideLegendLeft = 390, kGuideLegendTop = 60;

// A numbered thing in a guide drawing, at its place on the full-size screen.
// Its number stands on it, or moved by the label offset where the thing is
// too small or too close to others to hold it clear of their outlines.
struct GuideMark {
  double view_x, view_y;
  const char* text;
  double label_dx = 0, label_dy = 0;
};

std::span<const GuideMark> hud_guide_marks();
std::span<const GuideMark> store_guide_marks();

// The pause menu's pictures, painted in code.
void register_pause_art();

}  // namespace frontend
