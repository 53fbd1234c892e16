/*
 * Declares a label that polls the points.
 */
#pragma once
#include "platform/Engine.h"

namespace platform {
class Text;
}

namespace ball_shooter {

// The points balance.
class CoinText : public platform::Behaviour {
public:
    // May be set beforehand; Awake searches only when it is empty.
    platform::Ref<platform::Text> text;
    void Awake() override;
    void Update() override;
};

}  // namespace ball_shooter
