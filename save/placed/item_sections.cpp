/*
 * Saves and restores placed items from key tables, so one writer and one reader serve every kind
 * described by an ItemSections. Writing turns each table row into a number through value_of.
 * Reading looks up the position by its role, creates the instance there, then lets restore fill in
 * the remaining rows. A role added to Holds needs a case in both switches, or it is written as 0
 * and ignored on load.
 */
#include "save/placed/item_sections.h"

#include <string>

#include "battle/rules/named_kinds.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "engine/files/ini.h"
#include "save/reader.h"
#include "save/sections.h"

namespace save {
namespace {

double value_of(eng::Instance& in, const ItemKey& k, double marker) {
  switch (k.holds) {
    case Holds::kMarker:
      return marker;
    case Holds::kX:
      return in.x;
    case Holds::kY:
      return in.y;
    case Holds::kAngle:
      return in.image_angle;
    case Holds::kDirection:
      return in.direction();
    case Holds::kFrame:
      return in.image_index;
    case Holds::kDepth:
      return in.depth;
    case Holds::kXScale:
      return in.image_xscale;
    case Holds::kYScale:
      return in.image_yscale;
    case Holds::kField:
      return battle::field_or(in, k.field, 0);
  }
  return 0;
}

// The marker and position rows return at once because read_item_sections has already used them,
// the position as arguments to create.
void restore(Reader& r, const std::string& s, eng::Instance& in, const ItemKey& k) {
  switch (k.holds) {
    case Holds::kMarker:
    case Holds::kX:
    case Holds::kY:
      return;
    case Holds::kAngle:
      in.image_angle = r.place(s, k.key);
      return;
    case Holds::kDirection:
      in.set_direction(r.place(s, k.key));
      return;
    case Holds::kFrame:
      in.image_index = r.place(s, k.key);
      return;
    case Holds::kDepth:
      in.depth = static_cast<int>(r.place(s, k.key));
      return;
    case Holds::kXScale:
      in.image_xscale = r.place(s, k.key);
      return;
    case Holds::kYScale:
      in.image_yscale = r.place(s, k.key);
      return;
    case Holds::kField:
      battle::set_field_named(in, k.field, r.real(s, k.key));
      return;
  }
}

// The first row with the role wins, so a table should list the marker and each coordinate once.
const char* key_holding(const ItemSections& kind, Holds holds) {
  for (const ItemKey& k : kind.keys) {
    if (k.holds == holds) return k.key;
  }
  return "";
}

}  // namespace

void write_item_sections(eng::World& w, eng::Ini& ini, const ItemSections& kind) {
  const std::vector<eng::Instance*> all = battle::all_named(w, kind.kind);
  int index = 0;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    const std::string s = section_name(kind.prefix, index++);
    for (const ItemKey& k : kind.keys) ini.write_real(s, k.key, value_of(**it, k, kind.marker));
  }
}

void read_item_sections(Reader& r, const ItemSections& kind) {
  const eng::KindId k = eng::Kinds::find(kind.kind);
  // A kind name that is not registered leaves its sections unread, without failing the reader.
  if (k == eng::kNoKind) return;
  const char* marker = key_holding(kind, Holds::kMarker);
  for (int index = 0; !r.failed(); ++index) {
    const std::string s = section_name(kind.prefix, index);
    if (!r.has(s, marker)) {
      r.kind_ended(kind.prefix, marker, index);
      return;
    }
    const double x = r.place(s, key_holding(kind, Holds::kX));
    const double y = r.place(s, key_holding(kind, Holds::kY));
    // Checked before create, so a position that fails to read adds nothing to the world.
    if (r.failed()) return;
    eng::Instance* in = r.world().create(k, x, y);
    for (const ItemKey& key : kind.keys) restore(r, s, *in, key);
    if (r.failed()) return;
    if (kind.restored) kind.restored(*in);
  }
}

}  // namespace save
