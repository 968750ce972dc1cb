#pragma once

#include <vector>

#include "engine/core/instance.h"

namespace eng {
class World;
}

namespace battle {

// The day cycle: the day number and the day's zombie counters, the day setup,
// the spawn kicks, the kill routine, the reward grant, the load on entering
// the level, victory and defeat. One instance lives on across the level and
// the rewards room; it acts only in the level room.
//
// Timer 0: the reward grant, armed by the rewards room's take button.
class o_daysystem : public eng::Instance {
 public:
  double day = 0;
  double zombspawn = 0;  // the day's zombie total
  double zcreate = 0;    // still to spawn today
  double zcreated = 0;   // 1 from the day's counters being set to its last kill
  double fullz = 0;      // still to kill today
  double saveloaded = 0;
  double autoplayerselect = 0;  // 1 once the level has its soldiers for this visit
  double rew = 0;               // the reward waiting to be granted: cash ...
  double gift = 0;              // ... and a gift number 0 to 12
  double rewtaken = 0, gifttaken = 0;
  double autowarn = 0;  // kept only in the save file
  // The level's spawn points, in the level's own order. Taken again on every
  // entry of the level: the points of an earlier visit are gone.
  double o_zspawn_Amnt = 0;
  std::vector<eng::Id> o_zspawn_Array;

  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_alarm(int timer) override;
  void fields(eng::FieldVisitor& v) override;

  // One of the listed spawn points, each with equal chance (noone if none).
  eng::Id random_spawn_point();

 private:
  void list_spawn_points();
};

// Where zombies come out. Timer 0 is the spawn kick.
class o_zspawn01 : public eng::Instance {
 public:
  void on_alarm(int timer) override;
};

// Zombies to kill on a day (1 to 100); 0 outside the table.
double zombies_for_day(double day);

// The most zombies alive at once that the spawn points allow.
inline constexpr int kMaxZombiesAlive = 50;
// A spawn kick's countdown.
inline constexpr int kSpawnKickFrames = 25;

// Arms the point's spawn countdown unless it already runs.
void kick_spawn_point(o_zspawn01& point);

// The kill routine: one call for every zombie killed. Counts the day down and
// pays every selected soldier 20 cash.
void scr_RewardPlayer(eng::World& world);
// Counts a zombie off the day's remaining total (without pay); the day ends
// at zero. The kill routine does this; so does a zombie that leaves the room.
void count_down_zombie(eng::World& world);

void register_day_system();

}  // namespace battle
