#pragma once
// Content helpers of this game that the shared kit lacks: flat world sprites, with or without a 3D
// collider (the course is judged by 3D rays and triggers).
#include <string>

#include "content/kit/Kit.h"
#include "platform/physics3d/Collider.h"

namespace stick_bridge::content {

struct SpriteDef {
    std::string name{};
    platform::Vector3 pos{0, 0, 0};  // local
    platform::Vector3 scale{1, 1, 1};
    platform::Vector3 euler{0, 0, 0};
    platform::Color color = platform::Color::white();
    std::string sprite = kit::kSquare;  // 1x1 unit: the scale is the world size
    int order = 0;
    std::string tag{};
    bool active = true;
};
// An object with a sprite renderer (no sprite when `sprite` is empty).
platform::GameObject* WorldSprite(platform::Transform* parent, const SpriteDef& d);

struct BoxDef {
    platform::Vector3 size{1, 1, 1};
    platform::Vector3 center{0, 0, 0};
    bool trigger = false;
    bool kinematicBody = false;  // a kinematic body without gravity on the same object
};
platform::BoxCollider* Box(platform::GameObject* go, const BoxDef& d);

// A button's named call with no argument, spelled out whole so that no field is left implicit.
inline kit::Call On(platform::Behaviour* target, const std::string& method) { return kit::Call{target, method, {}}; }

}  // namespace stick_bridge::content
