#pragma once

namespace battle {

// The sounds of the day's flow: buttons, the gate opening, the rewards room.
void register_day_flow_sounds();

}  // namespace battle
