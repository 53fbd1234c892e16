#include "content/stacking/StackingUi.h"

namespace stacking::content {

using namespace platform;

GameObject* Screen(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
}

GameObject* Rect(const std::string& name, Transform* parent, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    static_cast<RectTransform*>(go->transform())->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
    return go;
}

Image* Picture(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, Color color,
               const std::string& sprite) {
    auto* img = Rect(name, parent, pos, size)->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    return img;
}

Text* Label(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, const std::string& text,
            int fontSize, Color color) {
    auto* t = Rect(name, parent, pos, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = TextAnchor::MiddleCenter;
    t->raycastTarget = false;
    return t;
}

Button* PushButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, const std::string& label,
                   Color color, Behaviour* target, const std::string& method) {
    Image* bg = Picture(name, parent, pos, size, color, "stacking/ui/rounded");
    auto* b = bg->gameObject()->AddComponent<Button>();
    b->targetGraphic = bg;
    if (target) b->onClick.AddPersistent(target, method);
    if (!label.empty()) Label("Text", bg->transform(), {0, 0}, size, label, static_cast<int>(size.y * 0.4f));
    return b;
}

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
