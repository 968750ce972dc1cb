// The save sections of the eleven explosive kinds. Each kind writes its
// instances last first under its prefix, one section per index; ten of them
// share one prefix with the bots, each with keys of its own. Timers, the
// sticky bomb's rider, a timer C4's start and whatever the explosives make
// (buttons, panel, circle, flash, balls, burnt wires) are not kept: a
// restored charge waits to be set off again.

#include "save/placed/explosives_sections.h"

#include <array>

#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "save/placed/item_sections.h"
#include "save/reader.h"

namespace save {
namespace {

// The order of rows is the order of keys in the file. Here the position comes before the angle;
// the other explosives put the angle and direction first.
constexpr std::array kGasKeys = {
    ItemKey{"43225555555", Holds::kMarker},
    ItemKey{"523523333", Holds::kX},
    ItemKey{"66654", Holds::kY},
    ItemKey{"3222222333", Holds::kAngle},
    ItemKey{"65445548888", Holds::kDirection},
    ItemKey{"65463334444", Holds::kFrame},
    ItemKey{"5444343543666666", Holds::kField, "placed"},
    ItemKey{"7656666668888", Holds::kField, "life"},
    ItemKey{"989888889", Holds::kField, "deductgas"},
};
// The only explosive with a prefix of its own, so its sections never mix with those of the other
// ten. Its marker, 34, opens the explosives' run, which ends at 44.
constexpr ItemSections kGas{"object_it_gas", "34243222", 34, kGasKeys};
constexpr std::array kC4Keys = {
    ItemKey{"654632", Holds::kMarker},
    ItemKey{"43765", Holds::kAngle},
    ItemKey{"542222", Holds::kDirection},
    ItemKey{"612124", Holds::kX},
    ItemKey{"6098", Holds::kY},
    ItemKey{"6564363", Holds::kField, "placed"},
    ItemKey{"6564OOOOOIII363", Holds::kField, "deductC4"},
    ItemKey{"656476776III363", Holds::kField, "C4_number"},
};
// From here on the kinds share one prefix, and a C4 and a domino with the same index write into
// the same section. They stay apart only because no key is used twice, so a new key has to differ
// from those of every kind under this prefix, the bots' included.
constexpr ItemSections kC4{"object_it_C4", "1006610", 35, kC4Keys};
// TimerAmount keeps the time that was set, not how much of it has run, so a charge saved while
// counting comes back with its full time and not started.
constexpr std::array kTimerC4Keys = {
    ItemKey{"654rwrw632", Holds::kMarker},
    ItemKey{"437ewqeq65", Holds::kAngle},
    ItemKey{"542ttete222", Holds::kDirection},
    ItemKey{"61wwww2124", Holds::kX},
    ItemKey{"609qwqeq8", Holds::kY},
    ItemKey{"656rwrwq4363", Holds::kField, "placed"},
    ItemKey{"656rwrIIIILLLwq4363", Holds::kField, "deductTimerC4"},
    ItemKey{"656rwrIIOOOIILLLwq4363", Holds::kField, "TimerAmount"},
};
constexpr ItemSections kTimerC4{"object_it_TimerC4", "1006610", 36, kTimerC4Keys};
// Number has to be kept: read_domino_c4 looks for the domino numbered 1 to know where the trigger
// button goes.
constexpr std::array kDominoC4Keys = {
    ItemKey{"65400ttt632", Holds::kMarker},
    ItemKey{"4376jj005", Holds::kAngle},
    ItemKey{"5jj0042222", Holds::kDirection},
    ItemKey{"60012jj124", Holds::kX},
    ItemKey{"609lll800", Holds::kY},
    ItemKey{"656430fdsf063", Holds::kField, "placed"},
    ItemKey{"656430fdffffffsf063", Holds::kField, "Number"},
    ItemKey{"000936555535353", Holds::kField, "deductDominoC4"},
};
constexpr ItemSections kDominoC4{"object_it_DominoC4", "1006610", 37, kDominoC4Keys};
// Keeps the frame shown as well as life, so a restored shooter looks as it did when saved. Gas and
// the detonator are the other two kinds here that keep both.
constexpr std::array kExpShooterKeys = {
    ItemKey{"6565652", Holds::kMarker},
    ItemKey{"4000987", Holds::kAngle},
    ItemKey{"54398792", Holds::kDirection},
    ItemKey{"543OOOOIIII98792", Holds::kFrame},
    ItemKey{"6333453", Holds::kX},
    ItemKey{"6064344", Holds::kY},
    ItemKey{"65777743", Holds::kField, "placed"},
    ItemKey{"657I777IIIIIoooooOO43", Holds::kField, "deductExpShooter"},
    ItemKey{"65OOOOOIIIDDD0093", Holds::kField, "life"},
};
constexpr ItemSections kExpShooter{"object_it_ExpShooter", "1006610", 38, kExpShooterKeys};
// The shortest layout, seven keys: marker, facing, position and two fields. The zombie a bomb
// clings to is not among them, so a restored bomb lies at its saved spot with no rider.
constexpr std::array kStickBombKeys = {
    ItemKey{"65486585632", Holds::kMarker},
    ItemKey{"43342765", Holds::kAngle},
    ItemKey{"54222342142", Holds::kDirection},
    ItemKey{"61335322124", Holds::kX},
    ItemKey{"60933438", Holds::kY},
    ItemKey{"65643321463", Holds::kField, "placed"},
    ItemKey{"6545433363", Holds::kField, "deductStickbomb"},
};
constexpr ItemSections kStickBomb{"object_it_StickBomb", "1006610", 39, kStickBombKeys};
constexpr std::array kFireRocketKeys = {
    ItemKey{"004242", Holds::kMarker},
    ItemKey{"08856", Holds::kAngle},
    ItemKey{"540000543", Holds::kDirection},
    ItemKey{"600087658", Holds::kX},
    ItemKey{"6000452352", Holds::kY},
    ItemKey{"63535353", Holds::kField, "placed"},
    ItemKey{"09099353", Holds::kField, "deductFireRocket"},
};
// Same seven roles as the sticky bomb, but every key is spelled differently, because both kinds
// write under the same prefix.
constexpr ItemSections kFireRocket{"object_it_FireRocket", "1006610", 40, kFireRocketKeys};
constexpr std::array kDemoStickKeys = {
    ItemKey{"6876", Holds::kMarker},
    ItemKey{"43654", Holds::kAngle},
    ItemKey{"573737", Holds::kDirection},
    ItemKey{"612865", Holds::kX},
    ItemKey{"6000076", Holds::kY},
    ItemKey{"633332", Holds::kField, "placed"},
    ItemKey{"64320077", Holds::kField, "deductDemoStick"},
};
constexpr ItemSections kDemoStick{"object_it_DemoStick", "1006610", 41, kDemoStickKeys};
// The frame comes last here, while gas and the shooter have it in the middle; a row's place only
// sets the order in the file, and its Holds value says what the key means.
constexpr std::array kDemoDetonatorKeys = {
    ItemKey{"09808", Holds::kMarker},
    ItemKey{"43764344", Holds::kAngle},
    ItemKey{"11222323", Holds::kDirection},
    ItemKey{"00754", Holds::kX},
    ItemKey{"60747333", Holds::kY},
    ItemKey{"000765765", Holds::kField, "placed"},
    ItemKey{"IIKKLLG905", Holds::kField, "deductDemoDetonator"},
    ItemKey{"IIII000905", Holds::kField, "life"},
    ItemKey{"II9900905", Holds::kFrame},
};
constexpr ItemSections kDemoDetonator{"object_it_DemoDetonator", "1006610", 42, kDemoDetonatorKeys};
// Keeps a frame but no life, the only kind here to do so.
constexpr std::array kDemoWireKeys = {
    ItemKey{"8707", Holds::kMarker},
    ItemKey{"453252", Holds::kAngle},
    ItemKey{"00078797", Holds::kDirection},
    ItemKey{"622322", Holds::kX},
    ItemKey{"698887", Holds::kY},
    ItemKey{"60012333", Holds::kField, "placed"},
    ItemKey{"6OOOOpp333", Holds::kField, "deductDemoWire"},
    ItemKey{"60012IIII99333", Holds::kFrame},
};
constexpr ItemSections kDemoWire{"object_it_DemoWire", "1006610", 43, kDemoWireKeys};
constexpr std::array kGunPowderKeys = {
    ItemKey{"0900834", Holds::kMarker},
    ItemKey{"092980342", Holds::kAngle},
    ItemKey{"565009842", Holds::kDirection},
    ItemKey{"00006666453", Holds::kX},
    ItemKey{"60054454543", Holds::kY},
    ItemKey{"11132554356", Holds::kField, "placed"},
    ItemKey{"11995905MMS6", Holds::kField, "deductGunPowder"},
};
// Marker 44 is the last of the explosives; the saw fan goes on with 45, so a new kind cannot
// simply take the next number.
constexpr ItemSections kGunPowder{"object_it_GunPowder", "1006610", 44, kGunPowderKeys};

}  // namespace

// Each pair below hands one table to the shared routines, once to write and once to read. A change
// to a kind's layout therefore belongs in its table, not in these functions.
void write_gas(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kGas); }
void read_gas(Reader& r) { read_item_sections(r, kGas); }
void write_c4(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kC4); }
void read_c4(Reader& r) { read_item_sections(r, kC4); }
void write_timer_c4(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kTimerC4); }
void read_timer_c4(Reader& r) { read_item_sections(r, kTimerC4); }
void write_domino_c4(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kDominoC4); }

void read_domino_c4(Reader& r) {
  // The dominoes have to be back first, since the button is placed by searching among them.
  read_item_sections(r, kDominoC4);
  // The trigger button comes back on the domino numbered 1, chain not started.
  eng::World& w = r.world();
  // After a failed read nothing more is made, and a button that already exists is not doubled.
  if (r.failed() || battle::exists_named(w, "o_Domino_C4_Button")) return;
  // If no such kind is registered, the loop below finds nothing to do and the dominoes stay
  // without a button.
  const eng::KindId button = eng::Kinds::find("o_Domino_C4_Button");
  for (eng::Instance* d : battle::all_named(w, "object_it_DominoC4")) {
    // A domino without a Number counts as 0 and is passed over. Dominoes are saved last first, so
    // the search goes by number and not by place in the list: with 3, 2, 1 the button lands on the
    // third.
    if (button != eng::kNoKind && battle::field_or(*d, "Number", 0) == 1) {
      w.create(button, d->x, d->y);
      // Stopping at the first match keeps it to one button even if two dominoes carry the number
      // 1.
      return;
    }
  }
}

void write_exp_shooter(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kExpShooter); }
void read_exp_shooter(Reader& r) { read_item_sections(r, kExpShooter); }
void write_stick_bomb(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kStickBomb); }
void read_stick_bomb(Reader& r) { read_item_sections(r, kStickBomb); }
void write_fire_rocket(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kFireRocket); }
void read_fire_rocket(Reader& r) { read_item_sections(r, kFireRocket); }
void write_demo_stick(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kDemoStick); }
void read_demo_stick(Reader& r) { read_item_sections(r, kDemoStick); }
// A detonator comes back with its frame and life, but whatever it had set going does not, and the
// same holds for the wires below: burnt ones are not saved.
void write_demo_detonator(eng::World& w, eng::Ini& ini) {
  write_item_sections(w, ini, kDemoDetonator);
}
void read_demo_detonator(Reader& r) { read_item_sections(r, kDemoDetonator); }
void write_demo_wire(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kDemoWire); }
void read_demo_wire(Reader& r) { read_item_sections(r, kDemoWire); }
void write_gun_powder(eng::World& w, eng::Ini& ini) { write_item_sections(w, ini, kGunPowder); }
void read_gun_powder(Reader& r) { read_item_sections(r, kGunPowder); }

}  // namespace save
