/*
 * Each effect function needs an element made by Element and puts its component on that element's
 * object. The returned pointer lets the caller change values afterwards.
 */
#pragma once
// The stacking screens' transition pieces: they only add components and set values.
#include <string>

#include "games/stacking/TEnlarge.h"
#include "games/stacking/TFadeIn.h"
#include "games/stacking/TFadeOut.h"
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

// Transition pieces.
TGUIElement* Element(GameObject* go, float delay, TGUIElement* after = nullptr);
// Give the element its final position first: it is taken as the slide's target.
TSpawnFromSide* SlideIn(TGUIElement* e, TSpawnFromSide::Side side, platform::RectTransform* screen, float offset);
TMoveOffScreen* SlideOut(TGUIElement* e, TMoveOffScreen::Side side, platform::RectTransform* screen);
// One element can take several effects; each call appends one to its list.
TEnlarge* GrowIn(TGUIElement* e, float velocity, float overshoot);
TPulsate* Beat(TGUIElement* e, float velocity, float overshoot);
TFadeIn* FadeIn(TGUIElement* e, float velocity);
TFadeOut* FadeOut(TGUIElement* e, float velocity);  // a disappear effect

}  // namespace stacking::content
