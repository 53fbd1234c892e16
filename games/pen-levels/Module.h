#pragma once

namespace pen_levels {
// Adds the pen game to the app: "PreLoad", "PX1".."PX30", "ShopCharacter", their templates, video order
// 22 (ten pen coins) and the level scenes' case of the back key's "to the hub" row. Registering twice is
// harmless.
void RegisterModule();
}  // namespace pen_levels
