#pragma once
// Small builders for the stacking screens: they only create objects and set values.
#include <string>

#include "games/stacking/TEnlarge.h"
#include "games/stacking/TFadeIn.h"
#include "games/stacking/TGUIElement.h"
#include "games/stacking/TMoveOffScreen.h"
#include "games/stacking/TPulsate.h"
#include "games/stacking/TSpawnFromSide.h"
#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace stacking::content {

using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;

// A root screen-overlay canvas (720x1280 reference).
GameObject* Screen(const std::string& name, int sortingOrder, Transform* parent);
// A rect centred on its parent's centre at `pos` with `size`.
GameObject* Rect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size);
platform::Image* Picture(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, Color color,
                         const std::string& sprite = "");
platform::Text* Label(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, const std::string& text,
                      int fontSize, Color color = Color::white());
// A rounded button with a centred label child "Text", bound to a named method when a target is given.
platform::Button* PushButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size,
                             const std::string& label, Color color, platform::Behaviour* target,
                             const std::string& method);

// Transition pieces.
TGUIElement* Element(GameObject* go, float delay, TGUIElement* after = nullptr);
TSpawnFromSide* SlideIn(TGUIElement* e, TSpawnFromSide::Side side, platform::RectTransform* screen, float offset);
TMoveOffScreen* SlideOut(TGUIElement* e, TMoveOffScreen::Side side, platform::RectTransform* screen);
TEnlarge* GrowIn(TGUIElement* e, float velocity, float overshoot);
TPulsate* Beat(TGUIElement* e, float velocity, float overshoot);
TFadeIn* FadeIn(TGUIElement* e, float velocity);

}  // namespace stacking::content
