// The save sections of the eleven explosive kinds. Each kind writes its
// instances last first under its prefix, one section per index; ten of them
// share one prefix with the bots, each with keys of its own. Timers, the
// sticky bomb's rider, a timer C4's start and whatever the explosives make
// (buttons, panel, circle, flash, balls, burnt wires) are not kept: a
// restored charge waits to be set off again.

#include "save/placed/explosives_sections.h"

#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/files/ini.h"
#include "save/reader.h"
#include "save/sections.h"

namespace save {
namespace {

// One key of a kind's section: what it holds and its name in the file.
// "marker", "x", "y", "angle", "direction" and "frame" are the instance's
// own; any other field is the named field of the kind.
struct Key {
  std::string_view field;
  const char* key;
};

struct KindSections {
  const char* kind;
  const char* prefix;
  double marker;  // the kind's place in the file's order of kinds
  std::vector<Key> keys;
};

const KindSections kgas = {"object_it_gas",
                           "34243222",
                           34,
                           {
                               {"marker", "43225555555"},
                               {"x", "523523333"},
                               {"y", "66654"},
                               {"angle", "3222222333"},
                               {"direction", "65445548888"},
                               {"frame", "65463334444"},
                               {"placed", "5444343543666666"},
                               {"life", "7656666668888"},
                               {"deductgas", "989888889"},
                           }};
const KindSections kC4 = {"object_it_C4",
                          "1006610",
                          35,
                          {
                              {"marker", "654632"},
                              {"angle", "43765"},
                              {"direction", "542222"},
                              {"x", "612124"},
                              {"y", "6098"},
                              {"placed", "6564363"},
                              {"deductC4", "6564OOOOOIII363"},
                              {"C4_number", "656476776III363"},
                          }};
const KindSections kTimerC4 = {"object_it_TimerC4",
                               "1006610",
                               36,
                               {
                                   {"marker", "654rwrw632"},
                                   {"angle", "437ewqeq65"},
                                   {"direction", "542ttete222"},
                                   {"x", "61wwww2124"},
                                   {"y", "609qwqeq8"},
                                   {"placed", "656rwrwq4363"},
                                   {"deductTimerC4", "656rwrIIIILLLwq4363"},
                                   {"TimerAmount", "656rwrIIOOOIILLLwq4363"},
                               }};
const KindSections kDominoC4 = {"object_it_DominoC4",
                                "1006610",
                                37,
                                {
                                    {"marker", "65400ttt632"},
                                    {"angle", "4376jj005"},
                                    {"direction", "5jj0042222"},
                                    {"x", "60012jj124"},
                                    {"y", "609lll800"},
                                    {"placed", "656430fdsf063"},
                                    {"Number", "656430fdffffffsf063"},
                                    {"deductDominoC4", "000936555535353"},
                                }};
const KindSections kExpShooter = {"object_it_ExpShooter",
                                  "1006610",
                                  38,
                                  {
                                      {"marker", "6565652"},
                                      {"angle", "4000987"},
                                      {"direction", "54398792"},
                                      {"frame", "543OOOOIIII98792"},
                                      {"x", "6333453"},
                                      {"y", "6064344"},
                                      {"placed", "65777743"},
                                      {"deductExpShooter", "657I777IIIIIoooooOO43"},
                                      {"life", "65OOOOOIIIDDD0093"},
                                  }};
const KindSections kStickBomb = {"object_it_StickBomb",
                                 "1006610",
                                 39,
                                 {
                                     {"marker", "65486585632"},
                                     {"angle", "43342765"},
                                     {"direction", "54222342142"},
                                     {"x", "61335322124"},
                                     {"y", "60933438"},
                                     {"placed", "65643321463"},
                                     {"deductStickbomb", "6545433363"},
                                 }};
const KindSections kFireRocket = {"object_it_FireRocket",
                                  "1006610",
                                  40,
                                  {
                                      {"marker", "004242"},
                                      {"angle", "08856"},
                                      {"direction", "540000543"},
                                      {"x", "600087658"},
                                      {"y", "6000452352"},
                                      {"placed", "63535353"},
                                      {"deductFireRocket", "09099353"},
                                  }};
const KindSections kDemoStick = {"object_it_DemoStick",
                                 "1006610",
                                 41,
                                 {
                                     {"marker", "6876"},
                                     {"angle", "43654"},
                                     {"direction", "573737"},
                                     {"x", "612865"},
                                     {"y", "6000076"},
                                     {"placed", "633332"},
                                     {"deductDemoStick", "64320077"},
                                 }};
const KindSections kDemoDetonator = {"object_it_DemoDetonator",
                                     "1006610",
                                     42,
                                     {
                                         {"marker", "09808"},
                                         {"angle", "43764344"},
                                         {"direction", "11222323"},
                                         {"x", "00754"},
                                         {"y", "60747333"},
                                         {"placed", "000765765"},
                                         {"deductDemoDetonator", "IIKKLLG905"},
                                         {"life", "IIII000905"},
                                         {"frame", "II9900905"},
                                     }};
const KindSections kDemoWire = {"object_it_DemoWire",
                                "1006610",
                                43,
                                {
                                    {"marker", "8707"},
                                    {"angle", "453252"},
                                    {"direction", "00078797"},
                                    {"x", "622322"},
                                    {"y", "698887"},
                                    {"placed", "60012333"},
                                    {"deductDemoWire", "6OOOOpp333"},
                                    {"frame", "60012IIII99333"},
                                }};
const KindSections kGunPowder = {"object_it_GunPowder",
                                 "1006610",
                                 44,
                                 {
                                     {"marker", "0900834"},
                                     {"angle", "092980342"},
                                     {"direction", "565009842"},
                                     {"x", "00006666453"},
                                     {"y", "60054454543"},
                                     {"placed", "11132554356"},
                                     {"deductGunPowder", "11995905MMS6"},
                                 }};

double value_of(eng::Instance& in, std::string_view field) {
  if (field == "x") return in.x;
  if (field == "y") return in.y;
  if (field == "angle") return in.image_angle;
  if (field == "direction") return in.direction();
  if (field == "frame") return in.image_index;
  return battle::field_or(in, field, 0);
}

bool is_place(std::string_view field) {
  return field == "x" || field == "y" || field == "angle" || field == "direction" ||
         field == "frame";
}

void write_kind(const KindSections& k, eng::World& w, eng::Ini& ini) {
  const eng::KindId kind = eng::Kinds::find(k.kind);
  if (kind == eng::kNoKind) return;
  const std::vector<eng::Instance*> all = w.list(kind);
  int index = 0;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const std::string s = section_name(k.prefix, index++);
    for (const Key& key : k.keys) {
      ini.write_real(s, key.key, key.field == "marker" ? k.marker : value_of(**it, key.field));
    }
  }
}

const char* key_of(const KindSections& k, std::string_view field) {
  for (const Key& key : k.keys) {
    if (key.field == field) return key.key;
  }
  return nullptr;
}

void read_kind(const KindSections& k, Reader& r) {
  const eng::KindId kind = eng::Kinds::find(k.kind);
  if (kind == eng::kNoKind) return;
  for (int index = 0; !r.failed(); ++index) {
    const std::string s = section_name(k.prefix, index);
    if (!r.has(s, key_of(k, "marker"))) return;
    const double x = r.place(s, key_of(k, "x")), y = r.place(s, key_of(k, "y"));
    if (r.failed()) return;
    // Its creation runs first: a remote C4 brings the C4 button back.
    eng::Instance* in = r.world().create(kind, x, y);
    for (const Key& key : k.keys) {
      if (key.field == "marker" || key.field == "x" || key.field == "y") continue;
      const double v = is_place(key.field) ? r.place(s, key.key) : r.real(s, key.key);
      if (key.field == "angle") {
        in->image_angle = v;
      } else if (key.field == "direction") {
        in->set_direction(v);
      } else if (key.field == "frame") {
        in->image_index = v;
      } else {
        battle::set_field_named(*in, key.field, v);
      }
    }
    if (r.failed()) return;
  }
}

}  // namespace

void write_gas(eng::World& w, eng::Ini& ini) { write_kind(kgas, w, ini); }
void read_gas(Reader& r) { read_kind(kgas, r); }
void write_c4(eng::World& w, eng::Ini& ini) { write_kind(kC4, w, ini); }
void read_c4(Reader& r) { read_kind(kC4, r); }
void write_timer_c4(eng::World& w, eng::Ini& ini) { write_kind(kTimerC4, w, ini); }
void read_timer_c4(Reader& r) { read_kind(kTimerC4, r); }
void write_domino_c4(eng::World& w, eng::Ini& ini) { write_kind(kDominoC4, w, ini); }

void read_domino_c4(Reader& r) {
  read_kind(kDominoC4, r);
  // The trigger button comes back on the domino numbered 1, chain not started.
  eng::World& w = r.world();
  if (r.failed() || battle::exists_named(w, "o_Domino_C4_Button")) return;
  const eng::KindId button = eng::Kinds::find("o_Domino_C4_Button");
  for (eng::Instance* d : battle::all_named(w, "object_it_DominoC4")) {
    if (button != eng::kNoKind && battle::field_or(*d, "Number", 0) == 1) {
      w.create(button, d->x, d->y);
      return;
    }
  }
}

void write_exp_shooter(eng::World& w, eng::Ini& ini) { write_kind(kExpShooter, w, ini); }
void read_exp_shooter(Reader& r) { read_kind(kExpShooter, r); }
void write_stick_bomb(eng::World& w, eng::Ini& ini) { write_kind(kStickBomb, w, ini); }
void read_stick_bomb(Reader& r) { read_kind(kStickBomb, r); }
void write_fire_rocket(eng::World& w, eng::Ini& ini) { write_kind(kFireRocket, w, ini); }
void read_fire_rocket(Reader& r) { read_kind(kFireRocket, r); }
void write_demo_stick(eng::World& w, eng::Ini& ini) { write_kind(kDemoStick, w, ini); }
void read_demo_stick(Reader& r) { read_kind(kDemoStick, r); }
void write_demo_detonator(eng::World& w, eng::Ini& ini) { write_kind(kDemoDetonator, w, ini); }
void read_demo_detonator(Reader& r) { read_kind(kDemoDetonator, r); }
void write_demo_wire(eng::World& w, eng::Ini& ini) { write_kind(kDemoWire, w, ini); }
void read_demo_wire(Reader& r) { read_kind(kDemoWire, r); }
void write_gun_powder(eng::World& w, eng::Ini& ini) { write_kind(kGunPowder, w, ini); }
void read_gun_powder(Reader& r) { read_kind(kGunPowder, r); }

}  // namespace save
