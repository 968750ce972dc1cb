#pragma once

namespace slots {

void register_slot_sounds();

}  // namespace slots
