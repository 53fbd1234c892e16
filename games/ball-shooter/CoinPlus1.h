#pragma once
#include "platform/Engine.h"

namespace platform {
class TextMesh;
}

namespace ball_shooter {

// A "+1" that rises and fades where it was taken.
class CoinPlus1 : public platform::Behaviour {
public:
    float destroyTime = 1;
    float fadeVelocity = 2;
    float moveUpVelocity = 0.5f;
    platform::Ref<platform::TextMesh> textMesh;

    void Awake() override;
    void Start() override;

private:
    platform::Routine Rise();
    platform::Routine Fade();
};

}  // namespace ball_shooter
