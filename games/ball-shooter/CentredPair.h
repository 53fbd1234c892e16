#pragma once
#include "platform/Engine.h"

namespace platform {
class Text;
}

namespace ball_shooter {

// A caption and its number side by side, centred together on one line, however wide the number grows.
class CentredPair : public platform::Behaviour {
public:
    platform::Ref<platform::Text> first, second;
    float centreX = 0;  // anchored x of the pair's middle
    float gap = 16;     // canvas units between the two texts

    // After the texts have taken this frame's values.
    void LateUpdate() override;
};

}  // namespace ball_shooter
