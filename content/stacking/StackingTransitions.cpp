/*
 * Attaches animation parts to screen objects. Element comes first: it puts a TGUIElement on the
 * object, and the other functions add an effect component beside it and list it in that element.
 * Entrances and the pulse go into spawnEffects, exits into disappearEffects. Each function returns
 * its component, so a caller can tune it further.
 */
#include "content/stacking/StackingTransitions.h"

namespace stacking::content {

using namespace platform;

TGUIElement* Element(GameObject* go, float delay, TGUIElement* after) {
    auto* e = go->AddComponent<TGUIElement>();
    e->secondsToWaitToStart = delay;
    e->spawnAfterThisElement = after;
    return e;
}

TSpawnFromSide* SlideIn(TGUIElement* e, TSpawnFromSide::Side side, RectTransform* screen, float offset) {
    auto* fx = e->gameObject()->AddComponent<TSpawnFromSide>();
    fx->side = side;
    fx->animationVelocity = 2400;
    fx->afterMaxPointReachedAnimationVelocity = 300;
    // The current position becomes the slide's destination, so the element must be laid out before
    // this call; moving it later does not update the target.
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
    // Read once here, like the target in SlideIn.
    fx->targetPoint = static_cast<RectTransform*>(e->transform())->anchoredPosition();
    fx->canvasParentRect = screen;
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
    // The pulse is listed as a spawn effect, so it belongs to the element's appearance, not its
    // closing.
    e->spawnEffects.emplace_back(fx);
    return fx;
}

TFadeIn* FadeIn(TGUIElement* e, float velocity) {
    auto* fx = e->gameObject()->AddComponent<TFadeIn>();
    fx->animationVelocity = velocity;
    e->spawnEffects.emplace_back(fx);
    return fx;
}

TFadeOut* FadeOut(TGUIElement* e, float velocity) {
    auto* fx = e->gameObject()->AddComponent<TFadeOut>();
    fx->animationVelocity = velocity;
    e->disappearEffects.emplace_back(fx);
    return fx;
}

}  // namespace stacking::content
