#pragma once
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace path_runner {

// One tile of the path: its centre mark and side points, its colour blend and recycling.
class PathController : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> centerPoint;
    platform::Ref<platform::GameObject> rightPoint, leftPoint;
    float PathSpeed = 0;  // not used
    platform::Ref<platform::MeshRenderer> groundRender, centerPointRender;
    platform::Color centerPointOriginalColor = platform::Color::white();
    platform::Color groundOriginalColor = platform::Color::white();

    platform::Routine FadingCenterPoint();
    void FadeCenterPoint();
    void ChangeGroundColor(const platform::Color& targetColor);
    void MoveToCenter();

    void Start() override;
    void OnTriggerEnter(platform::Collider* other) override;

private:
    platform::Routine BlendColor(platform::Color target);
    platform::Routine MoveXToZero();
    // Takes the renderers once; a tile handed out before its Start (same frame) still finds them.
    void TakeRenderers();
    bool taken_ = false;
};

}  // namespace path_runner
