/*
 * On Awake, registers this object through KeepFirstAcrossLoads, with `instance` as the shared
 * slot.
 */
#include "shell/BGMusic.h"

namespace shell {

void BGMusic::Awake() { platform::KeepFirstAcrossLoads(instance, this); }

}  // namespace shell
