#pragma once

namespace knife::content {
// Sprites, clips, templates and the two scenes of the knife game ("Home2", "TGame2").
void RegisterContent();
}  // namespace knife::content
