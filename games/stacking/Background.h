#pragma once
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace stacking {

// Stretches the background sprite over exactly the camera's view, whatever the screen's shape.
class Background : public platform::Behaviour {
public:
    platform::Ref<platform::Camera> cameraToUse;
    platform::Ref<platform::SpriteRenderer> backgroundSpriteRenderer;

    void Awake() override;
    void LateUpdate() override;
    void FillScreen();
};

}  // namespace stacking
