// The saw fan, the droid bug and the bots saved and entered again: each
// comes back where it stood with what it had left, and acts on.

#include <map>
#include <set>

#include "battle/day/gate_switch.h"
#include "battle/horde/zombie.h"
#include "battle/squad/soldier.h"
#include "items/bots/bots.h"
#include "items/recruit/recruit_ticket.h"
#include "save/save_harness.h"

namespace {

using namespace save_test;
using battle::object_sol_idle;
using namespace items;

// Runs one frame so that the level is past its start before a test puts anything in it. The world
// that saved_and_loaded returns gets no such frame, so a test there sees what the load left before
// any bot has acted.
std::unique_ptr<eng::World> started(const Folder& folder) {
  auto w = enter_level(folder.dir());
  w->run_frame();
  return w;
}

// The second world is entered from the same folder, so the load reads what the save has just
// written. The first world is left standing, and its items can still be compared with the loaded
// ones.
std::unique_ptr<eng::World> saved_and_loaded(eng::World& w, const Folder& folder) {
  save::scr_save(w);
  auto fresh = enter_level(folder.dir());
  save::scr_load(*fresh);
  EXPECT_FALSE(fresh->ended());
  return fresh;
}

// Sets both flags by hand, so the item counts as installed without a frame being run. The
// direction is kept 7 degrees off the image angle (120 gives 127), so that a load which filled one
// from the other would show.
template <class T>
T* put(eng::World& w, double x, double y, double angle) {
  T* t = w.create<T>(x, y);
  t->placed = 1;
  t->installed = 1;
  t->image_angle = angle;
  t->set_direction(angle + 7);
  return t;
}

// Compares for exact equality, so the save may not round a position or an angle. The flags are
// held against 1 because put set them so. The item wanted belongs to the first world, which must
// still be alive here.
template <class T>
void expect_common(const T& got, const T& want) {
  EXPECT_EQ(got.x, want.x);
  EXPECT_EQ(got.y, want.y);
  EXPECT_EQ(got.image_angle, want.image_angle);
  EXPECT_EQ(got.direction(), want.direction());
  EXPECT_EQ(got.placed, 1);
  EXPECT_EQ(got.installed, 1);
}

// Each kind gets its own place and angle, so a record read back into the wrong kind would show. No
// frame runs after the load, so the counts are as they were read, and the controls must have come
// with the load and not from a bot's first step.
TEST(BotSections, EachKindComesBackWithWhatItHadLeft) {
  Folder folder;
  auto w = started(folder);
  auto* fan = put<o_it_sawfan>(*w, 800, 1000, 120);
  fan->life = 3;
  auto* bug = put<object_item_droidbug>(*w, 850, 1000, 33);
  auto* turret = put<object_item_turretbug>(*w, 900, 1000, 45);
  turret->ammo = 12;
  auto* medic = put<object_item_medicbug>(*w, 950, 1000, 210);
  medic->ammo = 3;
  auto* guard = put<object_item_guardbug>(*w, 1000, 1000, 300);
  guard->ammo = 64;
  auto loaded = saved_and_loaded(*w, folder);
  eng::World& l = *loaded;
  ASSERT_EQ(l.count<o_it_sawfan>(), 1);
  ASSERT_EQ(l.count<object_item_droidbug>(), 1);
  ASSERT_EQ(l.count<object_item_turretbug>(), 1);
  ASSERT_EQ(l.count<object_item_medicbug>(), 1);
  ASSERT_EQ(l.count<object_item_guardbug>(), 1);
  expect_common(*l.first<o_it_sawfan>(), *fan);
  EXPECT_EQ(l.first<o_it_sawfan>()->life, 3);
  // The test never sets this one; it pins what a restored fan holds before its first frame.
  EXPECT_EQ(l.first<o_it_sawfan>()->ssp, 40);
  expect_common(*l.first<object_item_droidbug>(), *bug);
  expect_common(*l.first<object_item_turretbug>(), *turret);
  EXPECT_EQ(l.first<object_item_turretbug>()->ammo, 12);
  expect_common(*l.first<object_item_medicbug>(), *medic);
  EXPECT_EQ(l.first<object_item_medicbug>()->ammo, 3);
  expect_common(*l.first<object_item_guardbug>(), *guard);
  EXPECT_EQ(l.first<object_item_guardbug>()->ammo, 64);
  // Compared with the first bot's own value, since the test does not choose it.
  EXPECT_EQ(l.first<object_item_guardbug>()->Individual_ID, guard->Individual_ID);
  // The first of each kind brought its control back.
  EXPECT_TRUE(l.exists<o_DroidBug_Control>());
  EXPECT_TRUE(l.exists<o_TurretBugControl>());
  EXPECT_TRUE(l.exists<o_MedBugControl>());
  EXPECT_TRUE(l.exists<o_GuardBugControl>());
}

// No frame runs between placing and saving, so the tie to the soldier rests on Individual_ID. The
// bot stands 30 px from B, so one that simply took the nearest soldier on loading would end up
// with him and fail.
TEST(BotSections, AGuardBotComesBackFollowingTheSoldierWhoPlacedIt) {
  Folder folder;
  auto w = started(folder);
  auto soldiers = w->all<object_sol_idle>();
  ASSERT_EQ(soldiers.size(), 2u);
  object_sol_idle& a = *soldiers[0];
  object_sol_idle& b = *soldiers[1];
  auto* guard = put<object_item_guardbug>(*w, b.x + 30, b.y, 0);
  guard->Individual_ID = a.Individual_ID;  // placed by A, standing by B
  auto loaded = saved_and_loaded(*w, folder);
  // The bot looks for its owner in its step, so a frame has to run before owner can be read.
  loaded->run_frame();
  const auto* back = loaded->first<object_item_guardbug>();
  ASSERT_NE(back, nullptr);
  const auto* owner = loaded->get_as<object_sol_idle>(back->owner);
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->Individual_ID, a.Individual_ID);
}

// Each kind is numbered from 0 by itself, and the number follows the prefix 1006610. The first
// medic bot and the guard bot therefore both write to 10066100, and only the second medic bot
// needs 10066101.
TEST(BotSections, TwoMedicBotsAndAGuardBotShareTwoSections) {
  Folder folder;
  auto w = started(folder);
  put<object_item_medicbug>(*w, 900, 1000, 0);
  put<object_item_medicbug>(*w, 950, 1000, 0);
  put<object_item_guardbug>(*w, 1000, 1000, 0);
  save::scr_save(*w);
  const auto text = bytes_of(folder.save_file());
  ASSERT_TRUE(text);
  std::set<std::string> sections;
  std::map<std::string, std::set<std::string>> keys;
  for (const IniLine& line : ini_lines(*text)) {
    // Searching backwards from position 0 can match only at the very start, so this keeps the
    // sections that begin with the prefix.
    if (line.section.rfind("1006610", 0) != 0) continue;
    sections.insert(line.section);
    keys[line.section].insert(line.key);
  }
  EXPECT_EQ(sections, (std::set<std::string>{"10066100", "10066101"}));
  EXPECT_TRUE(keys["10066100"].count("09ttt00834")) << "medic bot 0";
  EXPECT_TRUE(keys["10066100"].count("009hh88034")) << "guard bot 0";
  EXPECT_TRUE(keys["10066101"].count("09ttt00834")) << "medic bot 1";
  EXPECT_FALSE(keys["10066101"].count("009hh88034"));
  // The set holds each name once, so 17 also shows that the two bots have no key in common: one
  // shared name would make it 16, and one bot would overwrite the other's value.
  EXPECT_EQ(keys["10066100"].size(), 8u + 9u);
}

TEST(BotSections, ASaveWithoutThemWritesNoneAndLoadsNoControl) {
  Folder folder;
  auto w = started(folder);
  save::scr_save(*w);
  const auto text = bytes_of(folder.save_file());
  ASSERT_TRUE(text);
  for (const char* key : {"45344444456", "555432", "090000000834", "09ttt00834", "009hh88034"}) {
    // The line break before and the equals sign after make this match a whole key, not the same
    // digits inside a longer key or a value.
    EXPECT_EQ(text->find(std::string("\n") + key + "="), std::string::npos) << key;
  }
  auto fresh = enter_level(folder.dir());
  save::scr_load(*fresh);
  EXPECT_FALSE(fresh->exists<o_DroidBug_Control>());
  EXPECT_FALSE(fresh->exists<o_TurretBugControl>());
  EXPECT_FALSE(fresh->exists<o_MedBugControl>());
  EXPECT_FALSE(fresh->exists<o_GuardBugControl>());
}

// The count before the frame shows that an item not yet placed is saved too. The count after it
// shows that it did not come back as a placed one, which would have stayed.
TEST(BotSections, AGhostComesBackAsAGhostAndGoes) {
  Folder folder;
  auto w = started(folder);
  auto* ghost = w->create<object_item_turretbug>(900, 1000);
  ASSERT_EQ(ghost->placed, 0);
  auto loaded = saved_and_loaded(*w, folder);
  ASSERT_EQ(loaded->count<object_item_turretbug>(), 1);
  loaded->run_frame();
  EXPECT_EQ(loaded->count<object_item_turretbug>(), 0);
}

TEST(BotSections, ATicketSavedDuringItsFadeComesBackAsItsSoldierOnly) {
  Folder folder;
  auto w = started(folder);
  const int soldiers = w->count<object_sol_idle>();
  auto* ticket = w->create<o_SoldierRecTicket>(900, 1000);
  ticket->placed = 1;
  w->run_frame();
  w->run_frame();
  // Ticket and soldier must both exist when the save is made. That is the moment when a restored
  // ticket could yield its soldier a second time.
  ASSERT_EQ(w->count<object_sol_idle>(), soldiers + 1);
  ASSERT_TRUE(w->exists<o_SoldierRecTicket>());
  auto loaded = saved_and_loaded(*w, folder);
  EXPECT_EQ(loaded->count<object_sol_idle>(), soldiers + 1);
  EXPECT_FALSE(loaded->exists<o_SoldierRecTicket>());
}

}  // namespace

namespace {

TEST(BotSections, RestoredTheyActOnWithWhatTheyHad) {
  Folder folder;
  auto w = started(folder);
  auto* fan = put<o_it_sawfan>(*w, 800, 1150, 0);
  fan->life = 3;
  auto* bot = put<object_item_turretbug>(*w, 800, 1000, 0);
  bot->ammo = 12;
  auto loaded = saved_and_loaded(*w, folder);
  eng::World& l = *loaded;
  l.run_frame();
  // The gates opened, a zombie 150 px off the turret bot and others on the fan.
  for (auto* g : l.all<battle::object_maingateswitch>()) g->destroy();
  auto* bot_back = l.first<object_item_turretbug>();
  // The gap is 170 px less what the zombie's box reaches left of its origin. That keeps it between
  // 100 and 200, where the turret bot shoots without stepping.
  auto* z = l.create<battle::o_z01_idle>(bot_back->bbox().right + 150 + 20, 1000);
  z->set_status(&battle::o_z01_idle::Frozen);
  // Far longer than the few frames run here, so the zombie stays frozen and the gap holds.
  z->alarm[battle::o_z01_idle::kFreezeTimer] = 100000;
  // The id is kept because the fan goes during the loop; looking it up then gives null, while a
  // pointer would dangle.
  const eng::Id fan_id = l.first<o_it_sawfan>()->id();
  // A new zombie is put on the fan each frame so that contact does not lapse. A life of 3 should
  // last three frames, and the fourth is slack.
  for (int frame = 0; frame < 4 && l.get(fan_id); ++frame) {
    l.create<battle::o_z01_idle>(800, 1150);
    l.run_frame();
  }
  EXPECT_EQ(l.get(fan_id), nullptr) << "three more frames of contact broke it";
  // Together the bounds allow 9 to 11, which is one to three shots from 12. A bot that came back
  // with a new one's 50 would fail the first.
  EXPECT_LT(bot_back->ammo, 12);
  EXPECT_GT(bot_back->ammo, 8);
}

}  // namespace
