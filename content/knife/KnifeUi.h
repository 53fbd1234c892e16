#pragma once
// Small builders for the knife scenes' UI: they only create objects and set values.
#include <string>

#include "content/shell/UiKit.h"
#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace knife::content {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

using shell::kit::MakeCanvas;
using shell::kit::MakeFill;
using shell::kit::MakeImage;
using shell::kit::MakeRect;
using shell::kit::MakeText;

// A button with a coloured background (the knife rounded sprite unless given) and a centred label child "Text".
inline platform::Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos,
                                    Vector2 size, const std::string& label, Color color, platform::Behaviour* target,
                                    const std::string& method, const std::string& sprite = "knife/ui/rounded") {
    return shell::kit::MakeButton(name, parent, anchor, pos, size, label, color, target, method, sprite);
}
// A toggle with a box and a checkmark child, and a label to its left.
platform::Toggle* MakeToggle(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos,
                             const std::string& label);

}  // namespace knife::content
