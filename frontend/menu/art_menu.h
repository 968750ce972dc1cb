#pragma once

namespace frontend {

// The two gold rules across the menu's backdrop, above and below its title,
// in view pixels (the backdrop fills the view).
inline constexpr double kMenuRuleLeft = 196, kMenuRuleWidth = 392, kMenuRuleHeight = 4;
inline constexpr double kMenuRuleTops[] = {40, 150};

// The main menu's pictures, painted in code.
void register_menu_art();

}  // namespace frontend
