#include "save/register.h"

namespace save {

void register_kinds() {}

}  // namespace save
