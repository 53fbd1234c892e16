#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UI.h"

namespace stick_bridge {

// The in-game panel: score and apples, the hit popups, and in the tutorial the hand hint.
class InGameView : public platform::Behaviour {
public:
    static inline platform::Ref<InGameView> instance;

    platform::Ref<platform::Text> score, apple;
    platform::Ref<platform::Image> touch;
    std::vector<std::string> handPosition;  // [0] hand up, [1] hand pressed
    platform::Ref<platform::GameObject> homeButton;
    platform::Ref<platform::TweenPosition> good, great, perfect;

    void Awake() override;
    void OnEnable() override;
    void DeclareMethods(platform::Methods& m) override;

    void GoodPointAnimation();
    void GreatPointAnimation();
    void PerfectPointAnimation();
    void ResetAnimation();
    void OnBack();
};

}  // namespace stick_bridge
