// The save file's keys as the file format fixes them, kind by kind: each
// placed kind's section prefix, its marker key first and every key with what
// it holds, in file order, checked against the file written for a colony
// with one of each. A key mistyped alike on writing and reading passes every
// round trip; here it shows.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/rules/named_kinds.h"
#include "colony.h"
#include "engine/core/kinds.h"

namespace {

using namespace save_test;

// `holds` drives both directions: make_distinct uses it to choose what to set on the instance, and
// held uses it to read that value back as the expected one. A new name for a built-in member needs
// a branch in both, or it is looked up as an ordinary field.
struct Key {
  // Compared as exact text, never as a number, so case and leading zeros count: "08856" and "8856"
  // would be two different keys.
  const char* key;
  // "marker", "x", "y", "angle", "direction", "frame", "depth", "xscale",
  // "yscale", or the name of the field it holds.
  std::string holds;
};

// The position of an entry matters too. It becomes the number n behind the kind's test values, and
// where kinds share a key it decides which one counts as the earlier writer.
struct KindKeys {
  // The name under which eng::Kinds::find looks the kind up. A kind listed twice would stop the
  // test, as its first instance would already stand in the level.
  const char* kind;
  // The section name is this prefix with the instance's index appended, so the first object_it_C4
  // goes to section "10066100". Several kinds may have the same prefix, and then their keys lie
  // together in one section.
  const char* prefix;
  // In the order the keys must have in the file. The index of an entry also goes into its test
  // value, so moving a key changes the number expected under it.
  std::vector<Key> keys;
};

// Kinds with a common prefix must stand here in the order they are saved. The test lets the later
// entry's value replace the earlier one's under a shared key, as with "5328764PPPP5886", which
// both object_item_poisionturrent and object_item_smartturrent use.
const std::vector<KindKeys> kPlacedKinds = {
    {"object_item_mine",
     "10000010020202020211110",
     {{"888393932", "marker"},
      {"4333339", "angle"},
      {"5444445", "direction"},
      {"65654443222222", "x"},
      {"653323222222", "y"},
      {"65434222", "placed"},
      {"6500038372", "deductmine"}}},
    {"object_item_minimine",
     "33336645",
     {{"111212156", "marker"},
      {"53532wgwwww", "angle"},
      {"54353ttte", "direction"},
      {"3377676999", "x"},
      {"656778", "y"},
      {"98986666655", "placed"},
      {"98IIII999255", "deductminimine"}}},
    {"object_item_tripwire",
     "6564jyjyjyj",
     {{"5454509999995", "marker"},
      {"5454yyysss", "x"},
      {"hghgjklu", "y"},
      {"545330000", "angle"},
      {"8086666", "direction"},
      {"etrrrr", "placed"},
      {"etrr000005453rr", "deducttripwire"}}},
    {"object_item_claymore",
     "452352222",
     {{"45353667777", "marker"},
      {"4532221", "x"},
      {"64386543333", "y"},
      {"5438888", "angle"},
      {"f4323333365", "direction"},
      {"5646667332222", "placed"},
      {"5I8457473", "deductclaymore"}}},
    {"object_item_mininuke",
     "543221",
     {{"432111114444", "marker"},
      {"9769632", "x"},
      {"08080800007", "y"},
      {"4326", "angle"},
      {"997004", "direction"},
      {"2278899", "placed"},
      {"22990909999", "deductmininuke"}}},
    {"object_item_freezemine",
     "54325453421",
     {{"432154545411114444", "marker"},
      {"9765454549632", "x"},
      {"08545454080800007", "y"},
      {"434545426", "angle"},
      {"9975454004", "direction"},
      {"227885454599", "placed"},
      {"227800000opop9", "deductfreezemine"}}},
    {"object_item_poisionmine",
     "543555534221",
     {{"4341534521114444", "marker"},
      {"97653232", "x"},
      {"083335325400007", "y"},
      {"433232226", "angle"},
      {"99333704", "direction"},
      {"22733335599", "placed"},
      {"25554453232", "deductpoisionmine"}}},
    {"object_item_blademine",
     "5432223221",
     {{"11545114444", "marker"},
      {"5496333332", "x"},
      {"408044343800007", "y"},
      {"454535326", "angle"},
      {"4566664004", "direction"},
      {"43333599", "placed"},
      {"49909", "deductblademine"}}},
    {"object_item_firemine",
     "5488832223221",
     {{"11599945114444", "marker"},
      {"5496333999332", "x"},
      {"408044999343800007", "y"},
      {"454535999326", "angle"},
      {"456699664004", "direction"},
      {"43999333599", "placed"},
      {"9099088777", "deductfiremine"}}},
    {"object_item_woodspike",
     "00808086666",
     {{"77776544", "marker"},
      {"7543222", "x"},
      {"976444", "y"},
      {"1226666", "angle"},
      {"65332", "frame"},
      {"9895553", "direction"},
      {"090955544", "placed"},
      {"0990000046565834394", "deductwoodspike"},
      {"532422232432", "life"}}},
    {"object_item_wirefence",
     "32334444445",
     {{"07055544", "marker"},
      {"32524432", "x"},
      {"87687344345533", "y"},
      {"443435262", "angle"},
      {"77676777776", "frame"},
      {"2131566666", "direction"},
      {"9879555555", "placed"},
      {"KKKDDD5", "deductwirefence"},
      {"212141111", "life"}}},
    {"object_item_barbedfence",
     "532521111",
     {{"754755555", "marker"},
      {"97696767676", "x"},
      {"9090888888", "y"},
      {"65655555555", "angle"},
      {"1112121444", "frame"},
      {"98989888888", "direction"},
      {"65465444444555", "placed"},
      {"65jjcd", "deductbarbfence"},
      {"6546333222", "life"}}},
    {"o_it_brick",
     "2222333",
     {{"878655", "marker"},
      {"0978787087", "x"},
      {"213144", "y"},
      {"9769696976", "angle"},
      {"3333444", "frame"},
      {"877877777", "direction"},
      {"2223232777", "placed"},
      {"22888ghghg", "deductwirefence"},
      {"09090000", "life"}}},
    {"o_it_woodwall",
     "3323232111",
     {{"55546464333", "marker"},
      {"1214", "x"},
      {"5644644", "y"},
      {"432526666", "angle"},
      {"654337", "frame"},
      {"98755", "direction"},
      {"2111122", "placed"},
      {"21000yygh", "deduct_wwall"},
      {"9796555", "life"}}},
    {"o_it_cemwall",
     "431111",
     {{"755574", "marker"},
      {"2141", "x"},
      {"795956656", "y"},
      {"9796754444", "angle"},
      {"087675675", "frame"},
      {"2131566633", "direction"},
      {"08705655", "placed"},
      {"844854555", "deduct_cemwall"},
      {"08756556", "life"}}},
    {"o_it_metgate",
     "980000008",
     {{"5432", "marker"},
      {"423122222", "x"},
      {"68544344", "y"},
      {"5555", "state"},
      {"87543333", "depth"},
      {"6543", "lockright"},
      {"543334444", "lockleft"},
      {"3432424222", "angle"},
      {"t444444", "frame"},
      {"2111222", "direction"},
      {"85865", "deduct_metgate"},
      {"643455555", "placed"},
      {"7545545454", "life"}}},
    {"o_it_metgatepart",
     "004309944444",
     {{"1211111111", "marker"},
      {"23444445555", "x"},
      {"666565444", "y"},
      {"5654444444", "angle"},
      {"98744", "frame"},
      {"8765", "direction"},
      {"5324222", "life"},
      {"543222222", "xscale"},
      {"887655", "yscale"},
      {"332222222", "state"},
      {"764747554555", "left"},
      {"964443", "right"}}},
    {"o_it_metdoor",
     "54745444",
     {{"21515115151", "marker"},
      {"34235252222", "x"},
      {"45544444", "y"},
      {"6543332222", "depth"},
      {"41444444", "angle"},
      {"989880000", "frame"},
      {"214144555", "direction"},
      {"877778", "deduct_metdoor"},
      {"223245555", "placed"},
      {"877778999", "life"}}},
    {"o_it_metdoorpart",
     "212313879999",
     {{"5435366666777", "marker"},
      {"214141555", "x"},
      {"4634377", "y"},
      {"432432555", "angle"},
      {"6547548888", "frame"},
      {"98777777766", "direction"},
      {"321412435252464667", "life"},
      {"76547777", "state"}}},
    {"o_item_turbody",
     "212141214",
     {{"654555", "marker"},
      {"22214141", "x"},
      {"988888766", "y"},
      {"8777777", "angle"},
      {"6533333", "direction"},
      {"45436677", "headmade"}}},
    {"o_item_spturbody",
     "655555555",
     {{"54232222", "marker"},
      {"54353222223222221", "x"},
      {"989225865", "y"},
      {"43441111", "angle"},
      {"0000065", "direction"},
      {"21213654", "headmade"}}},
    {"o_item_arrturbody",
     "231341415533333",
     {{"112141513333", "marker"},
      {"98943444444442", "x"},
      {"231155", "y"},
      {"65422221222", "angle"},
      {"222231", "direction"},
      {"0022234555", "headmade"}}},
    {"o_item_hoturbody",
     "3214333335",
     {{"8768674444", "marker"},
      {"432428688999", "x"},
      {"0980856577", "y"},
      {"32131421222222", "angle"},
      {"0985665555", "direction"},
      {"7656856343333", "headmade"}}},
    {"o_item_turhead",
     "33444445",
     {{"IIIIOOOIIIII", "marker"},
      {"IIOOOO", "x"},
      {"OOOOOIIOOOO", "y"},
      {"IOIOIOOOOOOOO", "angle"},
      {"OOOOI", "direction"},
      {"OOOIOOOOOIIIIII", "ta"}}},
    {"o_item_spturhead",
     "432452222222",
     {{"7878787876666", "marker"},
      {"102929384", "x"},
      {"8532", "y"},
      {"09832432222222214", "angle"},
      {"89766", "direction"},
      {"53212116666666", "sa"}}},
    {"o_item_arrturhead",
     "7676334444666666",
     {{"444453", "marker"},
      {"43242266444888", "x"},
      {"876666664", "y"},
      {"215555666667", "angle"},
      {"09855643333", "direction"},
      {"6547433222", "aa"}}},
    {"o_item_hoturhead",
     "999233233333333333333333",
     {{"3337777777777", "marker"},
      {"7657555555555566666666", "x"},
      {"9876", "y"},
      {"6463344", "angle"},
      {"7653443222", "direction"},
      {"53211866", "ha"}}},
    {"object_item_miniturrent",
     "999233233333333333333333",
     {{"333777", "marker"},
      {"76556666666", "x"},
      {"98ee76", "y"},
      {"6463666344", "angle"},
      {"7652223443222", "direction"},
      {"0PPPOO16576", "frame"},
      {"5435344433333", "placed"},
      {"0001116576", "deductMiniTurr"},
      {"53211221866", "minTurrAmmo"}}},
    {"object_item_lazerturrent",
     "999233233333333333333333",
     {{"3332217777", "marker"},
      {"709066666", "x"},
      {"43432223", "y"},
      {"4343453", "angle"},
      {"766646422", "direction"},
      {"455555555453", "frame"},
      {"5532342235454", "placed"},
      {"55323oooo42235454", "deductLazTurr"},
      {"656565655", "LazTurrAmmo"}}},
    {"object_item_fireturrent",
     "999233233333333333333333",
     {{"1414177", "marker"},
      {"7141416666666", "x"},
      {"414176", "y"},
      {"64641414", "angle"},
      {"761411143222", "direction"},
      {"764444OOOO", "frame"},
      {"5344141886", "placed"},
      {"530000IIII886", "deductFireTurr"},
      {"532333414166", "FireTurrAmmo"}}},
    {"object_item_poisionturrent",
     "999233233333333333333333",
     {{"3212177", "marker"},
      {"765751226", "x"},
      {"9871126", "y"},
      {"646300344", "angle"},
      {"7653343443222", "direction"},
      {"5328764PPPP5886", "frame"},
      {"53287645886", "placed"},
      {"LLLL5886", "deductPoiTurr"},
      {"11324866", "poiTurrAmmo"}}},
    {"object_item_smartturrent",
     "999233233333333333333333",
     {{"399977", "marker"},
      {"7699666666", "x"},
      {"9996", "y"},
      {"649944", "angle"},
      {"79922", "direction"},
      {"5328764PPPP5886", "frame"},
      {"53996", "placed"},
      {"III000FFFGGGG2222", "deductSmartTurr"},
      {"53877299", "SmartAmmo"}}},
    {"object_it_gas",
     "34243222",
     {{"43225555555", "marker"},
      {"523523333", "x"},
      {"66654", "y"},
      {"3222222333", "angle"},
      {"65445548888", "direction"},
      {"65463334444", "frame"},
      {"5444343543666666", "placed"},
      {"7656666668888", "life"},
      {"989888889", "deductgas"}}},
    {"object_it_C4",
     "1006610",
     {{"654632", "marker"},
      {"43765", "angle"},
      {"542222", "direction"},
      {"612124", "x"},
      {"6098", "y"},
      {"6564363", "placed"},
      {"6564OOOOOIII363", "deductC4"},
      {"656476776III363", "C4_number"}}},
    {"object_it_TimerC4",
     "1006610",
     {{"654rwrw632", "marker"},
      {"437ewqeq65", "angle"},
      {"542ttete222", "direction"},
      {"61wwww2124", "x"},
      {"609qwqeq8", "y"},
      {"656rwrwq4363", "placed"},
      {"656rwrIIIILLLwq4363", "deductTimerC4"},
      {"656rwrIIOOOIILLLwq4363", "TimerAmount"}}},
    {"object_it_DominoC4",
     "1006610",
     {{"65400ttt632", "marker"},
      {"4376jj005", "angle"},
      {"5jj0042222", "direction"},
      {"60012jj124", "x"},
      {"609lll800", "y"},
      {"656430fdsf063", "placed"},
      {"656430fdffffffsf063", "Number"},
      {"000936555535353", "deductDominoC4"}}},
    {"object_it_ExpShooter",
     "1006610",
     {{"6565652", "marker"},
      {"4000987", "angle"},
      {"54398792", "direction"},
      {"543OOOOIIII98792", "frame"},
      {"6333453", "x"},
      {"6064344", "y"},
      {"65777743", "placed"},
      {"657I777IIIIIoooooOO43", "deductExpShooter"},
      {"65OOOOOIIIDDD0093", "life"}}},
    {"object_it_StickBomb",
     "1006610",
     {{"65486585632", "marker"},
      {"43342765", "angle"},
      {"54222342142", "direction"},
      {"61335322124", "x"},
      {"60933438", "y"},
      {"65643321463", "placed"},
      {"6545433363", "deductStickbomb"}}},
    {"object_it_FireRocket",
     "1006610",
     {{"004242", "marker"},
      {"08856", "angle"},
      {"540000543", "direction"},
      {"600087658", "x"},
      {"6000452352", "y"},
      {"63535353", "placed"},
      {"09099353", "deductFireRocket"}}},
    {"object_it_DemoStick",
     "1006610",
     {{"6876", "marker"},
      {"43654", "angle"},
      {"573737", "direction"},
      {"612865", "x"},
      {"6000076", "y"},
      {"633332", "placed"},
      {"64320077", "deductDemoStick"}}},
    {"object_it_DemoDetonator",
     "1006610",
     {{"09808", "marker"},
      {"43764344", "angle"},
      {"11222323", "direction"},
      {"00754", "x"},
      {"60747333", "y"},
      {"000765765", "placed"},
      {"IIKKLLG905", "deductDemoDetonator"},
      {"IIII000905", "life"},
      {"II9900905", "frame"}}},
    {"object_it_DemoWire",
     "1006610",
     {{"8707", "marker"},
      {"453252", "angle"},
      {"00078797", "direction"},
      {"622322", "x"},
      {"698887", "y"},
      {"60012333", "placed"},
      {"6OOOOpp333", "deductDemoWire"},
      {"60012IIII99333", "frame"}}},
    {"object_it_GunPowder",
     "1006610",
     {{"0900834", "marker"},
      {"092980342", "angle"},
      {"565009842", "direction"},
      {"00006666453", "x"},
      {"60054454543", "y"},
      {"11132554356", "placed"},
      {"11995905MMS6", "deductGunPowder"}}},
    {"o_it_sawfan",
     "654545555555",
     {{"45344444456", "marker"},
      {"65566777777888888", "x"},
      {"7653334", "y"},
      {"74754455111", "angle"},
      {"76590087222", "direction"},
      {"21212444455", "placed"},
      {"21177888", "life"},
      {"6547474322324", "deductsaw"}}},
    {"object_item_droidbug",
     "435334444444",
     {{"555432", "marker"},
      {"76566666664333", "x"},
      {"08905445", "y"},
      {"0987676565555", "angle"},
      {"6888652222", "direction"},
      {"0983232425555", "placed"},
      {"6544879769", "deductbug"}}},
    {"object_item_turretbug",
     "1006610",
     {{"090000000834", "marker"},
      {"05559297547480342", "angle"},
      {"5333365009842", "direction"},
      {"00006666333453", "x"},
      {"602121111054454543", "y"},
      {"1113OOOOOUUUUUIII", "ammo"},
      {"1113211125262", "deductTurrbug"},
      {"11132444554366363456", "placed"}}},
    {"object_item_medicbug",
     "1006610",
     {{"09ttt00834", "marker"},
      {"09298wq0342", "angle"},
      {"56rwq5009842", "direction"},
      {"000066664wq53", "x"},
      {"600gg54454543", "y"},
      {"143424233II", "ammo"},
      {"11333434322222", "deductMedbug"},
      {"111325543wq56", "placed"}}},
    {"object_item_guardbug",
     "1006610",
     {{"009hh88034", "marker"},
      {"654hhdh642", "angle"},
      {"5998752", "direction"},
      {"00001ffgew43253", "x"},
      {"22342oooo3", "y"},
      {"14349990", "ammo"},
      {"11333677722", "deductGuardbug"},
      {"OOOOIIII22222", "Individual_ID"},
      {"109ppuuu808444", "placed"}}},
    {"o_it_wrench",
     "432411218888",
     {{"654774842322", "marker"},
      {"888887444", "x"},
      {"75423233233", "y"},
      {"0980834296", "angle"},
      {"7542323231111", "direction"},
      {"09808564233455", "placed"},
      {"09834124776545", "deductwrench"}}},
    {"o_it_assamo",
     "8768654344444",
     {{"989777773", "marker"},
      {"767588889", "x"},
      {"4334444", "y"},
      {"989700989999999", "angle"},
      {"432121", "direction"},
      {"999834333", "placed"},
      {"000076786", "deductassammo"}}},
    {"o_it_shotamo",
     "IIOIIOOOOOOIIII",
     {{"IIIIIIIOOOIIIII", "marker"},
      {"IOOIOOOIIII", "x"},
      {"098084555555", "y"},
      {"98797800444", "angle"},
      {"65478865865", "direction"},
      {"4326444445555577", "placed"},
      {"99898444555", "deductshotammo"}}},
    {"o_it_snipamo",
     "8669799777777000",
     {{"878676777", "marker"},
      {"666666666666544", "x"},
      {"98797000", "y"},
      {"876833333444", "angle"},
      {"089323423333", "direction"},
      {"87686777444", "placed"},
      {"532444444", "deductsnipammo"}}},
    {"o_it_handamo",
     "2311111123123213122222",
     {{"32423335", "marker"},
      {"98707878888", "x"},
      {"8767665656", "y"},
      {"55454555544", "angle"},
      {"213553535555", "direction"},
      {"98788888", "placed"},
      {"98788880808", "deducthandammo"}}},
    {"o_healthitem",
     "23142165766666",
     {{"654777778686", "marker"},
      {"7655444", "x"},
      {"65474874", "y"},
      {"7675666433", "angle"},
      {"0980843435", "direction"},
      {"6433338383", "placed"},
      {"098087566666", "deducthealth"}}},
    {"o_it_cash",
     "65484854854855565654",
     {{"6438888", "marker"},
      {"987076666666", "x"},
      {"59566666", "y"},
      {"987034444", "angle"},
      {"413515353333", "direction"},
      {"967643543", "placed"},
      {"523626266234877", "deductcash"}}},
};

// What an instance holds under `holds`.
double held(eng::Instance& in, const std::string& holds) {
  // Position, angles, frame, depth and scales are members of eng::Instance itself and are read
  // directly; other names go to the lookup by field name at the end. "marker" must not be passed
  // in, as it names no value of the instance, and the caller filters it out.
  if (holds == "x") return in.x;
  if (holds == "y") return in.y;
  if (holds == "angle") return in.image_angle;
  if (holds == "direction") return in.direction();
  if (holds == "frame") return in.image_index;
  if (holds == "depth") return in.depth;
  if (holds == "xscale") return in.image_xscale;
  if (holds == "yscale") return in.image_yscale;
  // With NAN as the fallback, a missing field cannot pass unnoticed: NAN equals nothing, itself
  // included, so the later comparison with the file fails.
  return battle::field_or(in, holds, NAN);
}

// Gives every value the kind keeps one of its own, so that two keys swapped
// show as two wrong values.
void make_distinct(eng::Instance& in, const KindKeys& k, int n) {
  // Position depends on n alone, so it is set once here and the loop skips "x" and "y". For n = 2
  // this gives x = 175 and y = 261. The two never coincide for a whole n, since 8n would have to
  // be 102.
  in.move_to(101 + 37 * n, 203 + 29 * n);
  for (size_t j = 0; j < k.keys.size(); ++j) {
    const std::string& h = k.keys[j].holds;
    // The key's place in the list gives the fraction and n the whole part. Steps of 0.125 are
    // exact in binary, so no rounding enters here. For object_item_mine, n = 0, the angle at j = 1
    // gets v = 0.25 and the direction at j = 2 gets v = 0.375.
    const double v = n + 0.125 * static_cast<double>(j + 1);
    if (h == "angle") {
      // The offsets 10, 200 and 50 keep angle, direction and named fields in separate ranges. With
      // n reaching 54 in this table, angles stay below 70 and directions below 260, so neither
      // reaches a full turn.
      in.image_angle = 10 + v;
    } else if (h == "direction") {
      in.set_direction(200 + v);
    } else if (h == "frame") {
      // A whole number that depends on the key's place but not on n: for o_it_brick the frame
      // stands at j = 4 and gets 6.
      in.image_index = 2 + static_cast<double>(j);
    } else if (h == "depth") {
      // Whole and negative, which sets it apart from the positive positions, angles and field
      // values. For o_it_metgate, with depth at j = 4, it is -7.
      in.depth = -3 - static_cast<int>(j);
    } else if (h == "xscale") {
      // The two scales are constants that differ in both size and sign, so a swap shows, and so
      // does a minus sign lost on writing.
      in.image_xscale = 1.25;
    } else if (h == "yscale") {
      in.image_yscale = -0.75;
    } else if (h != "marker" && h != "x" && h != "y") {
      // The marker is left out because it is no field of the instance. A name the kind doesn't
      // know is reported here, next to its cause, and the loop goes on to set the remaining
      // values. Example: "placed" of object_item_mine, at j = 5, gets 50.75.
      EXPECT_TRUE(battle::set_field_named(in, h, 50 + v)) << k.kind << " has no " << h;
    }
  }
}

using Sections = std::map<std::string, std::vector<IniLine>>;

// Groups the lines by section. Lines of one section keep their file order, which the order check
// relies on, while the order of the sections among themselves is lost in the map.
Sections sections_of(const std::string& text) {
  Sections out;
  // Lines are appended and not merged by key, so a key written twice stays visible as two lines
  // and the count at the end of the test can catch it.
  for (const IniLine& l : ini_lines(text)) out[l.section].push_back(l);
  return out;
}

// Places one instance of each kind with known values, notes what each section should hold, saves
// once, then compares in both directions: each listed key must be in the file, in order and with
// its value, and the file's sections must hold no key beyond those listed.
TEST(PlacedKeys, EveryPlacedKindWritesItsKeysUnderItsPrefixInFileOrder) {
  Folder folder;
  auto w = enter_level(folder.dir());
  // The level does its first-frame work, loading included, before anything is placed. No frame
  // runs after that until the save, so nothing can move or change the instances between
  // make_distinct and scr_save.
  w->run_frame();
  std::map<std::string, eng::Instance*> made;
  int n = 0;
  for (const KindKeys& k : kPlacedKinds) {
    const eng::KindId id = eng::Kinds::find(k.kind);
    // Stops the test at once, because the id is needed for the list and create calls that follow.
    ASSERT_NE(id, eng::kNoKind) << k.kind;
    // The new instance has to be the kind's first to be saved under index 0. As the check runs
    // inside the loop, it also catches an instance that came into being when an earlier kind was
    // created.
    ASSERT_TRUE(w->list(id).empty()) << k.kind << " stands in the level already";
    eng::Instance* in = w->create(id, 0, 0);
    // The kind gets n before the increment, so the first entry has n = 0 and each later one its
    // own position in the table.
    make_distinct(*in, k, n++);
    made[k.kind] = in;
  }
  // What each section is to hold. Where two kinds share a key in one
  // section, the one written later gives its value, and the key keeps the
  // place where the first wrote it.
  std::map<std::string, std::map<std::string, double>> want;
  std::map<std::string, std::string> first_writer;  // section + key: kind
  for (const KindKeys& k : kPlacedKinds) {
    const std::string section = std::string(k.prefix) + "0";
    for (const Key& key : k.keys) {
      // The expected value is read from the instance and not recomputed, so it is what the
      // instance really holds just before the save. A marker has no expected value here; its NAN
      // entry is there so that the key is counted and recognised in the last check.
      want[section][key.key] = key.holds == "marker" ? NAN : held(*made[k.kind], key.holds);
      // emplace leaves an existing entry alone, so the first kind to use a key stays recorded,
      // whereas the assignment above lets the last kind's value win.
      first_writer.emplace(section + "/" + key.key, k.kind);
    }
  }
  // Must come after the expectations are gathered, so that they can't be influenced by anything
  // the save itself does.
  save::scr_save(*w);
  const Sections file = sections_of(*bytes_of(folder.save_file()));

  for (const KindKeys& k : kPlacedKinds) {
    const std::string section = std::string(k.prefix) + "0";
    // Fatal for this test, since file.at(section) below would throw if the section were missing.
    ASSERT_TRUE(file.count(section)) << k.kind << ": no section " << section;
    // For kinds sharing a prefix this also shows that each counts its instances from 0: thirteen
    // kinds use "1006610", yet no section "10066101" may appear.
    EXPECT_FALSE(file.count(std::string(k.prefix) + "1")) << k.kind << ": one instance";
    const std::vector<IniLine>& lines = file.at(section);
    size_t last = 0;
    for (size_t j = 0; j < k.keys.size(); ++j) {
      const Key& key = k.keys[j];
      // The line count serves as "not found", being one past the last valid index.
      size_t at = lines.size();
      for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].key == key.key) at = i;
      }
      ASSERT_LT(at, lines.size()) << k.kind << ": no key " << key.key << " (" << key.holds << ")";
      // A shared key stands where the earlier kind put it, which says nothing about this kind's
      // order. It is passed over and `last` stays as it was: for object_item_smartturrent,
      // "placed" is compared with "direction", not with the shared "frame" key between them.
      if (first_writer[section + "/" + key.key] == k.kind) {  // else placed by another
        // The first key has no predecessor within its kind. It may stand at index 0, where a
        // comparison with the initial `last` of 0 would fail.
        if (j > 0) {
          EXPECT_GT(at, last) << k.kind << ": " << key.key << " out of order";
        }
        last = at;
      }
      if (key.holds != "marker") {
        // Takes the value from `want` and not from this kind's instance, because a later kind may
        // have overwritten a shared key. std::stod throws if the text doesn't begin with a number,
        // which also fails the test.
        EXPECT_DOUBLE_EQ(std::stod(lines[at].value), want[section][key.key])
            << k.kind << ": " << key.key << " holds " << key.holds;
      }
    }
  }
  // Nothing else stands in these sections.
  for (const auto& [section, keys] : want) {
    std::vector<std::string> written;
    for (const IniLine& l : file.at(section)) written.push_back(l.key);
    // Catches a key written twice, which the membership check below would let through. A key
    // shared by two kinds counts once in `want`, just as it may stand only once in the section.
    EXPECT_EQ(written.size(), keys.size()) << section;
    for (const std::string& key : written) EXPECT_TRUE(keys.count(key)) << section << ": " << key;
  }
}

}  // namespace
