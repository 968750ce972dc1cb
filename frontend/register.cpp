#include "frontend/register.h"

namespace frontend {

void register_kinds() {}

}  // namespace frontend
