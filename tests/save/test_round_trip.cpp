// A colony saved and entered again: every saved field comes back, each kind
// in reverse order (and in its own order after a second cycle), the select
// ring, the gate switch and the day's counters with it.

#include "battle/day/day_cards.h"
#include "battle/day/gate_switch.h"
#include "battle/squad/select_ring.h"
#include "colony.h"

namespace {

using namespace battle;
using namespace save_test;

void expect_same(const ColonyRecords& got, const ColonyRecords& want) {
  EXPECT_EQ(got.soldiers, want.soldiers);
  EXPECT_EQ(got.zombies, want.zombies);
  EXPECT_EQ(got.citizens, want.citizens);
}

// Enters the level on the folder and loads it as the day cycle does in the
// first frame, before anything has stepped.
std::unique_ptr<eng::World> load_into_fresh_world(const Folder& folder) {
  auto w = enter_level(folder.dir());
  save::scr_load(*w);
  EXPECT_FALSE(w->ended());
  EXPECT_TRUE(w->journal().messages.empty());
  return w;
}

TEST(RoundTrip, EverySavedFieldComesBackAndTwoCyclesRestoreTheOrder) {
  Folder folder;
  auto first = enter_level(folder.dir());
  first->run_frame();
  populate(*first);
  o_daysystem& days = *first->first<o_daysystem>();
  days.day = 7, days.zombspawn = 70, days.zcreate = 12, days.zcreated = 1, days.fullz = 19;
  days.autowarn = 0;
  battle::globals(*first).ply_move_speed = 6;
  first->first<object_maingateswitch>()->image_index = 1;
  const ColonyRecords before = colony_records(*first);
  ASSERT_EQ(before.soldiers.size(), 4u);
  ASSERT_EQ(before.zombies.size(), 11u);
  ASSERT_EQ(before.citizens.size(), 4u);
  const object_selectring& ring = *first->first<object_selectring>();
  const double ring_x = ring.x, ring_y = ring.y;
  save::scr_save(*first);

  auto second = load_into_fresh_world(folder);
  expect_same(colony_records(*second), reversed(before));
  const o_daysystem& loaded = *second->first<o_daysystem>();
  EXPECT_EQ(loaded.day, 7);
  EXPECT_EQ(loaded.zombspawn, 70);
  EXPECT_EQ(loaded.zcreate, 12);
  EXPECT_EQ(loaded.zcreated, 1);
  EXPECT_EQ(loaded.fullz, 19);
  EXPECT_EQ(battle::globals(*second).ply_move_speed, 6);
  EXPECT_EQ(battle::globals(*second).newday, 1);
  ASSERT_EQ(second->count<object_selectring>(), 1);
  EXPECT_EQ(second->first<object_selectring>()->x, ring_x);
  EXPECT_EQ(second->first<object_selectring>()->y, ring_y);
  ASSERT_EQ(second->count<object_maingateswitch>(), 1);
  EXPECT_EQ(second->first<object_maingateswitch>()->image_index, 1);
  EXPECT_FALSE(second->exists<o_dayendcont>());

  save::scr_save(*second);
  auto third = load_into_fresh_world(folder);
  expect_same(colony_records(*third), before);
}

TEST(RoundTrip, TheRingPicksTheSameSoldierAndTheLoadedDayGoesOn) {
  Folder folder;
  auto first = enter_level(folder.dir());
  first->run_frame();
  populate(*first);
  object_sol_idle* third_soldier = first->all<object_sol_idle>()[2];
  first->first<object_selectring>()->move_to(third_soldier->x, third_soldier->y);
  const double id = third_soldier->Individual_ID;
  save::scr_save(*first);

  auto w = enter_level(folder.dir());
  w->run_frame();
  ASSERT_FALSE(w->ended());
  int selected = 0;
  for (object_sol_idle* s : w->all<object_sol_idle>()) {
    if (s->selected == 1) {
      ++selected;
      EXPECT_EQ(s->Individual_ID, id);
    }
  }
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(w->count<o_man_idle>(), 4) << "the saved citizens only, none of the room's";
  w->run_frame();
  EXPECT_FALSE(w->ended());
}

TEST(RoundTrip, CaseTwinKeysKeepTheirOwnValues) {
  // The fire turret's check copy and the smart turret's count have keys that
  // differ only in case, in the same section.
  Folder folder;
  auto first = enter_level(folder.dir());
  first->run_frame();
  for (object_sol_idle* s : first->all<object_sol_idle>()) s->fireturr = 2, s->smaturr = 5;
  save::scr_save(*first);
  const std::string text = *bytes_of(folder.save_file());
  EXPECT_NE(text.find("\nIIOOOoooIIIOIOOOOOI="), std::string::npos);
  EXPECT_NE(text.find("\nIIOoooOOIIIOIOOOOOI=5\n"), std::string::npos);

  auto w = enter_level(folder.dir());
  w->run_frame();
  ASSERT_FALSE(w->ended());
  ASSERT_EQ(w->count<object_sol_idle>(), 2);
  for (object_sol_idle* s : w->all<object_sol_idle>()) {
    EXPECT_EQ(s->fireturr, 2);
    EXPECT_EQ(s->smaturr, 5);
  }
}

TEST(RoundTrip, AwkwardNumbersPassTheirChecks) {
  Folder folder;
  auto first = enter_level(folder.dir());
  first->run_frame();
  object_sol_idle* s = first->first<object_sol_idle>();
  s->cash = 123456789.125;
  s->life = 73.5;
  s->machineammo = 0.1 + 0.2;  // not a short decimal
  battle::globals(*first).ply_move_speed = 6;
  save::scr_save(*first);

  auto w = enter_level(folder.dir());
  w->run_frame();
  ASSERT_FALSE(w->ended());
  EXPECT_TRUE(w->journal().messages.empty());
  // The first soldier was saved last, so he is the last one back.
  const object_sol_idle* back = w->all<object_sol_idle>().back();
  EXPECT_EQ(back->cash, 123456789.125);
  EXPECT_EQ(back->life, 73.5);
  EXPECT_EQ(back->machineammo, 0.1 + 0.2);
}

// The last section of a kind without its marker (one after it would be a gap,
// which is damage).
TEST(RoundTrip, ASectionWithoutItsMarkerEndsItsKind) {
  Folder folder;
  auto first = enter_level(folder.dir());
  first->run_frame();
  populate(*first);
  save::scr_save(*first);
  std::string text = *bytes_of(folder.save_file());
  const std::string marker = "[654555745222310]\n77765756=57\n";
  ASSERT_NE(text.find(marker), std::string::npos);
  text.replace(text.find(marker), marker.size(), "[654555745222310]\n");
  write_bytes(folder.save_file(), text);

  auto w = load_into_fresh_world(folder);
  EXPECT_EQ(w->count<o_z01_idle>(), 10) << "indexes 0 to 9 only";
  EXPECT_EQ(w->count<o_man_idle>(), 4) << "the next kind is read all the same";
}

TEST(RoundTrip, ALoadWhileARingStandsReadsNothing) {
  Folder folder;
  auto first = enter_level(folder.dir());
  first->run_frame();
  populate(*first);
  save::scr_save(*first);
  const int soldiers = first->count<object_sol_idle>(), zombies = first->count<o_z01_idle>();
  first->first<o_daysystem>()->day = 99;
  save::scr_load(*first);
  EXPECT_EQ(first->count<object_sol_idle>(), soldiers);
  EXPECT_EQ(first->count<o_z01_idle>(), zombies);
  EXPECT_EQ(first->first<o_daysystem>()->day, 99);
}

// The soldiers' death brings the fallen soldier; until then a stand-in of his
// name does what the save relies on: he counts as one more zombie to kill.
class FallenStandIn : public eng::Instance {
 public:
  void on_create() override {
    if (o_daysystem* d = world().first<o_daysystem>()) d->fullz += 1;
  }
};

eng::KindId fallen_kind() {
  game::register_game();
  eng::KindId k = eng::Kinds::find("o_sol_bitenup");
  if (k == eng::kNoKind) k = eng::Kinds::add<FallenStandIn>("o_sol_bitenup", {.visible = false});
  return k;
}

TEST(RoundTrip, AFallenSoldierWaitingToRiseComesBackAsHisZombie) {
  const eng::KindId fallen = fallen_kind();
  Folder folder;
  auto first = enter_level(folder.dir());
  first->run_frame();
  first->create<o_z01_idle>(1800, 600)->zomb01health = 7;
  eng::Instance* body = first->create(fallen, 820, 930);
  body->image_angle = 135;
  o_daysystem& days = *first->first<o_daysystem>();
  days.fullz = 2;  // the zombie and him
  save::scr_save(*first);

  auto w = load_into_fresh_world(folder);
  EXPECT_EQ(w->first<o_daysystem>()->fullz, 2);
  ASSERT_EQ(w->count<o_z01_idle>(), 2) << "as many zombies as the day counts";
  const o_z01_idle* risen = w->all<o_z01_idle>().back();
  EXPECT_EQ(risen->x, 820);
  EXPECT_EQ(risen->y, 930);
  EXPECT_EQ(risen->zomb01health, 15);
  EXPECT_EQ(risen->image_angle, 135);
  EXPECT_EQ(w->count<object_sol_idle>(), 2) << "and not as a soldier";
  EXPECT_EQ(w->list(fallen).size(), 0u);
}

}  // namespace
