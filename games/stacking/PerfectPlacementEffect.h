#pragma once
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace stacking {

// A flat ring under a perfectly placed block: it widens and fades, and is gone after its lifetime.
class PerfectPlacementEffect : public platform::Behaviour {
public:
    float lifetime = 3;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    float fadeSpeed = 1.5f;
    float scaleSpeed = 1;
    platform::Vector3 localScale{1, 1, 1};
    float RateoScaleValueX = 0;
    float RateoScaleValueZ = 0;
    platform::Color effectColor = platform::Color::white();

    void Start() override;
    void Update() override;
    void Scale();
};

}  // namespace stacking
