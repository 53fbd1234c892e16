#pragma once
#include <vector>

#include "games/ragdoll-duel/GameOverDetect.h"
#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Camera;
}

namespace ragdoll_duel {

class CameraFollow3;

// On the point the stage camera follows: places it so that the camera frames the fighters. While the
// camera is as large as when the stage opened the point stays where the scene put it (that view is the
// stage's own); zoomed in, the view centres on the fighters inside the opening view, keeps them above
// the screen strip `KeepAbove`, and when both do not fit it shows the fallen one whole.
class FightersFraming : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> Fighters;
    platform::Ref<platform::RectTransform> KeepAbove;  // a screen strip the fighters stay above
    float Margin = 0.1f;                               // world units kept clear around the fighters

    void Start() override;
    void FixedUpdate() override;

private:
    // Each fighter's drawn parts and round-end detectors, gathered once: they are built with the stage.
    struct Parts {
        std::vector<platform::Ref<platform::Renderer>> drawn;
        std::vector<platform::Ref<GameOverDetect>> detectors;
    };
    std::vector<Parts> parts_;
    platform::Ref<platform::Camera> camera_;  // the stage camera and what moves it, found once
    platform::Ref<CameraFollow3> follow_;
    bool opened_ = false;
    bool resting_ = false;                // the point stands at the opening view's place
    platform::Vector2 openCentre_{0, 0};  // the opening view's centre
    float openSize_ = 0;                  // and its half height
};

}  // namespace ragdoll_duel
