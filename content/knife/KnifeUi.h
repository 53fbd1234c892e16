#pragma once
// Small builders for the knife scenes' UI: they only create objects and set values.
#include <string>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace knife::content {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// A screen-overlay canvas root (720x1280 reference).
GameObject* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent = nullptr);
// A rect placed by anchor point (0..1 of the parent), position offset and size.
GameObject* MakeRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size);
// A rect that fills its parent.
GameObject* MakeFill(const std::string& name, Transform* parent);
platform::Image* MakeImage(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                           Color color, const std::string& sprite = "");
platform::Text* MakeText(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                         const std::string& text, int fontSize, Color color = Color::white(),
                         platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A button with a coloured background and a centred label child "Text".
platform::Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                             const std::string& label, Color color, platform::Behaviour* target,
                             const std::string& method, const std::string& sprite = "knife/ui/rounded");
// A toggle with a box and a checkmark child, and a label to its left.
platform::Toggle* MakeToggle(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos,
                             const std::string& label);

}  // namespace knife::content
