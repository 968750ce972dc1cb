#include "store/register.h"

namespace store {

void register_kinds() {}

}  // namespace store
