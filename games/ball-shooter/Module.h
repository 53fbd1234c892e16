#pragma once

namespace ball_shooter {
// Adds the brick-rows ball shooter to the app: the scene "Ball", its templates, sprites and clips,
// the revive (video order 12) and the points video (order 14). Registering twice is harmless.
void RegisterModule();
}  // namespace ball_shooter
