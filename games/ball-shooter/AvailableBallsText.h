#pragma once
#include <string>

#include "platform/Engine.h"

namespace platform {
class SpriteRenderer;
class TextMesh;
}  // namespace platform

namespace ball_shooter {

// "x" and the balls of the next volley; folds away while a volley flies.
class AvailableBallsText : public platform::Behaviour {
public:
    static inline platform::Ref<AvailableBallsText> instance;
    platform::Ref<platform::TextMesh> text;
    platform::Ref<platform::SpriteRenderer> plate;  // under the count, over the balls flying home
    platform::Vector2 originalScale{1, 1};
    bool isHidden = false;
    std::string textToShow;
    float animationVelocity = 0.4f;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void Hide();
    void Show();

private:
    float sideOffset_ = 0;  // local x from the launcher to the count's near edge, on either side
    platform::Routine HideRoutine();
    platform::Routine ShowRoutine();
    // One frame's step toward the target; false once it is there. Both routines step only at a
    // frame's end, after the frame is drawn: a step earlier in a frame would undo the step the other
    // took at the last frame's end, and the count would be drawn twice at one size mid-way.
    bool StepScaleTo(platform::Vector2 target);
    // The fold and the unfold under way: the unfold ends the fold, or the two would pull the scale
    // opposite ways every frame and hold it wherever they met.
    platform::RoutineHandle hiding_, showing_;
};

}  // namespace ball_shooter
