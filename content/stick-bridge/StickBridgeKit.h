#pragma once
// Content helpers of this game that the shared kit lacks: 3D colliders for the flat world sprites (the
// course is judged by 3D rays and triggers).
#include <string>

#include "content/kit/Kit.h"
#include "platform/physics3d/Collider.h"

namespace stick_bridge::content {

using kit::SpriteDef;
using kit::WorldSprite;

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
