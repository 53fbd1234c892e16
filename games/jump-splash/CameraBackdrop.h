#pragma once
#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace jump_splash {

// A screen's full backdrop in the main camera's clear colour, read every frame: the screen hides the
// world behind it (the mark where the ball fell) in the day and the night look alike.
class CameraBackdrop : public platform::Behaviour {
public:
    platform::Ref<platform::Image> image;
    void OnEnable() override { Sync(); }
    void LateUpdate() override { Sync(); }
    void Sync();
};

}  // namespace jump_splash
