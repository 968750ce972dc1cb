#pragma once

// The slot machine in a new game's preparation phase, played with the first
// finger as a player would: taps on the machine, the coin button, PLAY and
// the close button, at the places where they stand on the view.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "battle/hud/popup.h"
#include "battle/hud_fixture.h"
#include "battle/rules/globals.h"
#include "engine/core/world.h"
#include "slots/machine/slot_machine_colony.h"
#include "slots/screen/slot_coin.h"
#include "slots/screen/slot_play.h"
#include "slots/screen/slot_screen.h"

namespace slots_test {

class Slots : public hud_test::Prepared {
 protected:
  slots::o_Slotmachine_Colony& machine() { return *w().first<slots::o_Slotmachine_Colony>(); }
  slots::o_SlotPlay* play() { return w().first<slots::o_SlotPlay>(); }
  slots::o_SlotInsertCoin* coin() { return w().first<slots::o_SlotInsertCoin>(); }
  bool open() { return w().exists<slots::o_SlotBkg>(); }

  void tap_on(const eng::Instance& in) { tap(view_x(in), view_y(in)); }
  void tap_machine() { tap_on(machine()); }
  void open_machine() {
    tap_machine();
    ASSERT_TRUE(open());
  }
  // A press on the coin button, then long enough for it to be ready again.
  void insert_coin() {
    tap_on(*coin());
    step(slots::o_SlotInsertCoin::kPressedFrames);
  }
  // PLAY from a bet to the result shown; the frames it took.
  int spin() {
    tap_on(*play());
    int frames = 2;  // the tap's own two frames
    while (play()->state() != slots::o_SlotPlay::kResult && frames < 400) {
      step();
      ++frames;
    }
    return frames;
  }
  void collect() { tap_on(*play()); }

  double speed() { return battle::globals(w()).ply_move_speed; }
  battle::o_popup* popup() { return w().first<battle::o_popup>(); }

  std::filesystem::path save_path() { return level.dir() / "BUG_GARBAGE_DUMP.ini"; }
  std::string save_text() {
    std::ifstream in(save_path(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool drawn(const std::string& text) {
    for (const eng::DrawnText& t : w().drawn_texts()) {
      if (t.text == text) return true;
    }
    return false;
  }
};

}  // namespace slots_test
