#pragma once

namespace frontend {

// The manual's rooms, their buttons, and the title and text controls.
void register_manuals();

}  // namespace frontend
