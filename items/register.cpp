#include "items/register.h"

namespace items {

void register_kinds() {}

}  // namespace items
