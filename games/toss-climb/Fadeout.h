#pragma once
#include "platform/Engine.h"

namespace platform {
class SpriteRenderer;
}

namespace toss_climb {

// A cover that fades to transparent as the scene opens.
class Fadeout : public platform::Behaviour {
public:
    platform::Ref<platform::SpriteRenderer> sp;

    void Start() override;
};

}  // namespace toss_climb
