#pragma once

#include "engine/core/instance.h"

namespace eng {
class World;
}

namespace battle {

class object_sol_idle;
class o_z01_idle;

// What the squad's rules measure, shared by every command. A squad soldier
// looks at the zombie nearest to him (his target) and at the gap between his
// collision box and a zombie's (0 while they overlap).
struct SquadSight {
  bool zombies = false;      // any zombie is about
  bool gate_switch = false;  // the preparation phase: no squad shot is made
  o_z01_idle* target = nullptr;
};
SquadSight look_around(object_sol_idle& s);

// The smallest gap between his box and any zombie's.
double nearest_zombie_gap(object_sol_idle& s);
// The gap between his box and one instance's.
double gap_to(const object_sol_idle& s, const eng::Instance& other);

// Which blockers a line of sight must pass: placed items and walls always,
// doors only where the command says so.
enum class SightLine { kItemsWallsDoors, kItemsWalls };
bool line_clear(object_sol_idle& s, const eng::Instance& target, SightLine which);

bool touching_zombie(object_sol_idle& s);

// Facing angle and motion direction both towards a point.
void face_point(object_sol_idle& s, double px, double py);
// The facing angle only.
void turn_to_point(object_sol_idle& s, double px, double py);
// One walk step of at most `size` pixels towards a point, around solid
// instances; it moves his position directly, not his motion speed.
void walk_step(object_sol_idle& s, double px, double py, double size);

bool shows(const object_sol_idle& s, const char* sprite);
// Shows a sprite with an animation speed; the frame runs on.
void show(object_sol_idle& s, const char* sprite, double speed);
// Shows a sprite held at frame 0.
void show_held(object_sol_idle& s, const char* sprite);
// The stab animation comes onto `frame` in this frame. The stab sprite is
// entered on a whole frame and runs at half a frame a step, so it stands on
// each frame in turn; a pose taken over mid-frame from another weapon's
// animation is caught when it passes the frame rather than never.
bool stab_on_frame(const object_sol_idle& s, const char* sprite, double frame);

}  // namespace battle
