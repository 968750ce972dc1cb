// The gold rules of the menu's backdrop frame its texts and never run
// through them or touch them, in every room that shows the backdrop.

#include <string>
#include <variant>
#include <vector>

#include "engine/gfx/sprites.h"
#include "engine/gfx/text.h"
#include "frontend/menu/art_menu.h"
#include "game_harness.h"

namespace {

using frontend_test::Game;

struct Ink {
  std::string text;
  double left, top, right, bottom;
};

// Where the glyphs of every line of every text drawn in the last frame land.
std::vector<Ink> drawn_ink(const eng::DisplayList& list) {
  std::vector<Ink> out;
  std::vector<eng::TextLine> lines;
  for (const eng::DrawCmd& cmd : list.cmds) {
    const eng::TextCmd* t = eng::text_of(cmd);
    if (!t) continue;
    eng::lay_out_text(*t, 1.0, lines);
    for (const eng::TextLine& line : lines) {
      const eng::Bitmap::Box& c = line.bitmap->content();
      if (c.x1 <= c.x0) continue;
      const eng::Affine& m = line.transform;
      EXPECT_TRUE(m.b == 0 && m.c == 0) << "upright text: " << t->text;
      out.push_back(
          {t->text, m.a * c.x0 + m.tx, m.d * c.y0 + m.ty, m.a * c.x1 + m.tx, m.d * c.y1 + m.ty});
    }
  }
  return out;
}

bool drew_backdrop_over_the_view(const eng::DisplayList& list) {
  const eng::SpriteId backdrop = eng::Sprites::find("s_mainmenuBKG");
  for (const eng::DrawCmd& cmd : list.cmds) {
    const auto* s = std::get_if<eng::SpriteCmd>(&cmd);
    if (s && s->sprite == backdrop) return s->x == 392 && s->y == 256 && s->xscale == 1;
  }
  return false;
}

// Glyphs closer than this to a rule look as if it ran through them.
constexpr double kClearance = 3;

class MenuRules : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuRules, NoRuleCrossesAText) {
  Game g;
  g.start(GetParam());
  g.step(2);
  const eng::DisplayList& list = g.w().display_list();
  ASSERT_TRUE(drew_backdrop_over_the_view(list));
  const std::vector<Ink> ink = drawn_ink(list);
  ASSERT_FALSE(ink.empty());
  for (const double y : frontend::kMenuRuleTops) {
    // The rule, widened by the clearance on every side.
    const double left = frontend::kMenuRuleLeft - kClearance, top = y - kClearance;
    const double right = frontend::kMenuRuleLeft + frontend::kMenuRuleWidth + kClearance;
    const double bottom = y + frontend::kMenuRuleHeight + kClearance;
    for (const Ink& i : ink) {
      const bool crosses = i.left < right && i.right > left && i.top < bottom && i.bottom > top;
      EXPECT_FALSE(crosses) << "the rule at y " << y << " runs through \"" << i.text << "\" (y "
                            << i.top << " to " << i.bottom << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuRules, ::testing::Values("rm_mainmenu", "rm_AboutUs"));

}  // namespace
