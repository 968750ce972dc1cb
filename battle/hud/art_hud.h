#pragma once

#include <string_view>

#include "battle/art/art.h"
#include "engine/core/types.h"

namespace eng {
class Draw;
}

namespace battle::art {

// The HUD's look: dark translucent plates with a coloured edge, lit by
// filling with that colour; one accent per family of controls.
inline constexpr eng::Rgba kPlate = rgb(14, 20, 24, 205);
inline constexpr eng::Rgba kPlateEdge = rgb(6, 8, 10);
inline constexpr eng::Rgba kAccentSquad = rgb(70, 230, 255);   // ring, switch, COMMAND
inline constexpr eng::Rgba kAccentInv = rgb(255, 186, 60);     // INV
inline constexpr eng::Rgba kAccentStore = rgb(120, 220, 90);   // STORE
inline constexpr eng::Rgba kAccentFire = rgb(255, 80, 60);     // fire pad, targets
inline constexpr eng::Rgba kAccentStick = rgb(235, 240, 245);  // joysticks
inline constexpr eng::Rgba kAccentLock = rgb(250, 214, 70);    // layout lock, unlocked looks

// A rounded plate w x h filling the canvas' top-left corner, lit or not.
void hud_plate(eng::Canvas& c, double w, double h, eng::Rgba accent, bool lit);
// A caption centred on (x, y) of the view, in the HUD's font; `lit` inverts
// it for a lit plate.
void hud_caption(eng::Draw& d, double x, double y, std::string_view text, bool lit,
                 double scale = 1);

void register_hud_art();

}  // namespace battle::art
