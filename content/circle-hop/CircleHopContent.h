#pragma once

namespace circle_hop::content {
// Sprites, clips, character templates and the scene "game3" of the circle-hopping game.
void RegisterContent();
}  // namespace circle_hop::content
