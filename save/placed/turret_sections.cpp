/*
 * Saves and restores turrets in two families: rotating ones, whose body and head are separate
 * instances with one extra value each, and fixed ones, which keep a frame and three values. Each
 * family has one template to write and one to read, driven by a key struct per kind, and the
 * public functions only bind a kind to its keys. Writer and reader of a kind must use the same
 * struct. Six kinds share one section prefix, so a section may hold several turrets, told apart by
 * their keys alone.
 */
#include "save/placed/turret_sections.h"

#include <string>

#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/files/ini.h"
#include "items/turrets/fixed_turrets.h"
#include "items/turrets/rotating_turrets.h"
#include "items/turrets/turret_heads.h"
#include "save/reader.h"
#include "save/sections.h"

namespace save {
namespace {

// The keys of a body or a head: marker, place, facing, heading and its one
// value (`headmade`, or the rounds left).
struct PartKeys {
  const char* prefix;
  double marker;  // the kind's place in the file's order
  // The pointers are filled by position from string literals, so a table with two strings swapped
  // still compiles but files values under the wrong roles.
  const char *kMarker, *kX, *kY, *kAngle, *kDirection, *kValue;
};

// A fixed turret's keys.
struct FixedKeys {
  const char* prefix;
  double marker;
  // A fixed turret is a single instance, so it needs keys for the frame, `placed`, `installed` and
  // `rounds` where a part has just kValue.
  const char *kMarker, *kX, *kY, *kAngle, *kDirection, *kFrame, *kPlaced, *kInstalled, *kRounds;
};

// Prefix of the hoturhead and of the five fixed turrets. With two hoturheads and one miniturrent,
// the section of index 0 holds a head and the miniturrent, and that of index 1 only a head. The
// miniturrent's reader stops at 1 because its own marker key is absent there, although the section
// exists. Keys must therefore be unique across these six kinds, not just within one table.
constexpr const char* kShared = "999233233333333333333333";

// Markers alternate between body and head, from 21 for this body to 28 for the hoturhead. The
// readers test only that the marker is present and do not compare its number.
constexpr PartKeys kTurbody{"212141214", 21,        "654555",  "22214141",
                            "988888766", "8777777", "6533333", "45436677"};
constexpr PartKeys kTurhead{"33444445",      22,      "IIIIOOOIIIII",   "IIOOOO", "OOOOOIIOOOO",
                            "IOIOIOOOOOOOO", "OOOOI", "OOOIOOOOOIIIIII"};
constexpr PartKeys kSpturbody{"655555555", 23,         "54232222", "54353222223222221",
                              "989225865", "43441111", "0000065",  "21213654"};
constexpr PartKeys kSpturhead{"432452222222",      24,      "7878787876666", "102929384", "8532",
                              "09832432222222214", "89766", "53212116666666"};
constexpr PartKeys kArrturbody{"231341415533333", 25,          "112141513333",
                               "98943444444442",  "231155",    "65422221222",
                               "222231",          "0022234555"};
constexpr PartKeys kArrturhead{"7676334444666666", 26,          "444453",
                               "43242266444888",   "876666664", "215555666667",
                               "09855643333",      "6547433222"};
constexpr PartKeys kHoturbody{
    "3214333335",     27,           "8768674444",   "432428688999", "0980856577",
    "32131421222222", "0985665555", "7656856343333"};
// The one part that uses the shared prefix; its body has a prefix of its own. Body and head are
// thus saved in different sections, and nothing in these keys links the two.
constexpr PartKeys kHoturhead{kShared, 28,        "3337777777777", "7657555555555566666666",
                              "9876",  "6463344", "7653443222",    "53211866"};

// The fixed turrets continue the markers from 29 to 33.
constexpr FixedKeys kMini{kShared,         29,           "333777",        "76556666666",
                          "98ee76",        "6463666344", "7652223443222", "0PPPOO16576",
                          "5435344433333", "0001116576", "53211221866"};
constexpr FixedKeys kLazer{
    kShared,    30,          "3332217777",   "709066666",     "43432223",
    "4343453",  "766646422", "455555555453", "5532342235454", "55323oooo42235454",
    "656565655"};
constexpr FixedKeys kFire{
    kShared,        31,           "1414177",    "7141416666666", "414176",      "64641414",
    "761411143222", "764444OOOO", "5344141886", "530000IIII886", "532333414166"};
// The poison and the smart turret keep their frame under one key; the smart
// turret, written after, wins where both have an instance of one index.
constexpr FixedKeys kPoision{kShared,       32,          "3212177",       "765751226",
                             "9871126",     "646300344", "7653343443222", "5328764PPPP5886",
                             "53287645886", "LLLL5886",  "11324866"};
constexpr FixedKeys kSmart{kShared,   33,      "399977",          "7699666666", "9996",
                           "649944",  "79922", "5328764PPPP5886", "53996",      "III000FFFGGGG2222",
                           "53877299"};

// The one value each part keeps besides its place and facing.
double& body_value(eng::Instance& in) { return static_cast<items::TurretBody&>(in).headmade; }
// Returning a reference lets one accessor serve both directions: write_parts reads through it and
// read_parts assigns through it. The cast is unchecked, so this may be paired only with head kinds
// and body_value only with body kinds.
double& head_value(eng::Instance& in) { return static_cast<items::TurretHead&>(in).ammo; }

// Handles its parts as plain eng::Instance, since place and facing are common to them and the one
// differing value comes from the accessor passed in.
template <class Kind>
void write_parts(eng::World& w, eng::Ini& ini, const PartKeys& k,
                 double& (*value)(eng::Instance&)) {
  const auto& all = w.list(eng::kind_id<Kind>());
  int index = 0;
  // Walking backwards gives the last part in the list index 0. The reader creates index 0 first,
  // so the parts are created again in the reverse of the list's order.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    eng::Instance& in = **it;
    const std::string s = section_name(k.prefix, index++);
    ini.write_real(s, k.kMarker, k.marker);
    ini.write_real(s, k.kX, in.x);
    ini.write_real(s, k.kY, in.y);
    ini.write_real(s, k.kAngle, in.image_angle);
    ini.write_real(s, k.kDirection, in.direction());
    ini.write_real(s, k.kValue, value(in));
  }
}

// Each new part's creation runs first: a head takes its start amount and
// brings back its kind's control; the stored values then replace those.
template <class Kind>
void read_parts(Reader& r, const PartKeys& k, double& (*value)(eng::Instance&)) {
  for (int index = 0; !r.failed(); ++index) {
    const std::string s = section_name(k.prefix, index);
    // Tests the marker key and not the section, which may exist because of another kind with the
    // same prefix. Indices must have no gaps, as the first missing marker ends the kind.
    if (!r.has(s, k.kMarker)) {
      r.kind_ended(k.prefix, k.kMarker, index);
      return;
    }
    const double x = r.place(s, k.kX), y = r.place(s, k.kY);
    // Stops before create, so a part whose position fails to read is never added.
    if (r.failed()) return;
    eng::Instance* in = r.world().create<Kind>(x, y);
    in->image_angle = r.place(s, k.kAngle);
    in->set_direction(r.place(s, k.kDirection));
    // Comes after create, because a value set by the creation code would otherwise replace the
    // stored one. A failure while reading the facing or this value ends the loop at its next test,
    // with the part already in the world.
    value(*in) = r.real(s, k.kValue);
  }
}

// Needs the concrete type, unlike write_parts, because `placed`, `installed` and `rounds` are
// accessed directly as members of Kind.
template <class Kind>
void write_fixed(eng::World& w, eng::Ini& ini, const FixedKeys& k) {
  const auto all = w.all<Kind>();
  int index = 0;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Kind& t = **it;
    const std::string s = section_name(k.prefix, index++);
    ini.write_real(s, k.kMarker, k.marker);
    ini.write_real(s, k.kX, t.x);
    ini.write_real(s, k.kY, t.y);
    ini.write_real(s, k.kAngle, t.image_angle);
    ini.write_real(s, k.kDirection, t.direction());
    ini.write_real(s, k.kFrame, t.image_index);
    ini.write_real(s, k.kPlaced, t.placed);
    ini.write_real(s, k.kInstalled, t.installed);
    ini.write_real(s, k.kRounds, t.rounds);
  }
}

// A turret saved empty comes back empty, as it was.
template <class Kind>
void read_fixed(Reader& r, const FixedKeys& k) {
  for (int index = 0; !r.failed(); ++index) {
    const std::string s = section_name(k.prefix, index);
    // For the fixed turrets this test is essential, as all five share their sections with each
    // other and with the hoturhead.
    if (!r.has(s, k.kMarker)) {
      r.kind_ended(k.prefix, k.kMarker, index);
      return;
    }
    const double x = r.place(s, k.kX), y = r.place(s, k.kY);
    if (r.failed()) return;
    Kind* t = r.world().create<Kind>(x, y);
    t->image_angle = r.place(s, k.kAngle);
    t->set_direction(r.place(s, k.kDirection));
    t->image_index = r.place(s, k.kFrame);
    // These three replace what creation has set, so they have to be assigned after it.
    t->placed = r.real(s, k.kPlaced);
    t->installed = r.real(s, k.kInstalled);
    t->rounds = r.real(s, k.kRounds);
  }
}

}  // namespace

using namespace items;

// In this pair and the seven after it, kind, key struct and accessor belong together: bodies go
// with body_value and heads with head_value. A mismatch would still compile, because the accessors
// have the same signature, but would cast to the wrong class.
void write_turbody(eng::World& w, eng::Ini& ini) {
  write_parts<o_item_turbody>(w, ini, kTurbody, body_value);
}
void read_turbody(Reader& r) { read_parts<o_item_turbody>(r, kTurbody, body_value); }
void write_turhead(eng::World& w, eng::Ini& ini) {
  write_parts<o_item_turhead>(w, ini, kTurhead, head_value);
}
void read_turhead(Reader& r) { read_parts<o_item_turhead>(r, kTurhead, head_value); }
void write_spturbody(eng::World& w, eng::Ini& ini) {
  write_parts<o_item_spturbody>(w, ini, kSpturbody, body_value);
}
void read_spturbody(Reader& r) { read_parts<o_item_spturbody>(r, kSpturbody, body_value); }
void write_spturhead(eng::World& w, eng::Ini& ini) {
  write_parts<o_item_spturhead>(w, ini, kSpturhead, head_value);
}
void read_spturhead(Reader& r) { read_parts<o_item_spturhead>(r, kSpturhead, head_value); }
void write_arrturbody(eng::World& w, eng::Ini& ini) {
  write_parts<o_item_arrturbody>(w, ini, kArrturbody, body_value);
}
void read_arrturbody(Reader& r) { read_parts<o_item_arrturbody>(r, kArrturbody, body_value); }
void write_arrturhead(eng::World& w, eng::Ini& ini) {
  write_parts<o_item_arrturhead>(w, ini, kArrturhead, head_value);
}
void read_arrturhead(Reader& r) { read_parts<o_item_arrturhead>(r, kArrturhead, head_value); }
void write_hoturbody(eng::World& w, eng::Ini& ini) {
  write_parts<o_item_hoturbody>(w, ini, kHoturbody, body_value);
}
void read_hoturbody(Reader& r) { read_parts<o_item_hoturbody>(r, kHoturbody, body_value); }
void write_hoturhead(eng::World& w, eng::Ini& ini) {
  write_parts<o_item_hoturhead>(w, ini, kHoturhead, head_value);
}
void read_hoturhead(Reader& r) { read_parts<o_item_hoturhead>(r, kHoturhead, head_value); }

// The fixed kinds take no accessor, so the kind and its key struct are all that must agree between
// writer and reader.
void write_miniturrent(eng::World& w, eng::Ini& ini) {
  write_fixed<object_item_miniturrent>(w, ini, kMini);
}
void read_miniturrent(Reader& r) { read_fixed<object_item_miniturrent>(r, kMini); }
void write_lazerturrent(eng::World& w, eng::Ini& ini) {
  write_fixed<object_item_lazerturrent>(w, ini, kLazer);
}
void read_lazerturrent(Reader& r) { read_fixed<object_item_lazerturrent>(r, kLazer); }
void write_fireturrent(eng::World& w, eng::Ini& ini) {
  write_fixed<object_item_fireturrent>(w, ini, kFire);
}
void read_fireturrent(Reader& r) { read_fixed<object_item_fireturrent>(r, kFire); }
void write_poisionturrent(eng::World& w, eng::Ini& ini) {
  write_fixed<object_item_poisionturrent>(w, ini, kPoision);
}
void read_poisionturrent(Reader& r) { read_fixed<object_item_poisionturrent>(r, kPoision); }
void write_smartturrent(eng::World& w, eng::Ini& ini) {
  write_fixed<object_item_smartturrent>(w, ini, kSmart);
}
void read_smartturrent(Reader& r) { read_fixed<object_item_smartturrent>(r, kSmart); }

}  // namespace save
