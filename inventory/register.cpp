#include "inventory/register.h"

#include "inventory/inv_button.h"

namespace inventory {

void register_kinds() { register_inv_button(); }

}  // namespace inventory
