#pragma once
// World pieces that the menu and the levels share, as def structs like the kit's.
#include <string>

#include "platform/Engine.h"

namespace water_glass::content {

struct BlockDef {
    std::string name = "Block";
    platform::Vector2 pos{0, 0};
    platform::Vector2 size{1, 1};
    float angle = 0;  // degrees
    platform::Color color{0.35f, 0.3f, 0.28f};
    std::string tag{};  // "Hot", "Obstacle", ...
    bool body = false;  // a dynamic body (held still until the level starts)
    float friction = 0.6f;
    int sortingOrder = 0;
};
// A box with a sprite and a collider: static unless `body`.
platform::GameObject* Block(const BlockDef& d);

struct GlassDef {
    platform::Vector2 bottomLeft{0, -4};  // outer corner
    platform::Vector2 size{1.4f, 1.7f};
    bool body = true;  // a body tagged "GlassParent" (levels); the menu's glass stands still
};
// A glass of three walls; child 0 is its face sprite, "GlassFill" its inner trigger, "GlassOut" the
// trigger around it (both on "Ignore Raycast"). Returns the root; the caller adds the counters.
platform::GameObject* Glass(const GlassDef& d);

struct TapDef {
    platform::Vector2 pos{0, 3};
    bool generator = true;  // a level tap (disabled until the start); false: the menu's tap
};
platform::GameObject* Tap(const TapDef& d);

}  // namespace water_glass::content
