#pragma once
// Builders shared by the knife scenes (content only).
#include "content/kit/Icons.h"
#include "platform/Engine.h"

namespace platform {
class Button;
}

namespace knife::content {

inline constexpr int kDesignCount = 8;
inline constexpr int kLogCount = 50;
inline constexpr int kBossCount = 3;

void RegisterAssets();
void RegisterTemplates();
void BuildHome2();
void BuildTGame2();

// Objects both scenes hold.
platform::GameObject* MakeMainCamera();
platform::GameObject* MakeAudioController();
platform::GameObject* MakeGeneralFunction();
platform::GameObject* MakeToast();
platform::GameObject* MakeSettings(int sortingOrder);

}  // namespace knife::content
