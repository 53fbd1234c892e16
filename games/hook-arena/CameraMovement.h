#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// The round camera: eases after the human's fighter; an optional zoom of the orthographic size.
class CameraMovement : public platform::Behaviour {
public:
    float speed = 4;
    platform::Vector3 vectorCorrection{0, 0, 0};
    platform::Ref<platform::GameObject> hero;
    float view = 60;
    bool doview = false;
    float correct = 1;

    void Start() override;
    void LateUpdate() override;
    void SetFieldView(platform::Vector2 v);
};

}  // namespace hook_arena
