#pragma once

#include <string>

#include "engine/gfx/canvas.h"

namespace eng {
class Draw;
}

namespace slots {

// The slot screen's look: a red and gold cabinet with a lit marquee, three
// chrome-framed reels on a payline, a pay table on both sides, and pale
// readouts under the reels for the bet and the cash. Pictures are painted
// here; the words and numbers are drawn over them each frame, at positions
// relative to the part's place on the view.

// One symbol, `size` pixels tall, centred on (cx, cy): 0 cherries, 1 lemon,
// 2 bell, 3 a bundle of cash, 4 diamond, 5 a red seven.
void paint_symbol(eng::Canvas& c, int symbol, double cx, double cy, double size);

// The background's own words: the marquee and the pay table.
void draw_slot_screen_captions(eng::Draw& d, double cx, double cy);
void draw_play_caption(eng::Draw& d, double x, double y, int state);
void draw_coin_caption(eng::Draw& d, double x, double y, int state);

// What the coin button shows below the background's centre (cx, cy).
struct SlotReadouts {
  std::string bet, cash;
  std::string won;  // empty while nothing was won
};
void draw_slot_readouts(eng::Draw& d, double cx, double cy, const SlotReadouts& r);

void register_slot_screen_art();

}  // namespace slots
