/*
 * Describes 26 kinds of ground items as data: a key table for each, and kSections, which joins
 * that table to a kind name, a section prefix and a marker number. The templates in the header
 * pick a row by GroundItem and pass it to the shared item writer and reader. The door leaf alone
 * adds code, a hook that sets the state of its door, so doors have to be read before leaves. Keys
 * and prefixes form the file format: changing one cuts off the values already saved under it.
 */
#include "save/placed/mines_sections.h"

#include <array>

#include "items/gates/gates.h"

namespace save {
namespace {

// Keys in file order, the marker first. A mine keeps no frame: its
// animation starts afresh; a door keeps no state: it is worked out from its
// leaf, which comes after it.
constexpr std::array k_object_item_mine = {
    ItemKey{"888393932", Holds::kMarker},
    ItemKey{"4333339", Holds::kAngle},
    ItemKey{"5444445", Holds::kDirection},
    ItemKey{"65654443222222", Holds::kX},
    ItemKey{"653323222222", Holds::kY},
    ItemKey{"65434222", Holds::kField, "placed"},
    ItemKey{"6500038372", Holds::kField, "deductmine"},
};
// Facing comes before position here, as in the mine's table. Row order decides only the order of
// writing and of filling in: the reader fetches x and y by their roles before it creates the
// instance, wherever those rows stand.
constexpr std::array k_object_item_minimine = {
    ItemKey{"111212156", Holds::kMarker},
    ItemKey{"53532wgwwww", Holds::kAngle},
    ItemKey{"54353ttte", Holds::kDirection},
    ItemKey{"3377676999", Holds::kX},
    ItemKey{"656778", Holds::kY},
    ItemKey{"98986666655", Holds::kField, "placed"},
    ItemKey{"98IIII999255", Holds::kField, "deductminimine"},
};
// The last two rows reach game variables by name, so the strings must match the variables exactly.
// On writing, 0 is the fallback handed to field_or for such a row.
constexpr std::array k_object_item_tripwire = {
    ItemKey{"5454509999995", Holds::kMarker},
    ItemKey{"5454yyysss", Holds::kX},
    ItemKey{"hghgjklu", Holds::kY},
    ItemKey{"545330000", Holds::kAngle},
    ItemKey{"8086666", Holds::kDirection},
    ItemKey{"etrrrr", Holds::kField, "placed"},
    ItemKey{"etrr000005453rr", Holds::kField, "deducttripwire"},
};
// The same seven roles in the same order as the tripwire. Keys are text, not numbers: the one for
// direction starts with a letter.
constexpr std::array k_object_item_claymore = {
    ItemKey{"45353667777", Holds::kMarker},
    ItemKey{"4532221", Holds::kX},
    ItemKey{"64386543333", Holds::kY},
    ItemKey{"5438888", Holds::kAngle},
    ItemKey{"f4323333365", Holds::kDirection},
    ItemKey{"5646667332222", Holds::kField, "placed"},
    ItemKey{"5I8457473", Holds::kField, "deductclaymore"},
};
// The leading zero in the key for y is part of the key and has to stay, since without it the
// string is a different key.
constexpr std::array k_object_item_mininuke = {
    ItemKey{"432111114444", Holds::kMarker},
    ItemKey{"9769632", Holds::kX},
    ItemKey{"08080800007", Holds::kY},
    ItemKey{"4326", Holds::kAngle},
    ItemKey{"997004", Holds::kDirection},
    ItemKey{"2278899", Holds::kField, "placed"},
    ItemKey{"22990909999", Holds::kField, "deductmininuke"},
};
// Many of these keys resemble the mininuke's, but none is equal to its counterpart, and the two
// kinds also have different section prefixes. Copying a row between the tables needs a new key as
// well as a new field name.
constexpr std::array k_object_item_freezemine = {
    ItemKey{"432154545411114444", Holds::kMarker},
    ItemKey{"9765454549632", Holds::kX},
    ItemKey{"08545454080800007", Holds::kY},
    ItemKey{"434545426", Holds::kAngle},
    ItemKey{"9975454004", Holds::kDirection},
    ItemKey{"227885454599", Holds::kField, "placed"},
    ItemKey{"227800000opop9", Holds::kField, "deductfreezemine"},
};
// The spelling `poisionmine` is used for lookups, both in the kind name and in the deduct
// variable. If the kind name in kSections no longer matched a registered kind, read_item_sections
// would return before creating anything.
constexpr std::array k_object_item_poisionmine = {
    ItemKey{"4341534521114444", Holds::kMarker},
    ItemKey{"97653232", Holds::kX},
    ItemKey{"083335325400007", Holds::kY},
    ItemKey{"433232226", Holds::kAngle},
    ItemKey{"99333704", Holds::kDirection},
    ItemKey{"22733335599", Holds::kField, "placed"},
    ItemKey{"25554453232", Holds::kField, "deductpoisionmine"},
};
// As an example of one pass of the writer, a blademine gets 9, the marker from its kSections row,
// under the first key, then its x, y, angle and direction, and last `placed` and
// `deductblademine`, all in one section.
constexpr std::array k_object_item_blademine = {
    ItemKey{"11545114444", Holds::kMarker},
    ItemKey{"5496333332", Holds::kX},
    ItemKey{"408044343800007", Holds::kY},
    ItemKey{"454535326", Holds::kAngle},
    ItemKey{"4566664004", Holds::kDirection},
    ItemKey{"43333599", Holds::kField, "placed"},
    ItemKey{"49909", Holds::kField, "deductblademine"},
};
// Like the eight mine tables before it, this one has no `life` row, so a reloaded instance keeps
// whatever its creation sets for that.
constexpr std::array k_object_item_firemine = {
    ItemKey{"11599945114444", Holds::kMarker},
    ItemKey{"5496333999332", Holds::kX},
    ItemKey{"408044999343800007", Holds::kY},
    ItemKey{"454535999326", Holds::kAngle},
    ItemKey{"456699664004", Holds::kDirection},
    ItemKey{"43999333599", Holds::kField, "placed"},
    ItemKey{"9099088777", Holds::kField, "deductfiremine"},
};
// Two roles join those of the mines. The frame restores image_index, which would otherwise stay as
// creation left it, and `life` keeps a worn spike from returning with its starting value.
constexpr std::array k_object_item_woodspike = {
    ItemKey{"77776544", Holds::kMarker},
    ItemKey{"7543222", Holds::kX},
    ItemKey{"976444", Holds::kY},
    ItemKey{"1226666", Holds::kAngle},
    ItemKey{"65332", Holds::kFrame},
    ItemKey{"9895553", Holds::kDirection},
    ItemKey{"090955544", Holds::kField, "placed"},
    ItemKey{"0990000046565834394", Holds::kField, "deductwoodspike"},
    ItemKey{"532422232432", Holds::kField, "life"},
};
// Angle, frame and direction are read back through Reader::place, while `placed`, the deduct value
// and `life` go through Reader::real. The role of a row makes that choice, so a built-in property
// should not be listed as kField.
constexpr std::array k_object_item_wirefence = {
    ItemKey{"07055544", Holds::kMarker},
    ItemKey{"32524432", Holds::kX},
    ItemKey{"87687344345533", Holds::kY},
    ItemKey{"443435262", Holds::kAngle},
    ItemKey{"77676777776", Holds::kFrame},
    ItemKey{"2131566666", Holds::kDirection},
    ItemKey{"9879555555", Holds::kField, "placed"},
    ItemKey{"KKKDDD5", Holds::kField, "deductwirefence"},
    ItemKey{"212141111", Holds::kField, "life"},
};
// The variable is `deductbarbfence` although the kind is `object_item_barbedfence`, so a deduct
// name cannot be built from the kind's name and has to be spelled out in its row.
constexpr std::array k_object_item_barbedfence = {
    ItemKey{"754755555", Holds::kMarker},
    ItemKey{"97696767676", Holds::kX},
    ItemKey{"9090888888", Holds::kY},
    ItemKey{"65655555555", Holds::kAngle},
    ItemKey{"1112121444", Holds::kFrame},
    ItemKey{"98989888888", Holds::kDirection},
    ItemKey{"65465444444555", Holds::kField, "placed"},
    ItemKey{"65jjcd", Holds::kField, "deductbarbfence"},
    ItemKey{"6546333222", Holds::kField, "life"},
};
constexpr std::array k_o_it_brick = {
    ItemKey{"878655", Holds::kMarker},
    ItemKey{"0978787087", Holds::kX},
    ItemKey{"213144", Holds::kY},
    ItemKey{"9769696976", Holds::kAngle},
    ItemKey{"3333444", Holds::kFrame},
    ItemKey{"877877777", Holds::kDirection},
    ItemKey{"2223232777", Holds::kField, "placed"},
    ItemKey{"22888ghghg", Holds::kField, "deductwirefence"},
    ItemKey{"09090000", Holds::kField, "life"},
};
// Each key must be unique within its table. The reader finds a value by section and key alone, so
// two rows with one key would both restore the same number.
constexpr std::array k_o_it_woodwall = {
    ItemKey{"55546464333", Holds::kMarker},
    ItemKey{"1214", Holds::kX},
    ItemKey{"5644644", Holds::kY},
    ItemKey{"432526666", Holds::kAngle},
    ItemKey{"654337", Holds::kFrame},
    ItemKey{"98755", Holds::kDirection},
    ItemKey{"2111122", Holds::kField, "placed"},
    ItemKey{"21000yygh", Holds::kField, "deduct_wwall"},
    ItemKey{"9796555", Holds::kField, "life"},
};
// With three of these walls in the world, the writer fills indices 0, 1 and 2, and the reader
// stops at 3, where the marker key is missing. Were the marker of index 1 lost, the wall at index
// 2 would not be read either.
constexpr std::array k_o_it_cemwall = {
    ItemKey{"755574", Holds::kMarker},
    ItemKey{"2141", Holds::kX},
    ItemKey{"795956656", Holds::kY},
    ItemKey{"9796754444", Holds::kAngle},
    ItemKey{"087675675", Holds::kFrame},
    ItemKey{"2131566633", Holds::kDirection},
    ItemKey{"08705655", Holds::kField, "placed"},
    ItemKey{"844854555", Holds::kField, "deduct_cemwall"},
    ItemKey{"08756556", Holds::kField, "life"},
};
// Unlike the door, the gate stores `state` itself and has no hook in kSections, so the saved
// number stands as read. Depth is cast to int on load, which drops any fraction: 5.9 would become
// 5.
constexpr std::array k_o_it_metgate = {
    ItemKey{"5432", Holds::kMarker},
    ItemKey{"423122222", Holds::kX},
    ItemKey{"68544344", Holds::kY},
    ItemKey{"5555", Holds::kField, "state"},
    ItemKey{"87543333", Holds::kDepth},
    ItemKey{"6543", Holds::kField, "lockright"},
    ItemKey{"543334444", Holds::kField, "lockleft"},
    ItemKey{"3432424222", Holds::kAngle},
    ItemKey{"t444444", Holds::kFrame},
    ItemKey{"2111222", Holds::kDirection},
    ItemKey{"85865", Holds::kField, "deduct_metgate"},
    ItemKey{"643455555", Holds::kField, "placed"},
    ItemKey{"7545545454", Holds::kField, "life"},
};
// The only table with scale rows; without them a wing would keep the scale it was created with. It
// has no `placed` or deduct row, but stores `left` and `right` along with its own `state`.
constexpr std::array k_o_it_metgatepart = {
    ItemKey{"1211111111", Holds::kMarker},
    ItemKey{"23444445555", Holds::kX},
    ItemKey{"666565444", Holds::kY},
    ItemKey{"5654444444", Holds::kAngle},
    ItemKey{"98744", Holds::kFrame},
    ItemKey{"8765", Holds::kDirection},
    ItemKey{"5324222", Holds::kField, "life"},
    ItemKey{"543222222", Holds::kXScale},
    ItemKey{"887655", Holds::kYScale},
    ItemKey{"332222222", Holds::kField, "state"},
    ItemKey{"764747554555", Holds::kField, "left"},
    ItemKey{"964443", Holds::kField, "right"},
};
// With no `state` row, the door holds the state from its creation until its leaf is read. Depth is
// stored here and for the gate, and for no other kind in these tables.
constexpr std::array k_o_it_metdoor = {
    ItemKey{"21515115151", Holds::kMarker},
    ItemKey{"34235252222", Holds::kX},
    ItemKey{"45544444", Holds::kY},
    ItemKey{"6543332222", Holds::kDepth},
    ItemKey{"41444444", Holds::kAngle},
    ItemKey{"989880000", Holds::kFrame},
    ItemKey{"214144555", Holds::kDirection},
    ItemKey{"877778", Holds::kField, "deduct_metdoor"},
    ItemKey{"223245555", Holds::kField, "placed"},
    ItemKey{"877778999", Holds::kField, "life"},
};
// The leaf's own `state`, angle and frame are all back in place before restored_leaf runs, so the
// door's state is worked out from the saved leaf and not from a newly created one.
constexpr std::array k_o_it_metdoorpart = {
    ItemKey{"5435366666777", Holds::kMarker},
    ItemKey{"214141555", Holds::kX},
    ItemKey{"4634377", Holds::kY},
    ItemKey{"432432555", Holds::kAngle},
    ItemKey{"6547548888", Holds::kFrame},
    ItemKey{"98777777766", Holds::kDirection},
    ItemKey{"321412435252464667", Holds::kField, "life"},
    ItemKey{"76547777", Holds::kField, "state"},
};
// From here to the cash the tables return to the seven roles of the mines, without frame or
// `life`.
constexpr std::array k_o_it_wrench = {
    ItemKey{"654774842322", Holds::kMarker},
    ItemKey{"888887444", Holds::kX},
    ItemKey{"75423233233", Holds::kY},
    ItemKey{"0980834296", Holds::kAngle},
    ItemKey{"7542323231111", Holds::kDirection},
    ItemKey{"09808564233455", Holds::kField, "placed"},
    ItemKey{"09834124776545", Holds::kField, "deductwrench"},
};
// The kind is spelled `assamo` and the variable `deductassammo`. The two are looked up separately,
// so each must keep its own spelling.
constexpr std::array k_o_it_assamo = {
    ItemKey{"989777773", Holds::kMarker},
    ItemKey{"767588889", Holds::kX},
    ItemKey{"4334444", Holds::kY},
    ItemKey{"989700989999999", Holds::kAngle},
    ItemKey{"432121", Holds::kDirection},
    ItemKey{"999834333", Holds::kField, "placed"},
    ItemKey{"000076786", Holds::kField, "deductassammo"},
};
constexpr std::array k_o_it_shotamo = {
    ItemKey{"IIIIIIIOOOIIIII", Holds::kMarker},
    ItemKey{"IOOIOOOIIII", Holds::kX},
    ItemKey{"098084555555", Holds::kY},
    ItemKey{"98797800444", Holds::kAngle},
    ItemKey{"65478865865", Holds::kDirection},
    ItemKey{"4326444445555577", Holds::kField, "placed"},
    ItemKey{"99898444555", Holds::kField, "deductshotammo"},
};
constexpr std::array k_o_it_snipamo = {
    ItemKey{"878676777", Holds::kMarker},
    ItemKey{"666666666666544", Holds::kX},
    ItemKey{"98797000", Holds::kY},
    ItemKey{"876833333444", Holds::kAngle},
    ItemKey{"089323423333", Holds::kDirection},
    ItemKey{"87686777444", Holds::kField, "placed"},
    ItemKey{"532444444", Holds::kField, "deductsnipammo"},
};
// The keys of the last two rows share their first seven digits, 9878888, and differ only after
// that, so shortening either could make them clash.
constexpr std::array k_o_it_handamo = {
    ItemKey{"32423335", Holds::kMarker},
    ItemKey{"98707878888", Holds::kX},
    ItemKey{"8767665656", Holds::kY},
    ItemKey{"55454555544", Holds::kAngle},
    ItemKey{"213553535555", Holds::kDirection},
    ItemKey{"98788888", Holds::kField, "placed"},
    ItemKey{"98788880808", Holds::kField, "deducthandammo"},
};
constexpr std::array k_o_healthitem = {
    ItemKey{"654777778686", Holds::kMarker},
    ItemKey{"7655444", Holds::kX},
    ItemKey{"65474874", Holds::kY},
    ItemKey{"7675666433", Holds::kAngle},
    ItemKey{"0980843435", Holds::kDirection},
    ItemKey{"6433338383", Holds::kField, "placed"},
    ItemKey{"098087566666", Holds::kField, "deducthealth"},
};
// Besides place and facing, only `placed` and `deductcash` survive a save. Other variables of the
// instance come back as creation sets them.
constexpr std::array k_o_it_cash = {
    ItemKey{"6438888", Holds::kMarker},
    ItemKey{"987076666666", Holds::kX},
    ItemKey{"59566666", Holds::kY},
    ItemKey{"987034444", Holds::kAngle},
    ItemKey{"413515353333", Holds::kDirection},
    ItemKey{"967643543", Holds::kField, "placed"},
    ItemKey{"523626266234877", Holds::kField, "deductcash"},
};

// A door comes back opening or open as its leaf stands, so that OPEN shows
// the choice that matches what the player sees.
void restored_leaf(eng::Instance& in) {
  // The cast is unchecked and holds because the hook is attached only to the o_it_metdoorpart row.
  auto& leaf = static_cast<items::o_it_metdoorpart&>(in);
  // A leaf that finds no door changes nothing. The door must therefore exist by now, or its state
  // is not updated from this leaf.
  if (items::o_it_metdoor* door = leaf.door())
    door->state = items::door_state_from_leaf(*door, leaf);
}

// Rows must follow the order of GroundItem, because the enum value is the index. Markers are not
// indices: they run from 2 to 20 for the first 19 rows and from 50 to 56 for the last seven, while
// the turret sections use 21 to 33. So k_o_it_wrench is row 19 with marker 50. A new kind needs an
// enumerator, a row at the same position and a larger array size. The spans point into the
// constexpr tables above, which live as long as the program.
const std::array<ItemSections, 26> kSections = {{
    ItemSections{"object_item_mine", "10000010020202020211110", 2, k_object_item_mine},
    ItemSections{"object_item_minimine", "33336645", 3, k_object_item_minimine},
    ItemSections{"object_item_tripwire", "6564jyjyjyj", 4, k_object_item_tripwire},
    ItemSections{"object_item_claymore", "452352222", 5, k_object_item_claymore},
    ItemSections{"object_item_mininuke", "543221", 6, k_object_item_mininuke},
    ItemSections{"object_item_freezemine", "54325453421", 7, k_object_item_freezemine},
    ItemSections{"object_item_poisionmine", "543555534221", 8, k_object_item_poisionmine},
    ItemSections{"object_item_blademine", "5432223221", 9, k_object_item_blademine},
    ItemSections{"object_item_firemine", "5488832223221", 10, k_object_item_firemine},
    ItemSections{"object_item_woodspike", "00808086666", 11, k_object_item_woodspike},
    ItemSections{"object_item_wirefence", "32334444445", 12, k_object_item_wirefence},
    ItemSections{"object_item_barbedfence", "532521111", 13, k_object_item_barbedfence},
    ItemSections{"o_it_brick", "2222333", 14, k_o_it_brick},
    ItemSections{"o_it_woodwall", "3323232111", 15, k_o_it_woodwall},
    ItemSections{"o_it_cemwall", "431111", 16, k_o_it_cemwall},
    ItemSections{"o_it_metgate", "980000008", 17, k_o_it_metgate},
    ItemSections{"o_it_metgatepart", "004309944444", 18, k_o_it_metgatepart},
    ItemSections{"o_it_metdoor", "54745444", 19, k_o_it_metdoor},
    ItemSections{"o_it_metdoorpart", "212313879999", 20, k_o_it_metdoorpart, restored_leaf},
    ItemSections{"o_it_wrench", "432411218888", 50, k_o_it_wrench},
    ItemSections{"o_it_assamo", "8768654344444", 51, k_o_it_assamo},
    ItemSections{"o_it_shotamo", "IIOIIOOOOOOIIII", 52, k_o_it_shotamo},
    ItemSections{"o_it_snipamo", "8669799777777000", 53, k_o_it_snipamo},
    ItemSections{"o_it_handamo", "2311111123123213122222", 54, k_o_it_handamo},
    ItemSections{"o_healthitem", "23142165766666", 55, k_o_healthitem},
    ItemSections{"o_it_cash", "65484854854855565654", 56, k_o_it_cash},
}};

}  // namespace

// The index is not checked, so only the named enumerators may be passed. The reference stays valid
// for the whole run.
const ItemSections& ground_item_sections(GroundItem kind) {
  return kSections[static_cast<size_t>(kind)];
}

}  // namespace save
