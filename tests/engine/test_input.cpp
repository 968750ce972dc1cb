// The input layer: changes reported between frames, latched one per frame.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tap_sequences.h"

namespace {

using namespace tap_test;

// Reports the changes in order without starting a frame, so they all wait in the input layer until
// the caller's begin_frame calls.
void apply(eng::Input& in, const std::vector<Change>& changes) {
  for (const Change& c : changes) {
    switch (c.what) {
      case What::kDown:
        in.set_finger(c.finger, true, c.x, c.y);
        break;
      case What::kMove:
        in.move_finger(c.finger, c.x, c.y);
        break;
      case What::kUp:
        in.set_finger(c.finger, false, c.x, c.y);
        break;
      case What::kBackDown:
        in.set_key(eng::kBackKey, true);
        break;
      case What::kBackUp:
        in.set_key(eng::kBackKey, false);
        break;
    }
  }
}

TEST(Input, EveryChangeBetweenTwoFramesIsSeenOnePerFrame) {
  for (const Sequence& s : sequences()) {
    SCOPED_TRACE(s.name);
    eng::Input in;
    apply(in, s.before);
    // Takes in the starting state, so that the frames below show only the changes under test.
    in.begin_frame(0, 0);
    apply(in, s.changes);
    for (size_t f = 0; f < s.frames.size(); ++f) {
      // The view's corner is at (1000, 2000), which keeps room positions distinct from view
      // positions.
      in.begin_frame(1000, 2000);
      EXPECT_EQ(seen(in), s.frames[f]) << "frame " << f + 1;
      if (f == 0) {
        EXPECT_EQ(in.finger(0).view_x, s.x0);
        EXPECT_EQ(in.finger(0).view_y, s.y0);
        EXPECT_EQ(in.finger(0).x, 1000 + s.x0) << "room position from the frame's view";
      }
    }
  }
}

TEST(Input, ARapidRunOfTapsIsPlayedOutInFull) {
  eng::Input in;
  for (int i = 0; i < 5; ++i) {
    in.set_finger(0, true, 10.0 * i, 0);
    in.set_finger(0, false, 10.0 * i, 0);
  }
  int presses = 0, releases = 0;
  // Five taps are ten changes, one per frame. The two spare frames would show any press or release
  // reported twice.
  for (int f = 0; f < 12; ++f) {
    in.begin_frame(0, 0);
    if (in.finger(0).pressed) {
      EXPECT_EQ(in.finger(0).view_x, 10.0 * presses) << "each press where it happened";
      ++presses;
    }
    releases += in.finger(0).released;
  }
  EXPECT_EQ(presses, 5);
  EXPECT_EQ(releases, 5);
}

TEST(Input, SecondaryReleasesAreCountedNotMerged) {
  eng::Input in;
  in.secondary_release();
  in.secondary_release();
  in.begin_frame(0, 0);
  EXPECT_TRUE(in.secondary_released());
  in.begin_frame(0, 0);
  EXPECT_TRUE(in.secondary_released());
  in.begin_frame(0, 0);
  EXPECT_FALSE(in.secondary_released());
}

TEST(Input, ClearLetsGoOfHeldFingersAndKeysAndDropsWhatWasWaiting) {
  eng::Input in;
  in.set_finger(0, true, 5, 5);
  in.set_key(eng::kBackKey, true);
  in.begin_frame(0, 0);
  in.set_finger(0, false, 5, 5);
  in.set_finger(0, true, 9, 9);  // would press again two frames on
  // At this point one press has been seen, and a release and a second press are waiting. The next
  // frame must report the held finger and key as let go, and the one after must be quiet, without
  // the press at (9, 9).
  in.clear();
  in.begin_frame(0, 0);
  EXPECT_EQ(tap_test::seen(in), "R-R");
  in.begin_frame(0, 0);
  EXPECT_EQ(tap_test::seen(in), "---");
}

}  // namespace
