#pragma once
#include "games/stacking/TGUIEffect.h"

namespace stacking {

// An endless beat: grows past the element's size and back, again and again; never finishes once started.
class TPulsate : public TGUIEffect {
public:
    platform::Vector3 finalSize{1, 1, 1};
    float enlargmentVelocity = 1;
    float maxDilatationOffset = 0;
    bool reachedMaxDilatation = false;

    void Awake() override;
    void OnEnable() override;
    void startEffect() override;
    void EffectUpdate() override;
};

}  // namespace stacking
