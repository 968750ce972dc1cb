// The gold rules of the menu's backdrop frame its texts and never run
// through them or touch them, in every room that shows the backdrop.

#include <string>
#include <variant>
#include <vector>

#include "drawn_ink.h"
#include "engine/gfx/sprites.h"
#include "frontend/menu/art_menu.h"
#include "game_harness.h"

namespace {

using frontend_test::drawn_ink;
using frontend_test::Game;
using frontend_test::Ink;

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
