#pragma once

namespace stacking::content {

// Sprites, clips, the ring template and the scene "Game5".
void RegisterContent();

// Pieces of the registration (content only).
void RegisterAssets();
void RegisterTemplates();
void BuildGame5();

}  // namespace stacking::content
