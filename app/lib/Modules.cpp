#include "app/lib/Modules.h"

namespace app {
void RegisterModules() {}
}  // namespace app
