#pragma once

#include "engine/core/instance.h"

namespace battle {

class object_sol_idle;

// The soldiers the player does not steer obey one group command, `command`
// of the COMMAND button: follow me (1), stay and attack (4), stay idle (5)
// or protect the colony (7). This is the second part of every soldier's own
// step; the selected soldier runs only its first two lines, the rest is the
// squad's. It decides where a squad soldier walks and faces, the pose he
// shows, when his fire timer is armed and when he slashes with the knife;
// the fire timer makes the shots.
void squad_step(object_sol_idle& s);

// The commands' rules, one per command (squad_follow.cpp, squad_stay_attack.cpp,
// squad_protect.cpp).
void follow_me(object_sol_idle& s);
void stay_idle(object_sol_idle& s);
void stay_and_attack(object_sol_idle& s);
void protect_colony(object_sol_idle& s);

// The point followers walk to under follow me: it sits on the select ring
// every frame and goes when the command changes or the ring is gone. Its
// outline is a wide square round the leader, so followers gather about him
// instead of pushing into him.
class o_com_guide01 : public eng::Instance {
 public:
  void on_step() override;
};

void register_squad();

}  // namespace battle
