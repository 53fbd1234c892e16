#pragma once
#include "platform/Engine.h"

namespace platform {
class SpriteRenderer;
}

namespace ball_shooter {

// The aiming line: as long as the drag, fading out as the game advances.
class HelpLine : public platform::Behaviour {
public:
    static inline platform::Ref<HelpLine> instance;
    float pointerScaleRatio = 0.1f;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    platform::Color helpLineBaseColor = platform::Color::white();
    platform::Color helpLineHiddenAlphaColor = platform::Color(1, 1, 1, 0);

    void Awake() override;
    void Update() override;
    platform::Color helpLineColor() const;
};

}  // namespace ball_shooter
