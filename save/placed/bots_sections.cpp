#include "save/placed/bots_sections.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "save/placed_sections.h"
#include "save/reader.h"
#include "save/sections.h"

namespace save {
namespace {

// What a key holds: the instance's place or motion, or one of its own fields.
enum class Role { kX, kY, kAngle, kDirection, kField };

struct Key {
  const char* name;
  Role role;
  const char* field = nullptr;  // kField: the game's name for it
};

struct KindKeys {
  const char* kind;
  const char* prefix;
  const char* marker;
  std::span<const Key> keys;  // file order, the marker excepted
};

constexpr std::array kSawFanKeys = {
    Key{"65566777777888888", Role::kX},
    Key{"7653334", Role::kY},
    Key{"74754455111", Role::kAngle},
    Key{"76590087222", Role::kDirection},
    Key{"21212444455", Role::kField, "placed"},
    Key{"21177888", Role::kField, "life"},
    Key{"6547474322324", Role::kField, "deductsaw"},
};
constexpr std::array kDroidBugKeys = {
    Key{"76566666664333", Role::kX},
    Key{"08905445", Role::kY},
    Key{"0987676565555", Role::kAngle},
    Key{"6888652222", Role::kDirection},
    Key{"0983232425555", Role::kField, "placed"},
    Key{"6544879769", Role::kField, "deductbug"},
};
constexpr std::array kTurretBotKeys = {
    Key{"05559297547480342", Role::kAngle},
    Key{"5333365009842", Role::kDirection},
    Key{"00006666333453", Role::kX},
    Key{"602121111054454543", Role::kY},
    Key{"1113OOOOOUUUUUIII", Role::kField, "ammo"},
    Key{"1113211125262", Role::kField, "deductTurrbug"},
    Key{"11132444554366363456", Role::kField, "placed"},
};
constexpr std::array kMedicBotKeys = {
    Key{"09298wq0342", Role::kAngle},
    Key{"56rwq5009842", Role::kDirection},
    Key{"000066664wq53", Role::kX},
    Key{"600gg54454543", Role::kY},
    Key{"143424233II", Role::kField, "ammo"},
    Key{"11333434322222", Role::kField, "deductMedbug"},
    Key{"111325543wq56", Role::kField, "placed"},
};
constexpr std::array kGuardBotKeys = {
    Key{"654hhdh642", Role::kAngle},
    Key{"5998752", Role::kDirection},
    Key{"00001ffgew43253", Role::kX},
    Key{"22342oooo3", Role::kY},
    Key{"14349990", Role::kField, "ammo"},
    Key{"11333677722", Role::kField, "deductGuardbug"},
    Key{"OOOOIIII22222", Role::kField, "Individual_ID"},
    Key{"109ppuuu808444", Role::kField, "placed"},
};

constexpr KindKeys kSawFan{"o_it_sawfan", "654545555555", "45344444456", kSawFanKeys};
constexpr KindKeys kDroidBug{"object_item_droidbug", "435334444444", "555432", kDroidBugKeys};
// The three bots share their prefix with the explosives, each with its keys.
constexpr KindKeys kTurretBot{"object_item_turretbug", "1006610", "090000000834", kTurretBotKeys};
constexpr KindKeys kMedicBot{"object_item_medicbug", "1006610", "09ttt00834", kMedicBotKeys};
constexpr KindKeys kGuardBot{"object_item_guardbug", "1006610", "009hh88034", kGuardBotKeys};

// A placed kind's marker: its place in the file's order of kinds, after the
// soldiers' 1.
double marker_of(std::string_view kind) {
  const auto sections = placed_sections();
  for (size_t i = 0; i < sections.size(); ++i) {
    if (sections[i].kind == kind) return static_cast<double>(i) + 2;
  }
  return 0;
}

double value_of(eng::Instance& in, const Key& k) {
  switch (k.role) {
    case Role::kX:
      return in.x;
    case Role::kY:
      return in.y;
    case Role::kAngle:
      return in.image_angle;
    case Role::kDirection:
      return in.direction();
    case Role::kField:
      return battle::field_or(in, k.field, 0);
  }
  return 0;
}

void write_kind(eng::World& w, eng::Ini& ini, const KindKeys& kind) {
  const eng::KindId id = eng::Kinds::find(kind.kind);
  if (id == eng::kNoKind) return;
  const auto& all = w.list(id);
  const double marker = marker_of(kind.kind);
  int index = 0;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const std::string s = section_name(kind.prefix, index++);
    ini.write_real(s, kind.marker, marker);
    for (const Key& k : kind.keys) ini.write_real(s, k.name, value_of(**it, k));
  }
}

const Key* key_of(const KindKeys& kind, Role role) {
  for (const Key& k : kind.keys) {
    if (k.role == role) return &k;
  }
  return nullptr;
}

void read_kind(Reader& r, const KindKeys& kind) {
  const eng::KindId id = eng::Kinds::find(kind.kind);
  if (id == eng::kNoKind) return;
  const Key* kx = key_of(kind, Role::kX);
  const Key* ky = key_of(kind, Role::kY);
  for (int index = 0; !r.failed(); ++index) {
    const std::string s = section_name(kind.prefix, index);
    if (!r.has(s, kind.marker)) return;
    const double x = r.place(s, kx->name), y = r.place(s, ky->name);
    if (r.failed()) return;
    eng::Instance* in = r.world().create(id, x, y);
    for (const Key& k : kind.keys) {
      switch (k.role) {
        case Role::kX:
        case Role::kY:
          break;
        case Role::kAngle:
          in->image_angle = r.place(s, k.name);
          break;
        case Role::kDirection:
          in->set_direction(r.place(s, k.name));
          break;
        case Role::kField:
          battle::set_field_named(*in, k.field, r.real(s, k.name));
          break;
      }
    }
  }
}

}  // namespace

void write_sawfans(eng::World& w, eng::Ini& ini) { write_kind(w, ini, kSawFan); }
void read_sawfans(Reader& r) { read_kind(r, kSawFan); }
void write_droidbugs(eng::World& w, eng::Ini& ini) { write_kind(w, ini, kDroidBug); }
void read_droidbugs(Reader& r) { read_kind(r, kDroidBug); }
void write_turretbots(eng::World& w, eng::Ini& ini) { write_kind(w, ini, kTurretBot); }
void read_turretbots(Reader& r) { read_kind(r, kTurretBot); }
void write_medicbots(eng::World& w, eng::Ini& ini) { write_kind(w, ini, kMedicBot); }
void read_medicbots(Reader& r) { read_kind(r, kMedicBot); }
void write_guardbots(eng::World& w, eng::Ini& ini) { write_kind(w, ini, kGuardBot); }
void read_guardbots(Reader& r) { read_kind(r, kGuardBot); }

}  // namespace save
