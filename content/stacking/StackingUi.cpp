/*
 * Wraps the shared UI kit for the stacking screens and adds their animation parts. The builders
 * pass their arguments on with the anchor fixed at the parent's centre, and the buttons also with
 * a fixed sprite. Element then marks an object as animated, and the remaining functions attach
 * effects to it, listed either for its appearance or for its closing.
 */
#include "content/stacking/StackingUi.h"

#include "content/shell/UiKit.h"

namespace stacking::content {

using namespace platform;

namespace {
// An anchor in fractions of the parent. Positions are offsets from it: (0, 100) means 100 units
// above the parent's centre, whatever the parent's size.
const Vector2 kCentre(0.5f, 0.5f);
}

// The stacking screens place everything from their parent's centre.
GameObject* Screen(const std::string& name, int sortingOrder, Transform* parent) {
    return shell::kit::MakeCanvas(name, sortingOrder, parent);
}

GameObject* Rect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    return shell::kit::MakeRect(name, parent, kCentre, pos, size);
}

Image* Picture(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, Color color,
               const std::string& sprite) {
    return shell::kit::MakeImage(name, parent, kCentre, pos, size, color, sprite);
}

Text* Label(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, const std::string& text,
            int fontSize, Color color) {
    return shell::kit::MakeText(name, parent, kCentre, pos, size, text, fontSize, color);
}

// The handler is given as an object and a method name in a string, so a renamed method must be
// changed at the call too. The sprite must have been registered by RegisterAssets.
Button* PushButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, const std::string& label,
                   Color color, Behaviour* target, const std::string& method) {
    return shell::kit::MakeButton(name, parent, kCentre, pos, size, label, color, target, method,
                                  "stacking/ui/rounded");
}

TGUIElement* Element(GameObject* go, float delay, TGUIElement* after) {
    auto* e = go->AddComponent<TGUIElement>();
    e->secondsToWaitToStart = delay;
    // A null `after` ties the element to no other, which leaves just its own delay.
    e->spawnAfterThisElement = after;
    return e;
}

// Moves an element in from one side; `screen` is the rect the effect measures against and `offset`
// its overshoot limit.
TSpawnFromSide* SlideIn(TGUIElement* e, TSpawnFromSide::Side side, RectTransform* screen, float offset) {
    auto* fx = e->gameObject()->AddComponent<TSpawnFromSide>();
    fx->side = side;
    fx->animationVelocity = 2400;
    fx->afterMaxPointReachedAnimationVelocity = 300;
    // Copies the position the element has now, so lay it out before adding the slide.
    fx->targetPoint = static_cast<RectTransform*>(e->transform())->anchoredPosition();
    fx->maxReachOffset = offset;
    fx->canvasParentRect = screen;
    e->spawnEffects.emplace_back(fx);
    return fx;
}

TMoveOffScreen* SlideOut(TGUIElement* e, TMoveOffScreen::Side side, RectTransform* screen) {
    auto* fx = e->gameObject()->AddComponent<TMoveOffScreen>();
    fx->side = side;
    fx->animationVelocity = 3000;
    fx->targetPoint = static_cast<RectTransform*>(e->transform())->anchoredPosition();
    fx->canvasParentRect = screen;
    // Goes into the closing list; in spawnEffects it would belong to the element's appearance.
    e->disappearEffects.emplace_back(fx);
    return fx;
}

TEnlarge* GrowIn(TGUIElement* e, float velocity, float overshoot) {
    auto* fx = e->gameObject()->AddComponent<TEnlarge>();
    fx->enlargmentVelocity = velocity;
    fx->maxDilatationOffset = overshoot;
    e->spawnEffects.emplace_back(fx);
    return fx;
}

TPulsate* Beat(TGUIElement* e, float velocity, float overshoot) {
    auto* fx = e->gameObject()->AddComponent<TPulsate>();
    fx->enlargmentVelocity = velocity;
    fx->maxDilatationOffset = overshoot;
    e->spawnEffects.emplace_back(fx);
    return fx;
}

TFadeIn* FadeIn(TGUIElement* e, float velocity) {
    auto* fx = e->gameObject()->AddComponent<TFadeIn>();
    fx->animationVelocity = velocity;
    e->spawnEffects.emplace_back(fx);
    return fx;
}

}  // namespace stacking::content
