// The numbers on the drawings of the HUD and store guides stand clear of the
// outlines of the drawn controls, so each can be read.

#include <string>

#include "drawn_ink.h"
#include "engine/core/kinds.h"
#include "engine/gfx/canvas_impl.h"
#include "engine/gfx/sprites.h"
#include "frontend/pause/art_pause.h"
#include "game_harness.h"

namespace {

using frontend_test::drawn_ink;
using frontend_test::Game;
using frontend_test::Ink;

struct Guide {
  const char* kind;
  const char* sprite;
  size_t marks;
};

class GuideLabels : public ::testing::TestWithParam<Guide> {};

// An outline is drawn in a control's bright accent; the drawing's ground and
// the controls' bodies are dark.
bool outline_at(const eng::Bitmap& picture, int x, int y) {
  const eng::Pixel p = picture.at(x, y);
  return std::max({eng::pixel_r(p), eng::pixel_g(p), eng::pixel_b(p)}) > 120;
}

TEST_P(GuideLabels, NoNumberOnTheDrawingTouchesAnOutline) {
  const Guide& guide = GetParam();
  Game g;
  g.start("rm_mainmenu");
  g.step();
  g.w().create(eng::Kinds::find(guide.kind), 392, 256);
  g.step();

  const eng::SpriteDef& def = eng::Sprites::get(eng::Sprites::require(guide.sprite));
  eng::BitmapCanvas canvas(def.width, def.height, 1);
  def.paint(canvas, 0);
  const eng::Bitmap& picture = canvas.bitmap();
  // Where the picture's corner and its drawing of the screen stand on the view.
  const double left = 392 - def.xorig, top = 256 - def.yorig;
  const double map_right = left + frontend::kGuideMapLeft + 784 * frontend::kGuideMapScale;

  size_t labels = 0;
  for (const Ink& i : drawn_ink(g.w().display_list())) {
    if (i.text.find_first_not_of("0123456789") != std::string::npos || i.left >= map_right) {
      continue;
    }
    ++labels;
    int touching = 0;
    for (int y = static_cast<int>(i.top - top); y < static_cast<int>(i.bottom - top) + 1; ++y) {
      for (int x = static_cast<int>(i.left - left); x < static_cast<int>(i.right - left) + 1; ++x) {
        touching += outline_at(picture, x, y);
      }
    }
    EXPECT_EQ(touching, 0) << "number " << i.text << " lies over an outline";
  }
  EXPECT_EQ(labels, guide.marks);
}

INSTANTIATE_TEST_SUITE_P(Pause, GuideLabels,
                         ::testing::Values(Guide{"o_gui_map", "s_gui_map", 10},
                                           Guide{"o_store_map", "s_store_map", 7}),
                         [](const ::testing::TestParamInfo<Guide>& row_info) {
                           return std::string(row_info.param.kind);
                         });

}  // namespace
