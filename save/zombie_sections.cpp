/*
 * Turns the colony's zombies and citizens into numbered sections and back. Each section is named
 * from a prefix and an index counting up from 0 and carries a marker key; the readers walk the
 * indexes until a section lacks its marker, so the writers must number without gaps. On the way
 * out zombies pass through a ZombieRecord, which lets a zombie and a fallen soldier share one
 * writer. On the way in the values go straight into a newly created instance, and a failed Reader
 * stops the walk.
 */
#include "save/zombie_sections.h"

#include <string>

#include "battle/horde/citizen.h"
#include "battle/horde/zombie.h"
#include "engine/core/kinds.h"
#include "engine/core/world.h"
#include "save/reader.h"
#include "save/sections.h"

namespace save {
namespace {

using battle::o_man_idle;
using battle::o_z01_idle;

// Writer and reader share these strings, and existing files hold them: changing one cuts the game
// off from what was saved under the old name.
constexpr const char* kZombiePrefix = "6545557452223";
namespace zk {
constexpr const char* kMarker = "77765756";
constexpr const char* kX = "8764554";
constexpr const char* kY = "443434343";
constexpr const char* kAct = "43432222222";
constexpr const char* kHomtarg = "77776969666696";
constexpr const char* kFrame = "6436344453453";
constexpr const char* kFrameSpeed = "5445555";
constexpr const char* kAngle = "876876545454";
constexpr const char* kDirection = "4535437574748788";
constexpr const char* kSpeed = "8763433332222";
constexpr const char* kHealth = "88658655685333";
constexpr const char* kDead = "76543233333";
constexpr const char* kShot = "767589999";
constexpr const char* kFallaction = "4444434322";
constexpr const char* kAttshooter = "4325553532532";
constexpr const char* kAttsol = "87879999";
constexpr const char* kBtsol = "5435343426666";
constexpr const char* kAttturr = "98797880700000";
constexpr const char* kAttfe = "432555666666";
constexpr const char* kAttnpc = "76576554454455";
constexpr const char* kGogoal = "6575675323223";
}  // namespace zk

constexpr const char* kCitizenPrefix = "8567777765";
namespace ck {
constexpr const char* kMarker = "76576544344343";
constexpr const char* kX = "654777754";
constexpr const char* kY = "8656666";
constexpr const char* kLife = "543344444";
}  // namespace ck

// What a zombie section holds, taken from a zombie or from the creation
// defaults of the one a fallen soldier becomes.
struct ZombieRecord {
  // The order of the fields matters, because record_of fills them by position. The defaults serve
  // the fallen soldier, whose record sets only his place and two angles.
  double x, y;
  double act = 3, homtarg = 0;
  double frame = 0, frame_speed = 0.3, angle = 0, direction = 0, speed = 0;
  double health = 15;
  double dead = 0, shot = 0, fallaction = 0, attshooter = 0, attsol = 0, btsol = 0;
  double attturr = 0, attfe = 0, attnpc = 0, gogoal = 0;
};

ZombieRecord record_of(const o_z01_idle& z) {
  // These follow the order in which ZombieRecord declares its fields. Two swapped doubles would
  // still compile, and each would be saved under the other's key.
  return {z.x,           z.y,           z.act,         z.homtarg,    z.image_index,
          z.image_speed, z.image_angle, z.direction(), z.speed(),    z.zomb01health,
          z.dead,        z.shot,        z.fallaction,  z.attshooter, z.attsol,
          z.btsol,       z.attturr,     z.attfe,       z.attnpc,     z.gogoal};
}

// He rises with a fresh zombie's state where he lies, facing as he fell.
ZombieRecord record_of_fallen(const eng::Instance& fallen) {
  // The two values fill x and y and the rest keep their defaults, so he is saved with act 3,
  // health 15 and frame speed 0.3, whatever his own frame and speed are.
  ZombieRecord r{fallen.x, fallen.y};
  r.angle = fallen.image_angle;
  r.direction = fallen.direction();
  return r;
}

void write_zombie(eng::Ini& ini, const ZombieRecord& z, int index) {
  const std::string s = section_name(kZombiePrefix, index);
  // read_zombies tests only that this key exists, not its value. Without it, neither this section
  // nor those after it would be read.
  ini.write_real(s, zk::kMarker, kZombieMarker);
  ini.write_real(s, zk::kX, z.x);
  ini.write_real(s, zk::kY, z.y);
  ini.write_real(s, zk::kAct, z.act);
  ini.write_real(s, zk::kHomtarg, z.homtarg);
  ini.write_real(s, zk::kFrame, z.frame);
  ini.write_real(s, zk::kFrameSpeed, z.frame_speed);
  ini.write_real(s, zk::kAngle, z.angle);
  ini.write_real(s, zk::kDirection, z.direction);
  ini.write_real(s, zk::kSpeed, z.speed);
  ini.write_real(s, zk::kHealth, z.health);
  ini.write_real(s, zk::kDead, z.dead);
  ini.write_real(s, zk::kShot, z.shot);
  ini.write_real(s, zk::kFallaction, z.fallaction);
  ini.write_real(s, zk::kAttshooter, z.attshooter);
  ini.write_real(s, zk::kAttsol, z.attsol);
  ini.write_real(s, zk::kBtsol, z.btsol);
  ini.write_real(s, zk::kAttturr, z.attturr);
  ini.write_real(s, zk::kAttfe, z.attfe);
  ini.write_real(s, zk::kAttnpc, z.attnpc);
  ini.write_real(s, zk::kGogoal, z.gogoal);
}

// The fallen soldier's kind comes with the soldiers' death; until it is
// registered there is nobody waiting to rise.
const std::vector<eng::Instance*>& fallen_soldiers(const eng::World& w) {
  const eng::KindId fallen = eng::Kinds::find(kFallenSoldier);
  return w.list(fallen);
}

}  // namespace

void write_zombies(eng::World& w, eng::Ini& ini) {
  // One index runs through both loops: with 3 zombies and 2 fallen soldiers, the zombies take 0 to
  // 2 and the fallen 3 and 4. Starting again at 0 would overwrite zombie sections.
  int index = 0;
  const auto zombies = w.all<o_z01_idle>();
  for (auto it = zombies.rbegin(); it != zombies.rend(); ++it) {
    write_zombie(ini, record_of(**it), index++);
  }
  const auto& fallen = fallen_soldiers(w);
  for (auto it = fallen.rbegin(); it != fallen.rend(); ++it) {
    write_zombie(ini, record_of_fallen(**it), index++);
  }
}

int read_zombies(Reader& r) {
  int index = 0;
  // At every exit `index` equals the number of zombies made. Both breaks leave before the
  // increment with nothing created for that index, while a failure after create still passes
  // through the increment, since that zombie exists.
  for (; !r.failed(); ++index) {
    const std::string s = section_name(kZombiePrefix, index);
    if (!r.has(s, zk::kMarker)) {
      r.kind_ended(kZombiePrefix, zk::kMarker, index);
      break;
    }
    // The place is read before create, so a damaged position makes no zombie.
    const double x = r.place(s, zk::kX), y = r.place(s, zk::kY);
    if (r.failed()) break;
    auto* z = r.world().create<o_z01_idle>(x, y);
    // From here on the saved values replace whatever creation set. A failure among them does not
    // leave the loop at once; the loop's condition ends it before the next section.
    z->act = r.real(s, zk::kAct);
    z->homtarg = r.real(s, zk::kHomtarg);
    z->image_index = r.place(s, zk::kFrame);
    z->image_speed = r.place(s, zk::kFrameSpeed);
    z->image_angle = r.place(s, zk::kAngle);
    z->set_direction(r.place(s, zk::kDirection));
    z->set_speed(r.place(s, zk::kSpeed));
    z->zomb01health = r.real(s, zk::kHealth);
    z->dead = r.real(s, zk::kDead);
    z->shot = r.real(s, zk::kShot);
    z->fallaction = r.real(s, zk::kFallaction);
    z->attshooter = r.real(s, zk::kAttshooter);
    z->attsol = r.real(s, zk::kAttsol);
    z->btsol = r.real(s, zk::kBtsol);
    z->attturr = r.real(s, zk::kAttturr);
    z->attfe = r.real(s, zk::kAttfe);
    z->attnpc = r.real(s, zk::kAttnpc);
    z->gogoal = r.real(s, zk::kGogoal);
  }
  return index;
}

// Citizens have a prefix of their own, so their indexes start at 0 whatever the number of zombies.
// Only place and life are saved; the rest of a citizen's state comes from his creation at load.
void write_citizens(eng::World& w, eng::Ini& ini) {
  int index = 0;
  const auto citizens = w.all<o_man_idle>();
  for (auto it = citizens.rbegin(); it != citizens.rend(); ++it) {
    const std::string s = section_name(kCitizenPrefix, index++);
    ini.write_real(s, ck::kMarker, kCitizenMarker);
    ini.write_real(s, ck::kX, (*it)->x);
    ini.write_real(s, ck::kY, (*it)->y);
    ini.write_real(s, ck::kLife, (*it)->life);
  }
}

// The same walk as read_zombies, but without a count: day_adds_up weighs only zombies against the
// day's counters.
void read_citizens(Reader& r) {
  for (int index = 0; !r.failed(); ++index) {
    const std::string s = section_name(kCitizenPrefix, index);
    if (!r.has(s, ck::kMarker)) {
      r.kind_ended(kCitizenPrefix, ck::kMarker, index);
      return;
    }
    const double x = r.place(s, ck::kX), y = r.place(s, ck::kY);
    if (r.failed()) return;
    auto* c = r.world().create<o_man_idle>(x, y);
    // Set after create, so that the saved life replaces the one he was created with.
    c->life = r.real(s, ck::kLife);
  }
}

}  // namespace save
