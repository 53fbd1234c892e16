#pragma once
#include <string>

#include "platform/Engine.h"

namespace platform {
class TextMesh;
}

namespace ball_shooter {

// "x" and the balls of the next volley; folds away while a volley flies.
class AvailableBallsText : public platform::Behaviour {
public:
    static inline platform::Ref<AvailableBallsText> instance;
    platform::Ref<platform::TextMesh> text;
    platform::Vector2 originalScale{1, 1};
    bool isHidden = false;
    std::string textToShow;
    float animationVelocity = 0.4f;

    void Awake() override;
    void Update() override;
    void Hide();
    void Show();

private:
    platform::Routine HideRoutine();
    platform::Routine ShowRoutine();
};

}  // namespace ball_shooter
