/*
 * Holds the tunable values of each effect in a small struct, so a scene can name just the ones it
 * changes and pass the result with the element to the matching function.
 */
#pragma once
// Screen-effect pieces for the scene: each adds one effect of the kit to an element and sets its values.
#include "games/ball-shooter/Enlarge.h"
#include "games/ball-shooter/FadeIn.h"
#include "games/ball-shooter/GUIElement.h"
#include "games/ball-shooter/MoveOffScreen.h"
#include "games/ball-shooter/Pulsate.h"
#include "games/ball-shooter/SpawnFromSide.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace ball_shooter::content {

struct ElementDef {
    float delay = 0;
};
GUIElement* Element(platform::GameObject* go, const ElementDef& d = {});

struct SlideInDef {
    // The slides have no default argument because this has no usable default: the pointer is
    // handed to the effect unchecked, so the caller should set it.
    platform::RectTransform* screen = nullptr;
    SpawnFromSide::Side side = SpawnFromSide::Side::left;
    float offset = 30;
    float velocity = 2400;
    float settleVelocity = 300;
};
SpawnFromSide* SlideIn(GUIElement* e, const SlideInDef& d);

struct SlideOutDef {
    platform::RectTransform* screen = nullptr;
    MoveOffScreen::Side side = MoveOffScreen::Side::bottom;
    float velocity = 3000;
};
MoveOffScreen* SlideOut(GUIElement* e, const SlideOutDef& d);

struct GrowDef {
    float velocity = 6;
    float overshoot = 0.25f;
};
Enlarge* GrowIn(GUIElement* e, const GrowDef& d = {});
// These gentler values apply only when the argument is left out. Passing {.velocity = 1} takes
// overshoot from GrowDef, 0.25 rather than 0.1.
Pulsate* Beat(GUIElement* e, const GrowDef& d = {.velocity = 0.6f, .overshoot = 0.1f});

struct FadeDef {
    float velocity = 3;
};
FadeIn* Fade(GUIElement* e, const FadeDef& d = {});

}  // namespace ball_shooter::content
