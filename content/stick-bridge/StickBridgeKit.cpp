/*
 * Turns a BoxDef into a box collider on the given object, adding a kinematic body without gravity
 * when the definition asks.
 */
#include "content/stick-bridge/StickBridgeKit.h"

#include "platform/physics3d/Rigidbody.h"
#include "platform/render/SpriteRenderer.h"

namespace stick_bridge::content {

using namespace platform;

BoxCollider* Box(GameObject* go, const BoxDef& d) {
    auto* box = go->AddComponent<BoxCollider>();
    box->setSize(d.size);
    box->setCenter(d.center);
    box->setIsTrigger(d.trigger);
    if (d.kinematicBody) {
        // A new body per call, so ask once per object.
        auto* body = go->AddComponent<Rigidbody>();
        body->setIsKinematic(true);
        body->setUseGravity(false);
    }
    return box;
}

}  // namespace stick_bridge::content
