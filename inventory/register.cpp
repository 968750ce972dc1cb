#include "inventory/register.h"

namespace inventory {

void register_kinds() {}

}  // namespace inventory
