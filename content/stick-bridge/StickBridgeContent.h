#pragma once

namespace stick_bridge::content {

// Sprites, clips, language tables, the cherry template and the scene "TGame3".
void RegisterContent();

void RegisterAssets();
void RegisterLanguages();
void RegisterTemplates();
void BuildTGame3();

}  // namespace stick_bridge::content
