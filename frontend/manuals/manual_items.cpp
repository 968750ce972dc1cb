// The item pages: for each item room, one page per item kind of that
// inventory page. Each page lists the kind's attribute rows and says in a
// few lines what it does.

#include <map>

#include "frontend/manuals/manual_pages.h"

namespace frontend {
namespace {

using Rows = std::vector<std::string_view>;
using Lines = std::vector<std::string_view>;

// Seven rows, the last being the radius. That argument is a whole row, label included, such as
// "EXPLOSION RADIUS: 4/10", and is only text for the page. Rows holds views, so the caller must
// pass characters that outlive the page; the tables below pass string literals.
Rows mine_rows(std::string_view radius) {
  return {"TAKABLE: Yes",    "THROWABLE: No", "PLACEABLE: Yes", "DESTROYABLE: Yes", "BUYABLE: Yes",
          "TRIGGER: Zombie", radius};
}

// Builds seven rows for a wall that can be taken and six for one that cannot. In the second case
// the TAKABLE row is left out altogether instead of saying No, so the rows below it move up by
// one.
Rows wall_rows(bool takable) {
  Rows r = {"TYPE: Defense"};
  if (takable) r.push_back("TAKABLE: Yes");
  for (std::string_view s :
       {"THROWABLE: No", "REPAIRABLE: Yes", "PLACEABLE: Yes", "DESTROYABLE: Yes", "BUYABLE: Yes"}) {
    // Added after the optional row, so that TAKABLE keeps its place directly under TYPE. A row put
    // in this list shows up on every wall page.
    r.push_back(s);
  }
  return r;
}

// Gives eight rows, or seven without the THROWABLE row, which the fire and smart turrets leave
// out. The flag decides only whether the row is there, as its text is fixed at No. The second
// argument is the complete DESTROYABLE row and not just the answer.
Rows turret_rows(bool throwable_row, std::string_view destroyable) {
  Rows r = {"TYPE: Shooter", "TAKABLE: No"};
  if (throwable_row) r.push_back("THROWABLE: No");
  for (std::string_view s : {"REPAIRABLE: No", "REFILL AMMO: No", "PLACEABLE: Yes"}) r.push_back(s);
  // Added by itself between PLACEABLE and BUYABLE because its answer differs from turret to
  // turret.
  r.push_back(destroyable);
  r.push_back("BUYABLE: Yes");
  return r;
}

// This and the other shared texts must stay above the page tables. Objects at this level are built
// from top to bottom, and the tables copy these lines while they are being built; below the tables
// they would still be unbuilt at that moment.
const Lines kFenceHurts = {"Damages every zombie that touches it",
                           "while it tries to break through."};
const Lines kOpensAndCloses = {"It opens and closes: go near it and",
                               "press OPEN to let your soldiers pass."};
// Holds just the first line of a paragraph. It breaks off in the middle of a sentence, which
// locks_on completes with the line it is given.
const Lines kLocksOn = {"Locks on to the nearest zombie and"};

// Joins the shared opening with one closing line: with "shoots arrows at it." the page reads
// "Locks on to the nearest zombie and" and then "shoots arrows at it." The closing line has to
// continue that sentence and fit on a single line.
Lines locks_on(std::string_view second) { return {kLocksOn.front(), second}; }

// Placing an item for another soldier to pick up; `what` names the item.
Lines share_steps(std::string_view select, std::string_view walk) {
  // Gives eight lines for six steps, as steps 3 and 6 take two lines each. The arguments fill
  // steps 2 and 5 and must bring their own numbers, as in "2. Select the cash." and "5. Walk him
  // to the cash." The four blanks at the start of a line set a continuation under its step's text.
  return {"1. Open the INV.",
          select,
          "3. Place it anywhere on the",
          "    ground.",
          "4. Switch to another soldier.",
          walk,
          "6. Press the take button that",
          "    is then shown."};
}

// Every argument is a complete row with its label, and the rows appear in the order of the
// arguments. All four have the same type, so the compiler will not notice two that are swapped.
// BUYABLE is the one row that these pages share.
Rows other_rows(std::string_view type, std::string_view takable, std::string_view placeable,
                std::string_view destroyable) {
  return {type, takable, placeable, destroyable, "BUYABLE: Yes"};
}

// Each page gives, in order, its button's kind, the item's kind, the title, the icon sprite, the
// attribute rows and the paragraphs. The button's kind must be one from COLONY_PAGE_BUTTONS, or
// that button finds no caption. The item's kind picks the icon's picture: "FreezeMine" makes
// paint_icon look for "spr_cell_FreezeMine" and draw a crate if there is none. Nothing here wraps
// text, so each string is one line of the page and has to be broken by hand.
const std::vector<ItemPage> kMines = {
    {"o_Mine_Btn",
     "Mine",
     "   MINE",
     "s_Mine_Icon",
     mine_rows("EXPLOSION RADIUS: 4/10"),
     {{"[FUNCTION]", {"Blasts every zombie that walks over it", "and those standing close by."}}}},
    {"o_MiniMine_Btn",
     "MiniMine",
     "   MINI MINE",
     "s_MiniMine_Icon",
     mine_rows("EXPLOSION RADIUS: 2/10"),
     {{"[FUNCTION]", {"A smaller and cheaper mine, with a", "smaller blast."}}}},
    {"o_Claymore_Btn",
     "Claymore",
     "   CLAYMORE",
     "s_Claymore_Icon",
     mine_rows("EXPLOSION RADIUS: 6/10"),
     {{"[FUNCTION]", {"Blasts the zombies that cross its", "trigger line."}}}},
    {"o_Tripwire_Btn",
     "TripWire",
     "   TRIP WIRE",
     "s_TripWire_Icon",
     mine_rows("EXPLOSION RADIUS: 6/10"),
     {{"[FUNCTION]", {"Blasts the zombies that break its", "trigger ray."}}}},
    {"o_MiniNuke_Btn",
     "MiniNuke",
     "   MINI NUKE",
     "s_MiniNuke_Icon",
     mine_rows("EXPLOSION RADIUS: 10/10"),
     {{"[SPECIAL]",
       {"The biggest blast you can buy: it", "kills whole hordes at once, so keep",
        "your soldiers well away from it."}}}},
    {"o_Freezemine_Btn",
     "FreezeMine",
     "   FREEZE MINE",
     "s_FreezeMine_Icon",
     mine_rows("EXPLOSION RADIUS: 4/10"),
     {{"[SPECIAL]",
       {"Freezes the zombies around it. A", "frozen zombie cannot move, so it",
        "is easy to shoot."}}}},
    {"o_BladeMine_Btn",
     "BladeMine",
     "   BLADE MINE",
     "s_BladeMine_Icon",
     mine_rows("EXPLOSION RADIUS: 4/10"),
     {{"[SPECIAL]",
       {"Shoots sharp blades at zombies. A", "blade that misses bounces off the",
        "walls and tries again.", "An item for the tactician who plans",
        "where his walls stand."}}}},
    {"o_FireMine_Btn",
     "FireMine",
     "   FIRE MINE",
     "s_FireMine_Icon",
     mine_rows("EXPLOSION RADIUS: 4/10"),
     {{"[SPECIAL]", {"Sets zombies on fire: they burn and", "walk slower while they burn."}}}},
    {"o_PoisionMine_Btn",
     "PoisionMine",
     "   POISION MINE",
     "s_PoisionMine_Icon",
     mine_rows("EXPLOSION RADIUS: 4/10"),
     {{"[SPECIAL]", {"Poisons the zombies around it, which", "slows them down."}}}},
};

// The item's kind need not resemble the button or the title: the spike fence page shows
// "WoodSpike" and the barb wire page "BarbedFence". The wire fence and the wood wall have a
// paragraph without a heading, for which item_text writes no heading line. The cement wall has no
// paragraphs, so its text is one blank line and its six rows.
const std::vector<ItemPage> kWalls = {
    {"o_WireFence_Btn",
     "WireFence",
     "   WIRE FENCE",
     "s_WireFence_Icon",
     wall_rows(true),
     {{"",
       {"The fence that soldiers use most. It is", "not the strongest, but its price and",
        "its strength are well balanced."}}}},
    {"o_WoodWall_Btn",
     "WoodWall",
     "   WOOD WALL",
     "s_WoodenWall_Icon",
     wall_rows(true),
     {{"",
       {"The cheapest wall in the store, and", "the weakest: zombies tear through it", "quickly.",
        "Use it while you cannot afford a", "better one."}}}},
    {"o_SpikeFence_Btn",
     "WoodSpike",
     "   SPIKE FENCE",
     "s_SpikedFence_Icon",
     wall_rows(true),
     {{"[SPECIAL]", kFenceHurts}}},
    {"o_BarbWire_Btn",
     "BarbedFence",
     "   BARB WIRE",
     "s_BarbedFence_Icon",
     wall_rows(false),
     {{"[SPECIAL]", kFenceHurts}}},
    {"o_Bricks_Btn",
     "Bricks",
     "   BRICKS",
     "s_Bricks_Icon",
     wall_rows(false),
     {{"[SPECIAL]",
       {"A low wall of bricks. It stops", "zombies, but it is low enough for",
        "your soldiers to shoot over it.", "Build it in front of your squad."}}}},
    {"o_CementWall_Btn",
     "CementWall",
     "   CEMENT WALL",
     "s_CementWalls_Icon",
     wall_rows(false),
     {}},
    {"o_MetalDoor_Btn",
     "MetalDoor",
     "   METAL DOOR",
     "s_MetalDoor_Icon",
     wall_rows(false),
     {{"[SPECIAL]", kOpensAndCloses}}},
    {"o_MetalGate_Btn",
     "MetalGate",
     "   METAL GATE",
     "s_MetalGate_Icon",
     wall_rows(false),
     {{"[SPECIAL]", kOpensAndCloses}}},
};

// The first four turrets aim at the nearest zombie and share their opening line through locks_on.
// The other five shoot ahead of themselves and have texts of their own. register_manual_art
// registers each icon under the name written here, odd spelling included, so other code that asks
// for an icon must use the same spelling.
const std::vector<ItemPage> kTurrets = {
    {"o_Turret_Btn",
     "Turret",
     "   TURRET",
     "s_Turrent_Icon",
     turret_rows(true, "DESTROYABLE: Yes"),
     {{"[SPECIAL]", locks_on("shoots bullets at it.")}}},
    {"o_ArrowTurret_Btn",
     "ArrowTurret",
     "   ARROW TURRET",
     "s_ArrowTurrent_Icon",
     turret_rows(true, "DESTROYABLE: Yes"),
     {{"[SPECIAL]", locks_on("shoots arrows at it.")}}},
    {"o_SpearTurret_Btn",
     "SpearTurret",
     "   SPEAR TURRET",
     "s_SpearTurrent_Icon",
     turret_rows(true, "DESTROYABLE: No"),
     {{"[SPECIAL]", locks_on("shoots spears at it.")}}},
    {"o_MissileTurret_Btn",
     "HomingTurret",
     "   MISSILE TURRET",
     "s_HomingTurrent_Icon",
     turret_rows(true, "DESTROYABLE: Yes"),
     {{"[SPECIAL]", locks_on("fires homing missiles at it.")}}},
    {"o_MiniTurret_Btn",
     "MiniTurret",
     "   MINI TURRET",
     "s_MiniTurrent_Icon",
     turret_rows(true, "DESTROYABLE: No"),
     {{"[SPECIAL]", {"Shoots any zombie that stands in", "front of it."}}}},
    {"o_LazerTurret_Btn",
     "LazerTurret",
     "   LAZER TURRET",
     "s_LazerTurrent_Icon",
     turret_rows(true, "DESTROYABLE: No"),
     {{"[SPECIAL]",
       {"Fires a laser straight ahead. The", "laser goes through zombies and",
        "kills every one in its way, not", "only the first."}}}},
    {"o_PoisionTurret_Btn",
     "PoisionTurret",
     "   POISION TURRET",
     "s_PoisionTurrent_Icon",
     turret_rows(true, "DESTROYABLE: No"),
     {{"[SPECIAL]",
       {"Shoots poison bullets at the zombies", "in front of it. Poisoned zombies",
        "walk slower."}}}},
    {"o_FireTurret_Btn",
     "FireTurret",
     "   FIRE TURRET",
     "s_FireTurrent_Icon",
     turret_rows(false, "DESTROYABLE: No"),
     {{"[SPECIAL]", {"Throws flames on the zombies in", "front of it and sets them on", "fire."}}}},
    {"o_SmartTurret_Btn",
     "SmartTurret",
     "   SMART TURRET",
     "s_SmartTurrent_Icon",
     turret_rows(false, "DESTROYABLE: No"),
     {{"[SPECIAL]",
       {"Shoots the zombies in front of it", "with a laser. When the laser hits,",
        "it bounces on to another zombie", "for a second kill."}}}},
};

// The rows are written out page by page, since they differ too much for a shared builder: the lava
// bomb has four, the gas five and the canon six. The detonator and the rocket have two paragraphs,
// each with its own heading. The capitals in the answers vary, and item_text shows them just as
// they stand.
const std::vector<ItemPage> kExplosives = {
    {"o_Gas_Btn",
     "Gas",
     "   GAS",
     "s_Gas_Icon",
     {"TYPE: Blast", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: Yes", "BUYABLE: Yes"},
     {{"[DESTRUCTION]",
       {"- The fourth hit by ammunition", "- A gunpowder ignition", "- Any explosion radius",
        "- Wires fired by a detonator"}}}},
    {"o_C4_Btn",
     "C4",
     "   C4",
     "s_C4_Icon",
     {"TYPE: Blast", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: No", "BUYABLE: Yes"},
     {{"[HOW TO TRIGGER]",
       {"Press the C4 button that is shown", "once it is placed, and no other",
        "button before it blows."}}}},
    {"o_TimerC4_Btn",
     "TimerC4",
     "   TIMER C4",
     "s_TimerC4_Icon",
     {"TYPE: Blast", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: No", "BUYABLE: Yes"},
     {{"[HOW TO TRIGGER]",
       {"With the INV open, go near the timer", "C4 and set its timer. Then press its",
        "start button, and no other button,", "to start the count."}}}},
    {"o_DominoC4_Btn",
     "DominoC4",
     "   DOMINO C4",
     "s_DominoC4_Icon",
     {"TYPE: Blast", "TAKABLE: yes", "THROWABLE: No", "PLACEABLE: Yes", "DESTROYABLE: No",
      "BUYABLE: Yes"},
     {{"[HOW TO TRIGGER]",
       {"Place as many domino C4 as you want.", "The first one you placed shows a",
        "circular rotating button: press it", "to set off the first C4, and each",
        "one then triggers the next until", "all of them have blown. Press no",
        "other button meanwhile."}}}},
    {"o_Canon_Btn",
     "ExploShooter",
     "   CANON",
     "s_ExploShooter_Icon",
     {"TYPE: Shooter", "TAKABLE: yes", "REPAIRABLE: No", "PLACEABLE: Yes", "DESTROYABLE: No",
      "BUYABLE: Yes"},
     {{"[TRIGGER]",
       {"Lay wires from the canon to a", "detonator. Then walk your soldier",
        "to the detonator, and while he", "touches it, touch the detonator", "on the screen.",
        "The fire runs along the wires and", "the canon shoots."}}}},
    {"o_Detonator_Btn",
     "DemoDetonator",
     "   DETONATOR",
     "s_DemoDetonator_Icon",
     {"TYPE: Trigger", "TAKABLE: yes", "REPAIRABLE: No", "PLACEABLE: Yes", "DESTROYABLE: No",
      "BUYABLE: Yes"},
     {{"[SPECIAL]",
       {"It fires wires only: lay your wires", "so that one of them lies on the", "detonator."}},
      {"[HOW TO TRIGGER]",
       {"Go near the detonator and press the", "circle that is then shown. Press no",
        "other button, or the circle goes", "away."}}}},
    {"o_ExplosiveStick_Btn",
     "DemoStick",
     "   EXPLOSIVE STICK",
     "s_DemolitionStick_Icon",
     {"TYPE: Blast", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: yes", "BUYABLE: Yes"},
     {{"[SPECIAL]",
       {"It explodes only when it lies on a", "wire or on gunpowder that a", "detonator fires."}}}},
    {"o_GunPowder_Btn",
     "Gunpowder",
     "   GUNPOWDER",
     "s_GunPowder_Icon",
     {"TYPE: Powder", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: yes", "BUYABLE: Yes",
      "IGNITION: Bullets or Detonator"},
     {{"[SPECIAL]",
       {"By itself it ignites the rockets and", "explosive sticks that lie on it.",
        "Laid on wires, it joins many wires", "into one ignition: fire one and",
        "all of them burn.", "Where wires meet, gunpowder on the", "joint branches the fire."}}}},
    {"o_LavaBombs_Btn",
     "LavaBomb",
     "   LAVA BOMB",
     "s_LavaBombs_Icon",
     {"TYPE: Blast", "TAKABLE: No", "BUYABLE: Yes", "PLACEABLE: No"},
     {{"[HOW TO]",
       {"1. Open the INV.", "2. Press the lava bomb's icon: your",
        "    soldier throws it forward, in", "    the direction that he is", "    facing."}}}},
    {"o_Rockets_Btn",
     "FireRocket",
     "   ROCKET",
     "s_FireRocket_Icon",
     {"TYPE: MISSILE", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: yes", "BUYABLE: Yes",
      "IGNITION: Gunpowder or Wire"},
     {{"[TRIGGER WITH WIRES]",
       {"Place the rocket on a wire that", "leads to a detonator. Firing the",
        "detonator lights the wire and", "shoots the rocket."}},
      {"[TRIGGER WITH GUNPOWDER]",
       {"Place the rocket on gunpowder and", "shoot the gunpowder: it ignites",
        "and shoots the rocket."}}}},
    {"o_StickyBombs_Btn",
     "StickBomb",
     "   STICKY BOMB",
     "s_StickyBombs_Icon",
     {"TYPE: BLAST", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: yes", "BUYABLE: Yes",
      "TRIGGER: Self Timer"},
     {{"[HOW TO]",
       {"Lay it on the ground where zombies", "walk. The first zombie that touches",
        "it gets the bomb stuck to its body,", "and a couple of seconds later the",
        "bomb explodes on it, and on the", "zombies around it."}}}},
    {"o_Wires_Btn",
     "DemoWire",
     "   WIRE",
     "s_DemolitionWire_Icon",
     {"TYPE: CONNECTION", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: Yes", "BUYABLE: Yes",
      "TRIGGER: Detonator"},
     {{"[HOW TO]",
       {"Lay a wire, then lay another on top", "of its end: its colour changes to",
        "show that the two are connected.", "Put a detonator on a wire. The",
        "detonator sets off explosive sticks,", "rockets, gas, gunpowder and",
        "explosive shooters on its wires."}}}},
};

// The guard bot's page is the one that sets the last member, which asks for a blank line between
// its two paragraphs. Members are filled by position, so the text below the rows has to be given
// as well, just to reach that flag. The other pages stop after the paragraphs and keep the
// defaults.
const std::vector<ItemPage> kMechanics = {
    {"o_BombBug_Btn",
     "DroidBug",
     "   BOMB BUG",
     "s_DroidBug_Icon",
     {"TYPE: DROID", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: Yes", "BUYABLE: Yes",
      "TRIGGER: Zombie"},
     {{"[HOW TO]",
       {"Place it anywhere in the colony. It", "waits in its zone, and when a",
        "zombie comes near, it runs at the", "zombie and explodes.", "One bug, one big blast."}}}},
    {"o_GuardBot_Btn",
     "GuardBot",
     "   GUARD BOT",
     "s_GuardBot_Icon",
     {"TYPE: DROID", "TAKABLE: no", "PLACEABLE: Yes", "DESTROYABLE: no", "BUYABLE: Yes"},
     {{"[AI]",
       {"It guards the soldier who switched", "it on: it follows him everywhere",
        "like a pet and shoots the zombies", "that come for him."}},
      {"[NOTE]",
       {"It shoots zombies only when it is", "close to the player, so do not",
        "walk away from it."}}},
     "",
     true},
    {"o_MedicBot_Btn",
     "MedicBot",
     "   MEDIC BOT",
     "s_MedicBot_Icon",
     {"TYPE: DROID", "TAKABLE: no", "PLACEABLE: Yes", "DESTROYABLE: no", "BUYABLE: Yes"},
     {{"[AI]",
       {"Place it anywhere in the colony. It", "looks for soldiers who are hurt,",
        "runs to them and shoots healing", "injections at them.",
        "A soldier should stand still while", "the medic bot shoots: a moving",
        "soldier is hard to hit, and a", "missed injection is wasted."}}}},
    {"o_TurretBot_Btn",
     "TurretBot",
     "   TURRET BOT",
     "s_TurrentBug_Icon",
     {"TYPE: DROID", "TAKABLE: no", "PLACEABLE: Yes", "DESTROYABLE: no", "BUYABLE: Yes"},
     {{"[AI]",
       {"Place it anywhere in the colony. It", "shoots the zombies that come near", "it."}}}},
    {"o_SawFan_Btn",
     "SawFan",
     "   SAW FAN",
     "s_SawFan_Icon",
     {"TYPE: GADGET", "TAKABLE: no", "PLACEABLE: Yes", "DESTROYABLE: no", "BUYABLE: Yes"},
     {{"[FUNCTION]", {"Its spinning blades tear apart every", "zombie that touches them."}}}},
};

// The limit is the text below the rows. With five rows it becomes the seventh line of the page,
// above the [HOW TO USE] heading, although it stands after the paragraphs here. The empty string
// among the lines leaves a gap between the two steps.
const std::vector<ItemPage> kRecruits = {
    {"o_Recruit_Btn",
     "RecruitTicket",
     "   RECRUIT TICKET",
     "",
     {"TYPE: INV ITEM", "TAKABLE: no", "PLACEABLE: Yes", "DESTROYABLE: no", "BUYABLE: Yes"},
     {{"[HOW TO USE]",
       {"Open the INV and press the recruit", "ticket: a place button is then", "shown.", "",
        "Press the place button, and a new", "soldier is created in the", "colony."}}},
     "Limit: 10 Soldiers."},
};

// The four ammunition pages differ only in their names, title and icon. The health pack writes its
// steps out instead of calling share_steps, because its last step runs one line longer. The
// grenade can be neither placed nor taken, so its page tells how to throw it instead of how to
// share it.
const std::vector<ItemPage> kOthers = {
    {"o_Wrench_Btn",
     "Wrench",
     "   WRENCH",
     "s_Wrench_Icon",
     other_rows("TYPE: TOOL", "TAKABLE: yes", "PLACEABLE: Yes", "DESTROYABLE: Yes"),
     {{"[HOW TO USE]",
       {"Wrenches let their owner repair", "fences and walls: go near a damaged",
        "one, touch it and press REPAIR.", "Some fences and walls need more",
        "than one wrench for a repair, so", "keep a few of them at hand before",
        "the fight begins."}}}},
    {"o_AssaultAmmo_Btn",
     "AssaultAmmo",
     "   ASSAULT AMMO",
     "s_AssaultAmmo_Icon",
     other_rows("TYPE: AMMO", "TAKABLE: Yes", "PLACEABLE: Yes", "DESTROYABLE: Yes"),
     {{"[HOW TO SHARE]",
       share_steps("2. Select the ammunition.", "5. Walk him to the ammunition.")}}},
    {"o_ShotgunAmmo_Btn",
     "ShotAmmo",
     "   SHOTGUN AMMO",
     "s_ShotgunAmmo_Icon",
     other_rows("TYPE: AMMO", "TAKABLE: Yes", "PLACEABLE: Yes", "DESTROYABLE: Yes"),
     {{"[HOW TO SHARE]",
       share_steps("2. Select the ammunition.", "5. Walk him to the ammunition.")}}},
    {"o_SniperAmmo_Btn",
     "SniperAmmo",
     "   SNIPER AMMO",
     "s_SniperAmmo_Icon",
     other_rows("TYPE: AMMO", "TAKABLE: Yes", "PLACEABLE: Yes", "DESTROYABLE: Yes"),
     {{"[HOW TO SHARE]",
       share_steps("2. Select the ammunition.", "5. Walk him to the ammunition.")}}},
    {"o_HandAmmo_Btn",
     "HandAmmo",
     "   HANDGUN AMMO",
     "s_HandgunAmmo_Icon",
     other_rows("TYPE: AMMO", "TAKABLE: Yes", "PLACEABLE: Yes", "DESTROYABLE: Yes"),
     {{"[HOW TO SHARE]",
       share_steps("2. Select the ammunition.", "5. Walk him to the ammunition.")}}},
    {"o_Grenade_Btn",
     "Grenade",
     "   GRENADE",
     "s_Grenade_Icon",
     other_rows("TYPE: BLAST", "TAKABLE: No", "PLACEABLE: No", "DESTROYABLE: No"),
     {{"[HOW TO THROW]",
       {"1. Open the INV.", "2. Press the grenade's icon: your", "    soldier throws it",
        "    forward."}}}},
    {"o_HealthPack_Btn",
     "Health",
     "   HEALTH PACK",
     "s_HealthPack_Icon",
     other_rows("TYPE: FIRST AID", "TAKABLE: Yes", "PLACEABLE: Yes", "DESTROYABLE: Yes"),
     {{"[HOW TO SHARE]",
       {"1. Open the INV.", "2. Select the health pack.", "3. Place it anywhere on the",
        "    ground.", "4. Switch to another soldier.", "5. Walk him to the health pack.",
        "6. Press the take button that", "    is then shown, and the pack", "    is his."}}}},
    {"o_Cash_Btn",
     "Cash",
     "   CASH",
     "s_Cash_Icon",
     other_rows("TYPE: MONEY", "TAKABLE: Yes", "PLACEABLE: Yes", "DESTROYABLE: Yes"),
     {{"[HOW TO SHARE]", share_steps("2. Select the cash.", "5. Walk him to the cash.")}}},
};

}  // namespace

// The art and the button captions both go through this list to reach every item page. A new item
// room therefore needs its name here and its table in item_pages. If it is only here, it counts as
// a room without pages; if it is only there, its icons are not painted and its buttons have no
// words.
const std::vector<std::string_view>& item_rooms() {
  // The order decides in which order icons are registered and captions collected. The names are
  // also the targets of the link buttons in the manual, so a renamed room has to change in both
  // places.
  static const std::vector<std::string_view> rooms = {
      "rm_Mines",     "rm_Walls",    "rm_Turrets", "rm_Explosives",
      "rm_Mechanics", "rm_Recruits", "rm_Others"};
  return rooms;
}

// Returns a reference to the room's own table, so callers can keep views of its texts without
// copying the pages. Do not call it while static objects in other source files are being built,
// because the tables may not be filled yet at that point.
const std::vector<ItemPage>& item_pages(std::string_view room) {
  // Holds pointers to the tables, not copies. Names are compared letter by letter and case counts,
  // so "rm_mines" would find nothing.
  static const std::map<std::string_view, const std::vector<ItemPage>*> by_room = {
      {"rm_Mines", &kMines},           {"rm_Walls", &kWalls},         {"rm_Turrets", &kTurrets},
      {"rm_Explosives", &kExplosives}, {"rm_Mechanics", &kMechanics}, {"rm_Recruits", &kRecruits},
      {"rm_Others", &kOthers}};
  // Must be static, as a reference to it is returned. It lets callers loop over an unknown room's
  // pages without a special case.
  static const std::vector<ItemPage> none;
  const auto it = by_room.find(room);
  // Both sides are const vectors of the same type that already exist, so the choice yields a
  // reference and makes no temporary copy.
  return it == by_room.end() ? none : *it->second;
}

// Lays a page out as lines from top to bottom: a blank line, the rows, one line below the rows,
// the paragraphs and a closing blank line. The guard bot gives 18 lines: 1 blank, 5 rows, 1 below
// them, 5 for [AI] with its heading, 1 gap, 4 for [NOTE] and 1 at the end. The title is not among
// them. The strings are copies, so the caller may change them freely.
std::vector<std::string> item_text(const ItemPage& page) {
  // Starts with one blank line, so even a page without rows gives a line.
  std::vector<std::string> out = {""};
  // emplace_back is needed here, since a string_view does not turn into a std::string by itself
  // and push_back would not compile.
  for (std::string_view row : page.rows) out.emplace_back(row);
  // This comes before the text below the rows, so a page without paragraphs loses that text and
  // the closing blank line too.
  if (page.paragraphs.empty()) return out;  // the rows alone
  // Adds exactly one line whether or not there is text for it. When it is empty, it serves as the
  // gap between the rows and the first paragraph.
  out.emplace_back(page.below_rows);
  for (size_t i = 0; i < page.paragraphs.size(); ++i) {
    // The test on i keeps the gap between paragraphs: the first one already has the line below the
    // rows above it.
    if (i > 0 && page.gap_between_paragraphs) out.emplace_back();
    const Paragraph& p = page.paragraphs[i];
    // Skipped entirely when empty, so that a paragraph without a heading does not begin with a
    // stray blank line.
    if (!p.heading.empty()) out.emplace_back(p.heading);
    // Empty lines are kept here, unlike empty headings, because a page uses them to space out its
    // steps.
    for (std::string_view line : p.lines) out.emplace_back(line);
  }
  out.emplace_back();
  return out;
}

}  // namespace frontend
