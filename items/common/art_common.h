#pragma once

namespace items {

void register_common_art();

}  // namespace items
