#pragma once

namespace platform_jump {
// Adds the platform-jumping game to the app: its scenes "StartJump" and "JumpJump", their sprites,
// clips and templates, the revive reward (video order 15) and the bridge's lookup of the figure.
// Its video and rating buttons use the shell's coin orders (video 1, rating 1). Registering twice is
// harmless.
void RegisterModule();
}  // namespace platform_jump
