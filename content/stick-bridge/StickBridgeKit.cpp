#include "content/stick-bridge/StickBridgeKit.h"

#include "platform/physics3d/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace stick_bridge::content {

using namespace platform;

GameObject* WorldSprite(Transform* parent, const SpriteDef& d) {
    GameObject* go = GameObject::Create(d.name, parent);
    go->transform()->setLocalPosition(d.pos);
    go->transform()->setLocalScale(d.scale);
    go->transform()->setLocalEulerAngles(d.euler);
    if (!d.tag.empty()) go->setTag(d.tag);
    if (!d.sprite.empty()) {
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->setSprite(d.sprite);
        sr->color = d.color;
        sr->sortingOrder = d.order;
    }
    if (!d.active) go->SetActive(false);
    return go;
}

BoxCollider* Box(GameObject* go, const BoxDef& d) {
    auto* box = go->AddComponent<BoxCollider>();
    box->setSize(d.size);
    box->setCenter(d.center);
    box->setIsTrigger(d.trigger);
    if (d.kinematicBody) {
        auto* body = go->AddComponent<Rigidbody>();
        body->setIsKinematic(true);
        body->setUseGravity(false);
    }
    return box;
}

}  // namespace stick_bridge::content
