/*
 * Registers the game's content once; a refused claim returns before it.
 */
#include "games/stacking/Module.h"

#include "content/stacking/StackingContent.h"
#include "shell/Module.h"

namespace stacking {

void RegisterModule() {
    if (!shell::Module::Claim("stacking")) return;
    content::RegisterContent();
}

}  // namespace stacking
