// Turrets saved and loaded with their rounds partly spent: each body with
// its head on its position, each fixed turret with its frame and flags, and
// the homing heads and fixed turrets side by side in their shared sections.

#include <string>
#include <vector>

#include "battle/rules/named_kinds.h"
#include "items/turrets/fixed_turrets.h"
#include "items/turrets/rotating_turrets.h"
#include "save/save_harness.h"

namespace {

using namespace save_test;

// Builds a level with two rotating and four fixed turrets, spends part of their rounds, saves it,
// and loads the save into a second level. Both levels are flattened into rows by the same
// function, so the test comes down to comparing two lists. Rows match on exact doubles, with no
// tolerance, and the lists match only in the same order. The save folder is the link between the
// two levels, and it must outlive both steps.
struct Row {
  std::string kind;
  double x, y, angle, direction, frame, value;
  bool operator==(const Row&) const = default;
};

// Lets a failed comparison print readable rows instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Row& r) {
  return os << r.kind << " (" << r.x << ", " << r.y << ") " << r.angle << "/" << r.direction
            << " frame " << r.frame << " value " << r.value;
}

// Every turret part in creation order, with what the save keeps of it.
std::vector<Row> turrets(eng::World& w) {
  std::vector<Row> rows;
  for (eng::Instance* in : w.instances()) {
    double value;
    if (auto* b = dynamic_cast<items::TurretBody*>(in)) {
      value = b->headmade;
    } else if (auto* h = dynamic_cast<items::TurretHead*>(in)) {
      value = h->ammo;
    } else if (auto* t = dynamic_cast<items::FixedTurret*>(in)) {
      // Packs three fields into one number: 2 rounds with both flags at 1 give 11002. The parts
      // stay apart only while rounds are under 1000 and the flags are 0 or 1.
      value = t->rounds + 1000 * t->placed + 10000 * t->installed;
    } else {
      // Skipping here also keeps the unset value from being read.
      continue;
    }
    rows.push_back(
        {in->kind_name(), in->x, in->y, in->image_angle, in->direction(), in->image_index, value});
  }
  return rows;
}

// For a rotating kind the returned ghost is replaced once it installs, so keep the pointer only
// for fixed turrets, which stay the same instance.
eng::Instance* placed(eng::World& w, const char* kind, double x, double y, double angle) {
  eng::Instance* in = w.create(eng::Kinds::find(kind), x, y);
  in->image_angle = angle;
  in->set_direction(angle);
  battle::set_field_named(*in, "placed", 1);
  return in;
}

TEST(TurretSections, TurretsComeBackWithTheirRoundsAndTheirHeadsOnTheirBodies) {
  Folder folder;
  auto first = enter_level(folder.dir());
  first->run_frame();
  placed(*first, "object_item_turrent", 500, 1100, 0);
  placed(*first, "object_item_homturrent", 600, 1100, 45);
  auto* mini = placed(*first, "object_item_miniturrent", 700, 1100, 30);
  auto* poison_a = placed(*first, "object_item_poisionturrent", 800, 1100, 60);
  auto* poison_b = placed(*first, "object_item_poisionturrent", 900, 1100, 90);
  auto* smart = placed(*first, "object_item_smartturrent", 1000, 1100, 120);
  first->run_frame();  // installed: the ghosts become bodies
  first->run_frame();  // the bodies make their heads
  auto& gun = *first->first<items::o_item_turhead>();
  gun.ammo = 150;
  // The body stays at 0, so a head restored with its body's angle would show up.
  gun.image_angle = 33;
  gun.set_direction(33);
  first->first<items::o_item_hoturhead>()->ammo = 37;
  battle::set_field_named(*mini, "minTurrAmmo", 2);
  mini->image_index = 4;
  battle::set_field_named(*poison_a, "poiTurrAmmo", 7);
  poison_a->image_index = 3;
  battle::set_field_named(*poison_b, "poiTurrAmmo", 0);
  poison_b->image_index = 4;
  battle::set_field_named(*smart, "SmartAmmo", 20);
  std::vector<Row> before = turrets(*first);
  // Two bodies, two heads and four fixed turrets.
  ASSERT_EQ(before.size(), 8u);
  save::scr_save(*first);

  const std::string text = *bytes_of(folder.save_file());
  // Looks only for the key's presence; the values are checked through the loaded rows.
  const auto has = [&](const std::string& section, const std::string& key) {
    for (const IniLine& l : ini_lines(text)) {
      if (l.section == section && l.key == key) return true;
    }
    return false;
  };
  const std::string shared = "999233233333333333333333";
  EXPECT_TRUE(has(shared + "0", "3337777777777")) << "homing head 0";
  EXPECT_TRUE(has(shared + "0", "333777")) << "mini turret 0";
  EXPECT_TRUE(has(shared + "0", "3212177")) << "poison turret 0";
  EXPECT_TRUE(has(shared + "1", "3212177")) << "poison turret 1";
  EXPECT_TRUE(has(shared + "0", "399977")) << "smart turret 0";
  // Section 1 exists because of the second poison turret, but with one homing head it must hold no
  // homing key.
  EXPECT_FALSE(has(shared + "1", "3337777777777"));
  EXPECT_TRUE(
      has("212141214"
          "0",
          "45436677"))
      << "the machine gun's body and its headmade";
  EXPECT_TRUE(
      has("33444445"
          "0",
          "OOOIOOOOOIIIIII"))
      << "and its head's rounds";

  auto second = enter_level(folder.dir());
  save::scr_load(*second);
  ASSERT_FALSE(second->ended());
  // One kind at a time, each in reverse; the poison turret written last
  // shares its index with the smart turret and takes its frame, 0.
  std::vector<Row> want;
  for (const std::string kind :
       {"o_item_turbody", "o_item_turhead", "o_item_hoturbody", "o_item_hoturhead",
        "object_item_miniturrent", "object_item_poisionturrent", "object_item_smartturrent"}) {
    // Walking backwards puts the poison turret at 900 ahead of the one at 800.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
      if (it->kind == kind) want.push_back(*it);
    }
  }
  for (Row& r : want) {
    // It was saved on frame 4; the one at 800 keeps its 3.
    if (r.kind == "object_item_poisionturrent" && r.x == 900) r.frame = 0;
  }
  // Compared before any frame runs, since a frame can turn a head or change an image.
  EXPECT_EQ(turrets(*second), want);

  second->run_frame();
  EXPECT_EQ(second->count<items::o_item_turhead>(), 1) << "a restored body makes no second head";
  EXPECT_EQ(second->first<items::o_item_turhead>()->ammo, 150);
  // Controls and shadows have no rows above, so they are counted by name.
  EXPECT_EQ(battle::all_named(*second, "o_TurretControl").size(), 1u);
  EXPECT_EQ(battle::all_named(*second, "o_homturshadow").size(), 1u);
  // One control serves both poison turrets.
  EXPECT_EQ(battle::all_named(*second, "o_PoisTurrControl").size(), 1u);
  EXPECT_EQ(battle::all_named(*second, "o_miniTurret_Controller").size(), 1u);
}

}  // namespace
