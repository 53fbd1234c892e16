#include "content/stacking/StackingContent.h"
#include "games/stacking/PerfectPlacementEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace stacking::content {

using namespace platform;

void RegisterTemplates() {
    // A flat ring: the sprite lies in the root's x-z plane, so the root's x and z scale widen it.
    Templates::Register("PerfectPlacementEffect", [] {
        GameObject* root = GameObject::Create("PerfectPlacementEffect");
        GameObject* ring = GameObject::Create("Ring", root->transform());
        ring->transform()->setLocalEulerAngles(Vector3(90, 0, 0));
        auto* sprite = ring->AddComponent<SpriteRenderer>();
        sprite->setSprite("stacking/ring");
        sprite->color = Color(1, 1, 1, 1);
        auto* fx = root->AddComponent<PerfectPlacementEffect>();
        fx->spriteRenderer = sprite;
        fx->localScale = Vector3(1, 1, 1);
        return root;
    });
}

}  // namespace stacking::content
