/*
 * Registers the game's assets, then its templates, then the scene builder under its name, and
 * forms each skin's sprite names by appending its index to a fixed prefix.
 */
#include "content/snake-blocks/SnakeContent.h"

#include "platform/Engine.h"

namespace snake_blocks::content {

std::string HeadSprite(int skin) { return "snake-blocks/head" + std::to_string(skin); }
std::string BodySprite(int skin) { return "snake-blocks/body" + std::to_string(skin); }
std::string TailSprite(int skin) { return "snake-blocks/tail" + std::to_string(skin); }

void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("Snake", &BuildSnake);
}

}  // namespace snake_blocks::content
