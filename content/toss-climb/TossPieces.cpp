/*
 * Builds the world-space objects that the toss scenes and templates share. Figure and Caption each
 * turn a definition struct into one new object under the given parent and return the component
 * that shows it, so a caller can hang children or add behaviours through it. TossCamera and Music
 * make ready-made objects from the kit and add the shell's components to them.
 */
#include "content/toss-climb/TossPieces.h"

#include <algorithm>

#include "content/kit/Kit.h"
#include "content/toss-climb/TossContent.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/BGMusic.h"
#include "shell/BackMainScene.h"
#include "shell/Service.h"

namespace toss_climb::content {

using namespace platform;

SpriteRenderer* Figure(Transform* parent, const FigureDef& d) {
    GameObject* go = GameObject::Create(d.name, parent);
    if (!d.tag.empty()) go->setTag(d.tag);
    go->transform()->setLocalPosition(d.pos);
    go->transform()->setLocalScale(Vector3(d.scale, 1));
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->setSprite(d.sprite);
    sr->color = d.color;
    sr->sortingOrder = d.order;
    sr->setEnabled(d.visible);
    if (d.kinematicBody) {
        auto* rb = go->AddComponent<Rigidbody2D>();
        rb->setBodyType(RigidbodyType2D::Kinematic);
        rb->setGravityScale(0);
        rb->setFreezeRotation(true);
    }
    const Sprite* sprite = Sprites::Get(d.sprite);
    // Colliders take the sprite's own size, before the scale set above. A name that Sprites::Get
    // doesn't find falls back to 1 by 1, so sprites have to be registered before pressable figures
    // are built.
    const Vector2 size = sprite ? sprite->size : Vector2(1, 1);
    if (d.press == Press::Box) go->AddComponent<BoxCollider2D>()->setSize(size);
    // The longer side decides the circle: a sprite of 0.7 by 1.4 gets radius 0.7, which covers its
    // full height and reaches past its narrow sides.
    if (d.press == Press::Circle) go->AddComponent<CircleCollider2D>()->setRadius(std::max(size.x, size.y) / 2);
    return sr;
}

TextMesh* Caption(Transform* parent, const CaptionDef& d) {
    GameObject* go = GameObject::Create(d.name, parent);
    if (!d.tag.empty()) go->setTag(d.tag);
    go->transform()->setLocalPosition(d.pos);
    auto* tm = go->AddComponent<TextMesh>();
    tm->text = d.text;
    tm->fontSize = 10;
    tm->characterSize = d.size;
    tm->color = d.color;
    tm->anchor = TextAnchor::MiddleCenter;
    tm->alignment = TextAlignment::Center;
    tm->fontStyle = d.bold ? FontStyle::Bold : FontStyle::Normal;
    tm->sortingOrder = d.order;
    return tm;
}

void TossCamera(Color background) {
    Camera* cam = kit::Camera({.background = background, .size = 5});
    cam->gameObject()->AddComponent<shell::Service>();
    cam->gameObject()->AddComponent<shell::BackMainScene>();
}

void Music() {
    GameObject* go = GameObject::Create("BGMusic");
    kit::Source(go->transform(), {.name = "", .clip = kMusic, .volume = 0.6f, .loop = true, .playOnAwake = true});
    go->AddComponent<shell::BGMusic>();
}

}  // namespace toss_climb::content
