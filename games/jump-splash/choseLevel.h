#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "games/jump-splash/gameManager.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/ui/Image.h"

namespace jump_splash {

// Picks the run's palette when the scene loads, paints the tiles and the paint with it, colours each
// new splash, and keeps the four-entry selector display up to date.
class choseLevel : public platform::Behaviour {
public:
    gameManager::Palette mainColor{};
    std::shared_ptr<platform::Material> textureMaterial, splashMaterial;
    // A selector entry: its image and its lock child.
    struct Entry {
        platform::Ref<platform::Image> image;
        platform::Ref<platform::GameObject> lock;
    };
    std::vector<Entry> level;
    std::array<std::array<std::string, 2>, 4> levelSprites;  // level0..level3: 0 open, 1 selected
    std::vector<Entry> levels;
    std::string color;

    void Start() override;
    void Update() override;

    // Colours a new paint decal (its first child's own material) and the shared paint with entry i.
    void randomColor(platform::GameObject* decal, int i);
    void checkLevelList();
};

}  // namespace jump_splash
