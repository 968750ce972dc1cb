// Every manual page, reached by pressing its button: its title, and its text
// line by line in the form the manual gives every page, with its pictures;
// and every line fits its panel, clear of the item's icon.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/sprites.h"
#include "engine/gfx/text.h"
#include "menu_world.h"

namespace {

using menu_test::MenuWorld;
using Lines = std::vector<std::string>;

// The text control's text in the last frame, line by line.
Lines shown_lines(MenuWorld& m) {
  // Without a control there is no page, so the result has no lines at all. A control drawing an
  // empty text gives one empty line instead, and the tests tell the two apart by empty().
  eng::Instance* control = m.find("o_Inst_TextControl");
  if (!control) return {};
  for (const eng::DrawnText& t : m.w().drawn_texts()) {
    // The position is compared exactly, so the control's text is found only where it is drawn at
    // the control's own x and y. The first text that matches is taken, and the titles and other
    // texts of the frame are passed over.
    if (t.x != control->x || t.y != control->y) continue;
    // One line is open from the start and each '#' opens another, so a text with n marks gives n +
    // 1 lines: "#A#" becomes "", "A", "". This is why pages begin and end with empty lines in the
    // checks below.
    Lines out(1);
    for (char ch : t.text) {
      if (ch == '#') {
        out.emplace_back();
      } else {
        out.back() += ch;
      }
    }
    return out;
  }
  return {};
}

// Was the sprite drawn with its origin at (x, y), at that scale and frame?
bool drew_sprite(MenuWorld& m, const std::string& name, double x, double y, double scale = 1,
                 int frame = 0) {
  const eng::SpriteId id = eng::Sprites::find(name);
  for (const eng::DrawCmd& c : m.w().display_list().cmds) {
    // The display list mixes kinds of commands. get_if gives null for those that are not sprites,
    // and the test for s below skips them before a field is read.
    const auto* s = std::get_if<eng::SpriteCmd>(&c);
    if (s && s->sprite == id && s->x == x && s->y == y && s->xscale == scale && s->frame == frame) {
      return true;
    }
  }
  return false;
}

// One block of description on an item page: the heading line, if there is one, and the number of
// lines that follow it.
struct Heading {
  std::string text;  // "" for description lines with no heading
  // The heading itself is not counted. An empty line inside the description is, as on the recruit
  // page, where 3 + 1 + 3 lines give 7.
  size_t lines;
};

// What one item page should show, from top to bottom: an empty line, the rows, the line below the
// rows, the paragraphs, and the closing empty lines. The button is both what the test presses and
// the name of its test.
struct ItemCase {
  std::string room, button, title, icon;
  Lines rows;
  // Left empty for a page that ends with its rows. The line below the rows is then not looked for
  // either.
  std::vector<Heading> paragraphs;
  // The line between the last row and the first paragraph, empty except on the recruit page, which
  // puts its limit there.
  std::string below_rows = "";
  // True where an empty line parts one paragraph from the next. The detonator and rocket pages
  // have two paragraphs without it, so their second heading comes straight after the first
  // description.
  bool gap = false;
};

// The mines' rows differ only in the rating, which is joined to its label as given: "4/10" makes
// the row "EXPLOSION RADIUS: 4/10".
Lines mine(const std::string& rating) {
  return {"TAKABLE: Yes",
          "THROWABLE: No",
          "PLACEABLE: Yes",
          "DESTROYABLE: Yes",
          "BUYABLE: Yes",
          "TRIGGER: Zombie",
          "EXPLOSION RADIUS: " + rating};
}
// False leaves the TAKABLE row out altogether instead of making it say "No": wall(true) has 7 rows
// and wall(false) has 6.
Lines wall(bool takable) {
  Lines r = {"TYPE: Defense"};
  if (takable) r.push_back("TAKABLE: Yes");
  for (const char* s :
       {"THROWABLE: No", "REPAIRABLE: Yes", "PLACEABLE: Yes", "DESTROYABLE: Yes", "BUYABLE: Yes"}) {
    r.push_back(s);
  }
  return r;
}
// The first argument says whether the THROWABLE row is present, not what it says: the row reads
// "No" whenever it is there. The second is the text of the DESTROYABLE row. This gives 8 rows with
// true and 7 with false.
Lines turret(bool throwable, const std::string& destroyable) {
  Lines r = {"TYPE: Shooter", "TAKABLE: No"};
  if (throwable) r.push_back("THROWABLE: No");
  for (const char* s : {"REPAIRABLE: No", "REFILL AMMO: No", "PLACEABLE: Yes"}) r.push_back(s);
  r.push_back("DESTROYABLE: " + destroyable);
  r.push_back("BUYABLE: Yes");
  return r;
}
// The last three arguments are the texts of the TAKABLE, PLACEABLE and DESTROYABLE rows, in that
// order. They go in unchanged because rows are compared letter by letter, so "yes" and "Yes" are
// different pages.
Lines other(const std::string& type, const std::string& t, const std::string& p,
            const std::string& d) {
  return {"TYPE: " + type, "TAKABLE: " + t, "PLACEABLE: " + p, "DESTROYABLE: " + d, "BUYABLE: Yes"};
}

// The table is built at the first call and shared by the tests, which refer to its entries by
// index. Titles, rows and headings are matched exactly, with the three leading spaces of a title
// and the game's own spelling, so a change of spelling or case here must match the manual's text.
const std::vector<ItemCase>& item_cases() {
  static const std::vector<ItemCase> cases = {
      {"rm_Mines", "o_Mine_Btn", "   MINE", "s_Mine_Icon", mine("4/10"), {{"[FUNCTION]", 2}}},
      {"rm_Mines",
       "o_MiniMine_Btn",
       "   MINI MINE",
       "s_MiniMine_Icon",
       mine("2/10"),
       {{"[FUNCTION]", 2}}},
      {"rm_Mines",
       "o_Claymore_Btn",
       "   CLAYMORE",
       "s_Claymore_Icon",
       mine("6/10"),
       {{"[FUNCTION]", 2}}},
      {"rm_Mines",
       "o_Tripwire_Btn",
       "   TRIP WIRE",
       "s_TripWire_Icon",
       mine("6/10"),
       {{"[FUNCTION]", 2}}},
      {"rm_Mines",
       "o_MiniNuke_Btn",
       "   MINI NUKE",
       "s_MiniNuke_Icon",
       mine("10/10"),
       {{"[SPECIAL]", 3}}},
      {"rm_Mines",
       "o_Freezemine_Btn",
       "   FREEZE MINE",
       "s_FreezeMine_Icon",
       mine("4/10"),
       {{"[SPECIAL]", 3}}},
      {"rm_Mines",
       "o_BladeMine_Btn",
       "   BLADE MINE",
       "s_BladeMine_Icon",
       mine("4/10"),
       {{"[SPECIAL]", 5}}},
      {"rm_Mines",
       "o_FireMine_Btn",
       "   FIRE MINE",
       "s_FireMine_Icon",
       mine("4/10"),
       {{"[SPECIAL]", 2}}},
      {"rm_Mines",
       "o_PoisionMine_Btn",
       "   POISION MINE",
       "s_PoisionMine_Icon",
       mine("4/10"),
       {{"[SPECIAL]", 2}}},
      {"rm_Walls", "o_WireFence_Btn", "   WIRE FENCE", "s_WireFence_Icon", wall(true), {{"", 3}}},
      {"rm_Walls", "o_WoodWall_Btn", "   WOOD WALL", "s_WoodenWall_Icon", wall(true), {{"", 5}}},
      {"rm_Walls",
       "o_SpikeFence_Btn",
       "   SPIKE FENCE",
       "s_SpikedFence_Icon",
       wall(true),
       {{"[SPECIAL]", 2}}},
      {"rm_Walls",
       "o_BarbWire_Btn",
       "   BARB WIRE",
       "s_BarbedFence_Icon",
       wall(false),
       {{"[SPECIAL]", 2}}},
      {"rm_Walls", "o_Bricks_Btn", "   BRICKS", "s_Bricks_Icon", wall(false), {{"[SPECIAL]", 4}}},
      {"rm_Walls", "o_CementWall_Btn", "   CEMENT WALL", "s_CementWalls_Icon", wall(false), {}},
      {"rm_Walls",
       "o_MetalDoor_Btn",
       "   METAL DOOR",
       "s_MetalDoor_Icon",
       wall(false),
       {{"[SPECIAL]", 2}}},
      {"rm_Walls",
       "o_MetalGate_Btn",
       "   METAL GATE",
       "s_MetalGate_Icon",
       wall(false),
       {{"[SPECIAL]", 2}}},
      {"rm_Turrets",
       "o_Turret_Btn",
       "   TURRET",
       "s_Turrent_Icon",
       turret(true, "Yes"),
       {{"[SPECIAL]", 2}}},
      {"rm_Turrets",
       "o_ArrowTurret_Btn",
       "   ARROW TURRET",
       "s_ArrowTurrent_Icon",
       turret(true, "Yes"),
       {{"[SPECIAL]", 2}}},
      {"rm_Turrets",
       "o_SpearTurret_Btn",
       "   SPEAR TURRET",
       "s_SpearTurrent_Icon",
       turret(true, "No"),
       {{"[SPECIAL]", 2}}},
      {"rm_Turrets",
       "o_MissileTurret_Btn",
       "   MISSILE TURRET",
       "s_HomingTurrent_Icon",
       turret(true, "Yes"),
       {{"[SPECIAL]", 2}}},
      {"rm_Turrets",
       "o_MiniTurret_Btn",
       "   MINI TURRET",
       "s_MiniTurrent_Icon",
       turret(true, "No"),
       {{"[SPECIAL]", 2}}},
      {"rm_Turrets",
       "o_LazerTurret_Btn",
       "   LAZER TURRET",
       "s_LazerTurrent_Icon",
       turret(true, "No"),
       {{"[SPECIAL]", 4}}},
      {"rm_Turrets",
       "o_PoisionTurret_Btn",
       "   POISION TURRET",
       "s_PoisionTurrent_Icon",
       turret(true, "No"),
       {{"[SPECIAL]", 3}}},
      {"rm_Turrets",
       "o_FireTurret_Btn",
       "   FIRE TURRET",
       "s_FireTurrent_Icon",
       turret(false, "No"),
       {{"[SPECIAL]", 3}}},
      {"rm_Turrets",
       "o_SmartTurret_Btn",
       "   SMART TURRET",
       "s_SmartTurrent_Icon",
       turret(false, "No"),
       {{"[SPECIAL]", 4}}},
      {"rm_Explosives",
       "o_Gas_Btn",
       "   GAS",
       "s_Gas_Icon",
       {"TYPE: Blast", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: Yes", "BUYABLE: Yes"},
       {{"[DESTRUCTION]", 4}}},
      {"rm_Explosives",
       "o_C4_Btn",
       "   C4",
       "s_C4_Icon",
       {"TYPE: Blast", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: No", "BUYABLE: Yes"},
       {{"[HOW TO TRIGGER]", 3}}},
      {"rm_Explosives",
       "o_TimerC4_Btn",
       "   TIMER C4",
       "s_TimerC4_Icon",
       {"TYPE: Blast", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: No", "BUYABLE: Yes"},
       {{"[HOW TO TRIGGER]", 4}}},
      {"rm_Explosives",
       "o_DominoC4_Btn",
       "   DOMINO C4",
       "s_DominoC4_Icon",
       {"TYPE: Blast", "TAKABLE: yes", "THROWABLE: No", "PLACEABLE: Yes", "DESTROYABLE: No",
        "BUYABLE: Yes"},
       {{"[HOW TO TRIGGER]", 7}}},
      {"rm_Explosives",
       "o_Canon_Btn",
       "   CANON",
       "s_ExploShooter_Icon",
       {"TYPE: Shooter", "TAKABLE: yes", "REPAIRABLE: No", "PLACEABLE: Yes", "DESTROYABLE: No",
        "BUYABLE: Yes"},
       {{"[TRIGGER]", 7}}},
      {"rm_Explosives",
       "o_Detonator_Btn",
       "   DETONATOR",
       "s_DemoDetonator_Icon",
       {"TYPE: Trigger", "TAKABLE: yes", "REPAIRABLE: No", "PLACEABLE: Yes", "DESTROYABLE: No",
        "BUYABLE: Yes"},
       {{"[SPECIAL]", 3}, {"[HOW TO TRIGGER]", 4}}},
      {"rm_Explosives",
       "o_ExplosiveStick_Btn",
       "   EXPLOSIVE STICK",
       "s_DemolitionStick_Icon",
       {"TYPE: Blast", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: yes", "BUYABLE: Yes"},
       {{"[SPECIAL]", 3}}},
      {"rm_Explosives",
       "o_GunPowder_Btn",
       "   GUNPOWDER",
       "s_GunPowder_Icon",
       {"TYPE: Powder", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: yes", "BUYABLE: Yes",
        "IGNITION: Bullets or Detonator"},
       {{"[SPECIAL]", 7}}},
      {"rm_Explosives",
       "o_LavaBombs_Btn",
       "   LAVA BOMB",
       "s_LavaBombs_Icon",
       {"TYPE: Blast", "TAKABLE: No", "BUYABLE: Yes", "PLACEABLE: No"},
       {{"[HOW TO]", 5}}},
      {"rm_Explosives",
       "o_Rockets_Btn",
       "   ROCKET",
       "s_FireRocket_Icon",
       {"TYPE: MISSILE", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: yes", "BUYABLE: Yes",
        "IGNITION: Gunpowder or Wire"},
       {{"[TRIGGER WITH WIRES]", 4}, {"[TRIGGER WITH GUNPOWDER]", 3}}},
      {"rm_Explosives",
       "o_StickyBombs_Btn",
       "   STICKY BOMB",
       "s_StickyBombs_Icon",
       {"TYPE: BLAST", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: yes", "BUYABLE: Yes",
        "TRIGGER: Self Timer"},
       {{"[HOW TO]", 6}}},
      {"rm_Explosives",
       "o_Wires_Btn",
       "   WIRE",
       "s_DemolitionWire_Icon",
       {"TYPE: CONNECTION", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: Yes", "BUYABLE: Yes",
        "TRIGGER: Detonator"},
       {{"[HOW TO]", 7}}},
      {"rm_Mechanics",
       "o_BombBug_Btn",
       "   BOMB BUG",
       "s_DroidBug_Icon",
       {"TYPE: DROID", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: Yes", "BUYABLE: Yes",
        "TRIGGER: Zombie"},
       {{"[HOW TO]", 5}}},
      {"rm_Mechanics",
       "o_GuardBot_Btn",
       "   GUARD BOT",
       "s_GuardBot_Icon",
       {"TYPE: DROID", "TAKABLE: no", "PLACEABLE: Yes", "DESTROYABLE: no", "BUYABLE: Yes"},
       {{"[AI]", 4}, {"[NOTE]", 3}},
       "",
       true},
      {"rm_Mechanics",
       "o_MedicBot_Btn",
       "   MEDIC BOT",
       "s_MedicBot_Icon",
       {"TYPE: DROID", "TAKABLE: no", "PLACEABLE: Yes", "DESTROYABLE: no", "BUYABLE: Yes"},
       {{"[AI]", 8}}},
      {"rm_Mechanics",
       "o_TurretBot_Btn",
       "   TURRET BOT",
       "s_TurrentBug_Icon",
       {"TYPE: DROID", "TAKABLE: no", "PLACEABLE: Yes", "DESTROYABLE: no", "BUYABLE: Yes"},
       {{"[AI]", 3}}},
      {"rm_Mechanics",
       "o_SawFan_Btn",
       "   SAW FAN",
       "s_SawFan_Icon",
       {"TYPE: GADGET", "TAKABLE: no", "PLACEABLE: Yes", "DESTROYABLE: no", "BUYABLE: Yes"},
       {{"[FUNCTION]", 2}}},
      // 3 lines, an empty line and 3 more lines.
      {"rm_Recruits",
       "o_Recruit_Btn",
       "   RECRUIT TICKET",
       "",
       {"TYPE: INV ITEM", "TAKABLE: no", "PLACEABLE: Yes", "DESTROYABLE: no", "BUYABLE: Yes"},
       {{"[HOW TO USE]", 7}},
       "Limit: 10 Soldiers."},
      {"rm_Others",
       "o_Wrench_Btn",
       "   WRENCH",
       "s_Wrench_Icon",
       other("TOOL", "yes", "Yes", "Yes"),
       {{"[HOW TO USE]", 7}}},
      {"rm_Others",
       "o_AssaultAmmo_Btn",
       "   ASSAULT AMMO",
       "s_AssaultAmmo_Icon",
       other("AMMO", "Yes", "Yes", "Yes"),
       {{"[HOW TO SHARE]", 8}}},
      {"rm_Others",
       "o_ShotgunAmmo_Btn",
       "   SHOTGUN AMMO",
       "s_ShotgunAmmo_Icon",
       other("AMMO", "Yes", "Yes", "Yes"),
       {{"[HOW TO SHARE]", 8}}},
      {"rm_Others",
       "o_SniperAmmo_Btn",
       "   SNIPER AMMO",
       "s_SniperAmmo_Icon",
       other("AMMO", "Yes", "Yes", "Yes"),
       {{"[HOW TO SHARE]", 8}}},
      {"rm_Others",
       "o_HandAmmo_Btn",
       "   HANDGUN AMMO",
       "s_HandgunAmmo_Icon",
       other("AMMO", "Yes", "Yes", "Yes"),
       {{"[HOW TO SHARE]", 8}}},
      {"rm_Others",
       "o_Grenade_Btn",
       "   GRENADE",
       "s_Grenade_Icon",
       other("BLAST", "No", "No", "No"),
       {{"[HOW TO THROW]", 4}}},
      {"rm_Others",
       "o_HealthPack_Btn",
       "   HEALTH PACK",
       "s_HealthPack_Icon",
       other("FIRST AID", "Yes", "Yes", "Yes"),
       {{"[HOW TO SHARE]", 9}}},
      {"rm_Others",
       "o_Cash_Btn",
       "   CASH",
       "s_Cash_Icon",
       other("MONEY", "Yes", "Yes", "Yes"),
       {{"[HOW TO SHARE]", 8}}},
  };
  return cases;
}

// The panel that a page's text stands on, and the icon's place, from the
// text control; the icon is 96 pixels square.
constexpr double kPanelRight = 778, kPanelBottom = 506;

// The sample has a capital and a letter with a tail. The height of this one line is used as the
// step from each line to the next.
double line_height() { return eng::text_height(eng::Fonts::find("fnt_Tutorial"), "Ag"); }
double width_of(const std::string& line) {
  return eng::text_width(eng::Fonts::find("fnt_Tutorial"), line);
}

// Every line stands inside the panel.
void expect_fits(MenuWorld& m, const Lines& lines) {
  // Called after a page is open. The assertion ends only this helper when there is no control, and
  // the calling test goes on with a failure recorded.
  eng::Instance* control = m.find("o_Inst_TextControl");
  ASSERT_NE(control, nullptr);
  // The empty lines at the end of the page count towards its height too. Since y grows downwards,
  // the lower edge of the last line must be at or above the panel's.
  EXPECT_LE(control->y + line_height() * static_cast<double>(lines.size()), kPanelBottom);
  for (const std::string& line : lines) {
    // Lines start at the control's x, so that x plus the width is the right end of the text.
    // Ending exactly on the panel's edge is allowed.
    EXPECT_LE(control->x + width_of(line), kPanelRight) << line;
  }
}

// The parameter is an index into item_cases(), not the case itself.
class ItemPageTest : public ::testing::TestWithParam<size_t> {};

TEST_P(ItemPageTest, ShowsItsTitleRowsHeadingsAndIcon) {
  const ItemCase& c = item_cases()[GetParam()];
  MenuWorld m(c.room);
  m.tap_on(c.button);
  // The checks below read what the last frame drew, so a frame is run after the press before
  // looking at the page.
  m.step();
  EXPECT_TRUE(m.drew_text(c.title)) << c.title;

  const Lines lines = shown_lines(m);
  // Ends the test when no page came up. The reads by index below need at least the first line.
  ASSERT_FALSE(lines.empty());
  // The cursor through the page: each part checked moves it on, so a missing or extra line shows
  // up as a mismatch in what comes after it.
  size_t i = 0;
  EXPECT_EQ(lines[i++], "");
  for (const std::string& row : c.rows) {
    // Stops the test at a page that is too short, before the read would run past its last line.
    ASSERT_LT(i, lines.size());
    EXPECT_EQ(lines[i++], row);
  }
  // The cement wall has no paragraphs, so its page goes from the rows straight to the closing
  // empty lines.
  if (!c.paragraphs.empty()) {
    ASSERT_LT(i, lines.size());
    EXPECT_EQ(lines[i++], c.below_rows);
  }
  for (size_t p = 0; p < c.paragraphs.size(); ++p) {
    // Only the second and later paragraphs can have the gap, as the line above the first was
    // checked just before this loop.
    if (p > 0 && c.gap) {
      EXPECT_EQ(lines[i++], "");
    }
    // The wire fence and wood wall have a description with no heading, and the cursor stays where
    // it is for them.
    if (!c.paragraphs[p].text.empty()) {
      EXPECT_EQ(lines[i++], c.paragraphs[p].text);
    }
    // The wording of the description is not compared, only its length and shape. Both counters
    // advance together, so afterwards the cursor stands just past the paragraph.
    for (size_t k = 0; k < c.paragraphs[p].lines; ++k, ++i) {
      ASSERT_LT(i, lines.size());
      // Counting from 0, index 3 is the fourth of the recruit page's seven lines.
      if (c.room == "rm_Recruits" && k == 3) {
        EXPECT_EQ(lines[i], "");  // the empty line between its two halves
      } else {
        EXPECT_NE(lines[i], "") << c.button << " line " << i;
        EXPECT_NE(lines[i].front(), '[') << "a heading where a description line belongs";
      }
    }
  }
  // One or two empty lines end the page; the cement wall's ends after its rows.
  const size_t rest = lines.size() - i;
  // For the first mine the cursor ends at 1 + 7 + 1 + 1 + 2 = 12, so its page must have 13 or 14
  // lines. For the cement wall it ends at 1 + 6 = 7, which allows 7 to 9.
  EXPECT_LE(rest, 2u);
  if (!c.paragraphs.empty()) {
    EXPECT_GE(rest, 1u);
  }
  // Whatever is left must be empty, so a description longer than the table says fails here.
  for (; i < lines.size(); ++i) EXPECT_EQ(lines[i], "");

  eng::Instance* control = m.find("o_Inst_TextControl");
  ASSERT_NE(control, nullptr);
  // The recruit page has no icon. The place where the others have theirs must then hold no sprite
  // of any kind, not merely lack a particular one.
  if (c.icon.empty()) {
    for (const eng::DrawCmd& cmd : m.w().display_list().cmds) {
      const auto* s = std::get_if<eng::SpriteCmd>(&cmd);
      EXPECT_FALSE(s && s->x == control->x + 210 && s->y == control->y + 50);
    }
  } else {
    // The icon's origin is 210 right of and 50 below the control, at full size and on frame 0,
    // which are the defaults of drew_sprite.
    EXPECT_TRUE(drew_sprite(m, c.icon, control->x + 210, control->y + 50)) << c.icon;
  }
  expect_fits(m, lines);
  // The icon stands clear of the lines beside it.
  if (!c.icon.empty()) {
    const eng::SpriteDef& def = eng::Sprites::get(eng::Sprites::find(c.icon));
    // The icon's edges measured from the control, found by taking the sprite's origin off the
    // point where it is drawn. A 96 pixel icon with its origin at (48, 48), for example, has left
    // 162, top 2 and bottom 98.
    const double left = 210 - def.xorig, top = 50 - def.yorig, bottom = top + def.height;
    for (size_t k = 0; k < lines.size(); ++k) {
      const double y0 = line_height() * static_cast<double>(k), y1 = y0 + line_height();
      if (y1 > top && y0 < bottom) {
        EXPECT_LT(width_of(lines[k]), left) << lines[k];
      }
    }
  }
}

// The range stops before 52, so it runs indexes 0 to 51. It must equal the size of the table: a
// smaller number leaves entries untested and a larger one reads past the end. The test below fails
// if the table's size changes.
INSTANTIATE_TEST_SUITE_P(Manual, ItemPageTest, ::testing::Range<size_t>(0, 52),
                         [](const auto& case_info) {
                           // Test names must be unique and made of letters, digits and
                           // underscores, which the button names are. Two entries with the same
                           // button would break this.
                           return item_cases()[case_info.param].button;
                         });

TEST(ItemPages, EveryItemRoomButtonHasAPage) {
  std::map<std::string, int> per_room;
  // A room not yet in the map starts at 0, so counting needs no setup.
  for (const ItemCase& c : item_cases()) ++per_room[c.room];
  EXPECT_EQ(item_cases().size(), 52u);
  const std::map<std::string, int> expected = {
      {"rm_Mines", 9},    {"rm_Walls", 8},     {"rm_Turrets", 9}, {"rm_Explosives", 12},
      {"rm_Recruits", 1}, {"rm_Mechanics", 5}, {"rm_Others", 8}};
  // Comparing whole maps also catches a room that is misspelt or left out. The seven counts add up
  // to the 52 entries.
  EXPECT_EQ(per_room, expected);
  for (const auto& [room, n] : expected) {
    MenuWorld m(room);
    int buttons = 0;
    for (const ItemCase& c : item_cases()) {
      // Adds up how many of each listed button stand in the room. A missing button makes the sum
      // too small and a doubled one too large.
      if (c.room == room) buttons += m.count(c.button);
    }
    EXPECT_EQ(buttons, n) << room;
    EXPECT_TRUE(shown_lines(m).empty()) << "no page is shown before a press";
  }
}

TEST(ItemPages, SharedTextsMatchBetweenTheirPages) {
  // Each call opens a world of its own, so no page read earlier can still be on the screen.
  const auto text_of = [](const std::string& room, const std::string& button) {
    MenuWorld m(room);
    m.tap_on(button);
    m.step();
    // From the heading on: the rows before it may differ.
    const Lines l = shown_lines(m);
    // The first line starting with '[' is taken as the heading. With none on the page the search
    // gives the end, and the result is empty.
    auto heading = std::find_if(
        l.begin(), l.end(), [](const std::string& s) { return !s.empty() && s.front() == '['; });
    // The copy runs to the end of the page, so the number of closing empty lines has to match as
    // well.
    return Lines(heading, l.end());
  };
  // Whole pages could not be compared here: the spike fence has the TAKABLE row and the barb wire
  // does not, which shifts every later line by one.
  EXPECT_EQ(text_of("rm_Walls", "o_SpikeFence_Btn"), text_of("rm_Walls", "o_BarbWire_Btn"));
  EXPECT_EQ(text_of("rm_Walls", "o_MetalDoor_Btn"), text_of("rm_Walls", "o_MetalGate_Btn"));
  const Lines assault = text_of("rm_Others", "o_AssaultAmmo_Btn");
  for (const char* b : {"o_ShotgunAmmo_Btn", "o_SniperAmmo_Btn", "o_HandAmmo_Btn"}) {
    EXPECT_EQ(text_of("rm_Others", b), assault) << b;
  }
}

// A sprite that a page shows beside its text, with the frame, place and scale it must be drawn at.
struct Picture {
  std::string sprite;
  int frame;
  // The offsets run from the text control to the sprite's origin, right and down, so they hold
  // wherever the control stands.
  double dx, dy, scale;
};

// What one instruction page should show. These pages are checked by their number of lines, their
// pictures and a few exact lines, not line by line as the item pages are.
struct InstructionCase {
  std::string button, title;
  // All lines of the page, with the empty ones at its start and end included. The map page counts
  // 3 for its single caption.
  size_t lines;
  std::vector<Picture> pictures;
  Lines must_hold;  // lines the page carries exactly
};

// Built once and used by index, as the item table is. A page with no pictures or no lines to look
// for has empty lists, and the loops over them then check nothing.
const std::vector<InstructionCase>& instruction_cases() {
  static const std::vector<InstructionCase> cases = {
      {"o_men_howtoplay",
       "   HOW TO PLAY",
       17,
       {{"sprite_inv", 0, 130, 100, 1}, {"sprite_maingateswitch", 1, 130, 200, 0.5}},
       {}},
      {"o_men_recruit", "   HOW TO RECRUIT", 17, {}, {"[SOLDIER LIMIT]"}},
      {"o_men_zom", "   ABOUT ZOMBIES", 13, {}, {}},
      {"o_men_playstyle", "   YOUR PLAYSTYLE", 15, {}, {}},
      {"o_men_store", "   STORE", 13, {{"s_store", 0, 130, 100, 1}}, {}},
      {"o_men_inventory", "   INVENTORY", 19, {{"sprite_inv", 0, 130, 100, 1}}, {}},
      {"o_men_command",
       "   COMMAND",
       18,
       {{"sprite_compcontrol", 0, 130, 95, 1}},
       {"[AVAILABLE]", "[LATER UPDATE]"}},
      {"o_men_saving", "   SAVING", 13, {}, {}},
      {"o_men_map", "   MAP", 3, {{"s_TutorialMap", 0, 130, 180, 0.9}}, {"YOUR COLONY MAP"}},
      {"o_men_artofwar", "   ART OF WAR", 16, {}, {}},
  };
  return cases;
}

class InstructionPageTest : public ::testing::TestWithParam<size_t> {};

TEST_P(InstructionPageTest, ShowsItsTitleLinesAndPictures) {
  const InstructionCase& c = instruction_cases()[GetParam()];
  MenuWorld m("rm_Instructions");
  EXPECT_TRUE(m.drew_text("   HEAVY MANUAL"));
  // Before the press the room shows its own title and no page, so the text read later comes from
  // the button.
  EXPECT_TRUE(shown_lines(m).empty());
  m.tap_on(c.button);
  m.step();
  EXPECT_TRUE(m.drew_text(c.title)) << c.title;
  const Lines lines = shown_lines(m);
  // Must stop the test on a mismatch: with no page shown there are no lines, and front() below
  // needs one.
  ASSERT_EQ(lines.size(), c.lines);
  EXPECT_EQ(lines.front(), "");
  for (const std::string& s : c.must_hold) {
    // A whole line has to be equal to the wanted one; finding it inside a longer line is not
    // enough.
    EXPECT_NE(std::find(lines.begin(), lines.end(), s), lines.end()) << s;
  }
  // The control is known to exist here, since shown_lines returned lines and it does so only when
  // it finds one.
  eng::Instance* control = m.find("o_Inst_TextControl");
  for (const Picture& p : c.pictures) {
    // The scale goes before the frame in this call, the reverse of their order in Picture. For the
    // gate switch on the first page that is 0.5, then 1.
    EXPECT_TRUE(drew_sprite(m, p.sprite, control->x + p.dx, control->y + p.dy, p.scale, p.frame))
        << p.sprite;
  }
  expect_fits(m, lines);
}

// Runs indexes 0 to 9, one for each page in the table. Adding a page means raising the 10, or its
// entry is never run.
INSTANTIATE_TEST_SUITE_P(Manual, InstructionPageTest, ::testing::Range<size_t>(0, 10),
                         [](const auto& case_info) {
                           return instruction_cases()[case_info.param].button;
                         });

TEST(InstructionPages, TheMapCaptionIsTheMiddleLine) {
  MenuWorld m("rm_Instructions");
  m.tap_on("o_men_map");
  m.step();
  // Comparing the whole page also shows that there is exactly one empty line on either side of the
  // caption.
  EXPECT_EQ(shown_lines(m), (Lines{"", "YOUR COLONY MAP", ""}));
}

TEST(InstructionPages, QuotationsStandBetweenTypographicMarksAndNameTheirAuthor) {
  MenuWorld m("rm_Instructions");
  m.tap_on("o_men_artofwar");
  m.step();
  const Lines lines = shown_lines(m);
  // Opening and closing marks are counted separately, so a quotation may run over several lines
  // and still count once in each.
  int opened = 0, closed = 0, author = 0;
  for (const std::string& l : lines) {
    // Searching backwards from position 0 can only match at the very start of the line, so this
    // asks whether the line begins with the mark. The comparison's true or false is added as 1 or
    // 0.
    opened += l.rfind("\u201C", 0) == 0;
    // The closing mark takes three bytes in UTF-8, so the last three bytes are compared. The
    // length is tested first because size() - 3 would wrap round on a shorter line, such as the
    // empty ones.
    closed += l.size() >= 3 && l.compare(l.size() - 3, 3, "\u201D") == 0;
    // The line that names the author is known by the long bar it begins with.
    author += l.rfind("\u2015", 0) == 0;
  }
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(author, 1);
}

TEST(ManualRooms, FixedTitlesAndNoText) {
  for (const auto& [room, title] :
       std::vector<std::pair<std::string, std::string>>{{"rm_Items", "   INVENTORY ITEMS"},
                                                        {"rm_GUI", "   GUI DESCRIPTION"},
                                                        {"rm_weapons", "   PLAYER WEAPONS"},
                                                        {"rm_AboutUs", "   DEVELOPERS"},
                                                        {"rm_Mines", "   MINES MANUAL"},
                                                        {"rm_Walls", "   WALLS MANUAL"},
                                                        {"rm_Turrets", "   TURRETS MANUAL"},
                                                        {"rm_Explosives", "   EXPLOSIVES MANUAL"},
                                                        {"rm_Mechanics", "   MECHANICS MANUAL"},
                                                        {"rm_Recruits", "   RECRUITS MANUAL"},
                                                        {"rm_Others", "   OTHER MANUAL"}}) {
    MenuWorld m(room);
    // A frame is run with nothing pressed: the room's title must still be drawn and no page may
    // have opened by itself.
    m.step();
    EXPECT_TRUE(m.drew_text(title)) << room;
    EXPECT_TRUE(shown_lines(m).empty()) << room;
  }
}

}  // namespace
