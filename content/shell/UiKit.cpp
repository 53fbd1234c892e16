/*
 * Builds UI objects in layers: a placed rect, then an image or text on it, then a button on the
 * image, then a label on the button. Each layer calls the one below, so a change to MakeRect's
 * placement moves everything except canvases and fills. The component builders return the
 * component, from which the caller reaches the object.
 */
#include "content/shell/UiKit.h"

namespace shell::kit {

using namespace platform;

GameObject* MakeCanvas(const std::string& name, int sortingOrder, Transform* parent) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return go;
}

GameObject* MakeRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    // Creating the object with a RectTransform is what makes the unchecked static_cast below
    // valid.
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    // One anchor serves as both minimum and maximum, so the rect keeps its size when the parent is
    // resized. With anchor (0.5, 1), size (200, 100) and pos (0, -50), its top edge meets the
    // parent's top.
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
    auto* img = MakeRect(name, parent, anchor, pos, size)->AddComponent<Image>();
    img->color = color;
    img->sprite = sprite;
    return img;
}

Text* MakeText(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
               const std::string& text, int fontSize, Color color, TextAnchor align) {
    auto* t = MakeRect(name, parent, anchor, pos, size)->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    // A button's label covers the whole button, so it must not take the click from the image
    // behind it.
    t->raycastTarget = false;
    return t;
}

Button* MakeImageButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                        Color color, const std::string& sprite, Behaviour* target, const std::string& method) {
    Image* bg = MakeImage(name, parent, anchor, pos, size, color, sprite);
    auto* b = bg->gameObject()->AddComponent<Button>();
    b->targetGraphic = bg;
    // Without a target no listener is added and `method` is ignored.
    if (target) b->onClick.AddPersistent(target, method);
    return b;
}

Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                   const std::string& label, Color color, Behaviour* target, const std::string& method,
                   const std::string& sprite) {
    Button* b = MakeImageButton(name, parent, anchor, pos, size, color, sprite, target, method);
    // The font size is 40% of the height, cut to a whole number: a button 64 high gives 25.6,
    // hence 25.
    if (!label.empty())
        MakeText("Text", b->transform(), Vector2(0.5f, 0.5f), Vector2(0, 0), size, label,
                 static_cast<int>(size.y * 0.4f));
    return b;
}

}  // namespace shell::kit
