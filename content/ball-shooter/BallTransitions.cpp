/*
 * Turns plain settings into effect components on a screen element. Element must run first, because
 * the other functions need the GUIElement it returns and add their component to the same game
 * object. Each effect is also entered in one of the element's lists: SlideOut in disappearEffects,
 * the others in spawnEffects.
 */
#include "content/ball-shooter/BallTransitions.h"

namespace ball_shooter::content {

using namespace platform;

GUIElement* Element(GameObject* go, const ElementDef& d) {
    auto* e = go->AddComponent<GUIElement>();
    e->secondsToWaitToStart = d.delay;
    return e;
}

SpawnFromSide* SlideIn(GUIElement* e, const SlideInDef& d) {
    auto* fx = e->gameObject()->AddComponent<SpawnFromSide>();
    fx->side = d.side;
    fx->maxReachOffset = d.offset;
    fx->animationVelocity = d.velocity;
    fx->afterMaxPointReachedAnimationVelocity = d.settleVelocity;
    fx->canvasParentRect = d.screen;
    // The resting point is read at the time of this call, so position the element first; a later
    // move does not update it. The cast is unchecked and needs an element with a RectTransform.
    fx->targetPoint = static_cast<RectTransform*>(e->transform())->anchoredPosition();
    e->spawnEffects.emplace_back(fx);
    return fx;
}

MoveOffScreen* SlideOut(GUIElement* e, const SlideOutDef& d) {
    auto* fx = e->gameObject()->AddComponent<MoveOffScreen>();
    fx->side = d.side;
    fx->animationVelocity = d.velocity;
    fx->canvasParentRect = d.screen;
    // Read once, as in SlideIn, so layout has to be final here too.
    fx->targetPoint = static_cast<RectTransform*>(e->transform())->anchoredPosition();
    e->disappearEffects.emplace_back(fx);
    return fx;
}

Enlarge* GrowIn(GUIElement* e, const GrowDef& d) {
    auto* fx = e->gameObject()->AddComponent<Enlarge>();
    fx->enlargmentVelocity = d.velocity;
    fx->maxDilatationOffset = d.overshoot;
    e->spawnEffects.emplace_back(fx);
    return fx;
}

Pulsate* Beat(GUIElement* e, const GrowDef& d) {
    auto* fx = e->gameObject()->AddComponent<Pulsate>();
    fx->enlargmentVelocity = d.velocity;
    fx->maxDilatationOffset = d.overshoot;
    e->spawnEffects.emplace_back(fx);
    return fx;
}

FadeIn* Fade(GUIElement* e, const FadeDef& d) {
    auto* fx = e->gameObject()->AddComponent<FadeIn>();
    fx->animationVelocity = d.velocity;
    e->spawnEffects.emplace_back(fx);
    return fx;
}

}  // namespace ball_shooter::content
