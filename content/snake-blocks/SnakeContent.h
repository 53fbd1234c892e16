#pragma once
#include <string>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace snake_blocks::content {

// Sprites, clips, the part, block, wall, pickup and burst templates, and the scene "Snake".
void RegisterContent();

void RegisterAssets();
void RegisterTemplates();
void BuildSnake();
// One snake part (the scene's head and the body template).
platform::GameObject* MakePart(const std::string& name, platform::Transform* parent);

// Resource names.
inline const std::string kBodyTemplate = "snake-blocks/Body";
inline const std::string kNormalBlockTemplate = "snake-blocks/NormalBlock";
inline const std::string kLineBlockTemplate = "snake-blocks/LineBlock";
inline const std::string kCapBlockTemplate = "snake-blocks/CapBlock";
inline const std::string kBurstTemplate = "snake-blocks/Burst";
inline constexpr int kSkinCount = 6;
std::string HeadSprite(int skin);
std::string BodySprite(int skin);
std::string TailSprite(int skin);

}  // namespace snake_blocks::content
