#pragma once
// Plain UI builders shared by the hub's and the games' scene content: they only create objects and
// set values, so each game keeps its own sprites, colours and layout.
#include <string>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace shell::kit {

// A canvas with a sorting order; a root one when no parent is given.
platform::GameObject* MakeCanvas(const std::string& name, int sortingOrder, platform::Transform* parent = nullptr);
// A rect placed by anchor point (0..1 of the parent), position offset and size, pivot at its centre.
platform::GameObject* MakeRect(const std::string& name, platform::Transform* parent, platform::Vector2 anchor,
                               platform::Vector2 pos, platform::Vector2 size);
// A rect that fills its parent.
platform::GameObject* MakeFill(const std::string& name, platform::Transform* parent);
platform::Image* MakeImage(const std::string& name, platform::Transform* parent, platform::Vector2 anchor,
                           platform::Vector2 pos, platform::Vector2 size, platform::Color color,
                           const std::string& sprite = "");
// A label that lets clicks through.
platform::Text* MakeText(const std::string& name, platform::Transform* parent, platform::Vector2 anchor,
                         platform::Vector2 pos, platform::Vector2 size, const std::string& text, int fontSize,
                         platform::Color color = platform::Color::white(),
                         platform::TextAnchor align = platform::TextAnchor::MiddleCenter);
// A button on an image background; a click calls `method` on `target` when a target is given.
platform::Button* MakeImageButton(const std::string& name, platform::Transform* parent, platform::Vector2 anchor,
                                  platform::Vector2 pos, platform::Vector2 size, platform::Color color,
                                  const std::string& sprite, platform::Behaviour* target = nullptr,
                                  const std::string& method = "");
// MakeImageButton with, unless `label` is empty, a centred white label child "Text" sized to the button.
platform::Button* MakeButton(const std::string& name, platform::Transform* parent, platform::Vector2 anchor,
                             platform::Vector2 pos, platform::Vector2 size, const std::string& label,
                             platform::Color color, platform::Behaviour* target, const std::string& method,
                             const std::string& sprite);

}  // namespace shell::kit
