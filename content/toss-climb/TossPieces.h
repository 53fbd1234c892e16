#pragma once
// World-space pieces of the toss scenes (the kit covers the UI): a sprite figure, optionally tagged and
// pressable, and a caption drawn in the world.
#include <string>

#include "platform/Engine.h"
#include "platform/render/TextMesh.h"

namespace platform {
class SpriteRenderer;
}

namespace toss_climb::content {

enum class Press { None, Box, Circle };

struct FigureDef {
    std::string name{};
    std::string sprite{};
    platform::Vector3 pos{0, 0, 0};
    platform::Vector2 scale{1, 1};
    platform::Color color = platform::Color::white();
    int order = 0;
    std::string tag{};
    Press press = Press::None;   // a collider sized to the sprite, for presses on the object
    bool kinematicBody = false;  // moved by velocity
    bool visible = true;
};
platform::SpriteRenderer* Figure(platform::Transform* parent, const FigureDef& d);

struct CaptionDef {
    std::string name = "Caption";
    std::string text{};
    platform::Vector3 pos{0, 0, 0};
    float size = 0.4f;  // line height, world units
    platform::Color color = platform::Color::white();
    int order = 10;
    std::string tag{};
    bool bold = true;
};
platform::TextMesh* Caption(platform::Transform* parent, const CaptionDef& d);

// "Main Camera" with the bridge and the back-key router of this hub family.
void TossCamera(platform::Color background);
// The shared music object (kept across the game's scenes by the shell's component).
void Music();

}  // namespace toss_climb::content
