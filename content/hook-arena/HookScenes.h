#pragma once
// Builders shared by the hook arena scenes (content only).
#include <string>

#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace hook_arena {
class GameManager_hook;
}

namespace hook_arena::content {

inline constexpr int kSkinCount = 6;
inline constexpr int kLayoutCount = 10;

void RegisterAssets();
void RegisterTemplates();
void BuildHookEntry();
void BuildMenu();
void BuildGame();

// A flat-coloured primitive placed under a parent, optionally solid for physics.
struct PartDef {
    std::string name{};
    platform::PrimitiveMesh mesh = platform::PrimitiveMesh::Cube;
    platform::Vector3 pos{0, 0, 0};
    platform::Vector3 euler{0, 0, 0};
    platform::Vector3 scale{1, 1, 1};
    platform::Color color = platform::Color::white();
    bool solid = false;  // a static box collider of the part's size
};
platform::GameObject* Part(platform::Transform* parent, const PartDef& d);

// The bridge camera every scene of the game carries.
platform::GameObject* MainCamera(platform::Vector3 position, platform::Vector3 euler, float fieldOfView,
                                 platform::Color background);

// "GameManager": the level holder with every template, the click sound and the kill sound.
GameManager_hook* MakeGameManager();

// The label texts in the languages the labels follow (empty: the Chinese text stays).
struct Translations {
    std::string rus{}, oman{}, france{}, vietnam{}, brazil{};
};
void Translate(platform::GameObject* label, const Translations& t);

}  // namespace hook_arena::content
