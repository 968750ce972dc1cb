// The explosives' save sections: every kind comes back after a save and a
// load in a fresh world with its kept fields, armed, burning or idle, and
// the buttons come back with the charges that bring them.

#include "engine/core/rooms.h"
#include "engine/files/ini.h"
#include "explosives_fixture.h"
#include "save/save_game.h"

namespace {

using explosives_test::Explosives;

// Places one explosive of each kind from a shared table, saves, reopens the level and loads, then
// compares the restored instances with what stood there before. The table kept() drives both
// halves: its fields and frames are written just before the save and expected again after the
// load, with the timer's running state as the exception. Two smaller tests look at the saved file
// itself and at a save that holds no explosives. A fresh world between save and load matters,
// since otherwise the old instances would satisfy the checks.
struct Kept {
  std::string kind;
  std::vector<std::pair<const char*, double>> fields;  // set before the save
  // Compared after the load only when it isn't 0.
  double frame = 0;
};

// One of each kind with fields away from their creation defaults.
const std::vector<Kept>& kept() {
  // Keep one entry per kind: the test finds instances by kind name, and matches them to their
  // saved places by index in this table.
  static const std::vector<Kept> k = {
      {"object_it_gas", {{"life", 2}}, 2},
      {"object_it_C4", {{"C4_number", 1}}},
      {"object_it_TimerC4", {{"TimerAmount", 30}, {"TimerStarted", 1}}},
      {"object_it_DominoC4", {{"Number", 1}}},
      {"object_it_ExpShooter", {{"life", 7}}, 3},
      {"object_it_StickBomb", {}},
      {"object_it_FireRocket", {}},
      {"object_it_DemoStick", {}},
      {"object_it_DemoDetonator", {{"life", 7}}, 4},
      {"object_it_DemoWire", {}, 2},
      {"object_it_GunPowder", {}},
  };
  return k;
}

class Sections : public Explosives {};

TEST_F(Sections, EveryKindComesBackWithItsFieldsAndTheButtons) {
  int k = 0;
  for (const Kept& item : kept()) {
    // Four to a row, each with its own angle and direction, so swapped values show up. Item 5 gets
    // offsets 60 and 0, angle 75 and direction 50.
    eng::Instance* in = put(item.kind, gx(60 * (k % 4)), gy(80 * (k / 4) - 80), 15 * k);
    in->set_direction(10 * k);
    ++k;
  }
  level.step();
  // Set after the step, with no further frame before the save, so the running timer and the
  // burning wire are saved exactly as set.
  for (const Kept& item : kept()) {
    eng::Instance* in = battle::first_named(w(), item.kind);
    for (const auto& [name, value] : item.fields) set(*in, name, value);
    in->image_index = item.frame;
  }
  // A timer C4 counting and a wire burning at the save.
  battle::first_named(w(), "object_it_TimerC4")->alarm[1] = 20;
  struct Place {
    double x, y, angle, direction;
  };
  // Plain numbers rather than pointers, because the comparison happens in another world.
  std::vector<Place> before;
  for (const Kept& item : kept()) {
    eng::Instance* in = battle::first_named(w(), item.kind);
    before.push_back({in->x, in->y, in->image_angle, in->direction()});
  }
  save::scr_save(w());

  level.reopen();
  save::scr_load(level.w());
  ASSERT_FALSE(level.w().ended());
  eng::World& w2 = level.w();
  for (size_t i = 0; i < kept().size(); ++i) {
    const Kept& item = kept()[i];
    SCOPED_TRACE(item.kind);
    // Neither lost nor doubled; a single instance also makes first_named unambiguous.
    ASSERT_EQ(battle::all_named(w2, item.kind).size(), 1u);
    eng::Instance* in = battle::first_named(w2, item.kind);
    EXPECT_EQ(in->x, before[i].x);
    EXPECT_EQ(in->y, before[i].y);
    EXPECT_EQ(in->image_angle, before[i].angle);
    EXPECT_EQ(in->direction(), before[i].direction);
    EXPECT_EQ(field(*in, "placed"), 1);
    EXPECT_EQ(items::placeable(*in)->installed, 1);
    for (const auto& [name, value] : item.fields) {
      // The name is a const char*, so it is made a string to compare text rather than pointers.
      if (std::string(name) == "TimerStarted") {
        EXPECT_EQ(field(*in, name), 0) << "a timer comes back stopped";
      } else {
        EXPECT_EQ(field(*in, name), value) << name;
      }
    }
    if (item.frame != 0 && item.kind != "object_it_GunPowder") {
      EXPECT_EQ(in->image_index, item.frame);
    }
  }
  EXPECT_EQ(battle::all_named(w2, "o_C4_Button").size(), 1u);
  ASSERT_EQ(battle::all_named(w2, "o_Domino_C4_Button").size(), 1u);
  EXPECT_EQ(battle::first_named(w2, "o_Domino_C4_Button")->x,
            battle::first_named(w2, "object_it_DominoC4")->x);
  // It was 20 at the save: the countdown isn't resumed.
  EXPECT_EQ(battle::first_named(w2, "object_it_TimerC4")->alarm[1], -1);

  // The restored wire in state 2 does not burn; the charges still blow.
  level.step(10);
  EXPECT_EQ(battle::all_named(w2, "object_it_DemoWire").size(), 1u);
  EXPECT_EQ(battle::first_named(w2, "object_it_TimerC4")->image_index, 0);
  level.tap(300, 496);
  EXPECT_TRUE(battle::all_named(w2, "object_it_C4").empty()) << "the button blows it";
}

TEST_F(Sections, SharedPrefixSectionsHoldEachKindsKeysSideBySide) {
  put("object_it_C4", gx(), gy());
  put("object_it_C4", gx(60), gy());
  put("object_it_TimerC4", gx(120), gy());
  level.step();
  save::scr_save(w());
  const eng::Ini ini = eng::Ini::load(level.dir() / save::kSaveFile);
  ASSERT_TRUE(ini.existed());
  // Two C4s give their key in sections 00 and 01, the one timer gives its key in 00 only: each
  // kind counts from 0, and equal numbers share a section.
  EXPECT_TRUE(ini.key_exists("10066100", "654632"));
  EXPECT_TRUE(ini.key_exists("10066100", "654rwrw632"));
  EXPECT_TRUE(ini.key_exists("10066101", "654632"));
  EXPECT_FALSE(ini.key_exists("10066101", "654rwrw632"));
  EXPECT_FALSE(ini.key_exists("10066102", "654632"));
}

TEST_F(Sections, ASaveWithoutExplosivesBringsNoButtons) {
  save::scr_save(w());
  level.reopen();
  save::scr_load(level.w());
  EXPECT_FALSE(battle::exists_named(level.w(), "o_C4_Button"));
  EXPECT_FALSE(battle::exists_named(level.w(), "o_Domino_C4_Button"));
}

}  // namespace
