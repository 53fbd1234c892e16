#pragma once
#include "platform/Engine.h"

namespace platform {
class SpriteRenderer;
}

namespace toss_climb {

// The blinking start sign over the tutorial hints; pressing it hides both and shows the live score.
class TapTostart : public platform::Behaviour {
public:
    static inline bool affichscore = false;  // the run was started from the sign
    platform::Ref<platform::SpriteRenderer> sp;

    void Start() override;
    void OnMouseDown() override;
    void DeclareMethods(platform::Methods& m) override;
    platform::Routine fade();
    platform::Routine gamestart();
};

}  // namespace toss_climb
