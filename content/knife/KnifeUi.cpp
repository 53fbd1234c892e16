#include "content/knife/KnifeUi.h"

namespace knife::content {

using namespace platform;

GameObject* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* c = go->AddComponent<Canvas>();
    c->sortingOrder = sortingOrder;
    return go;
}

GameObject* MakeRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    static_cast<RectTransform*>(go->transform())->Set(anchor, anchor, Vector2(0.5f, 0.5f), pos, size);
    return go;
}

GameObject* MakeFill(const std::string& name, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    static_cast<RectTransform*>(go->transform())->Stretch();
    return go;
}

Image* MakeImage(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, Color color,
                 const std::string& sprite) {
    GameObject* go = MakeRect(name, parent, anchor, pos, size);
    auto* img = go->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    return img;
}

Text* MakeText(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
               const std::string& text, int fontSize, Color color, TextAnchor align) {
    GameObject* go = MakeRect(name, parent, anchor, pos, size);
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    t->raycastTarget = false;
    return t;
}

Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                   const std::string& label, Color color, Behaviour* target, const std::string& method,
                   const std::string& sprite) {
    Image* bg = MakeImage(name, parent, anchor, pos, size, color, sprite);
    auto* b = bg->gameObject()->AddComponent<Button>();
    b->targetGraphic = bg;
    if (target) b->onClick.AddPersistent(target, method);
    if (!label.empty())
        MakeText("Text", bg->transform(), Vector2(0.5f, 0.5f), Vector2(0, 0), size, label,
                 static_cast<int>(size.y * 0.4f), Color::white());
    return b;
}

Toggle* MakeToggle(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, const std::string& label) {
    Image* box = MakeImage(name, parent, anchor, pos, Vector2(80, 80), Color(0.9f, 0.9f, 0.9f), "knife/ui/rounded");
    auto* t = box->gameObject()->AddComponent<Toggle>();
    t->targetGraphic = box;
    Image* check = MakeImage("Checkmark", box->transform(), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(56, 56),
                             Color(0.2f, 0.75f, 0.3f), "knife/ui/rounded");
    check->raycastTarget = false;
    t->checkmark = check;
    MakeText("Label", box->transform(), Vector2(0.5f, 0.5f), Vector2(-200, 0), Vector2(260, 70), label, 36,
             Color::white(), TextAnchor::MiddleRight);
    return t;
}

}  // namespace knife::content
