#pragma once

namespace items {

void register_item_sounds();

}  // namespace items
