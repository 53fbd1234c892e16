/*
 * Declares the in-game bar, which publishes itself as instance when it wakes and registers its
 * button handlers by name.
 */
#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The in-game bar.
class BInGameGUI : public platform::Behaviour {
public:
    static inline platform::Ref<BInGameGUI> instance;
    platform::Ref<platform::GameObject> TutorialGUI;  // not used
    void Awake() override { instance = this; }
    void OnPauseButtonClick();
    void OnTutorialButtonClick() {}
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace ball_shooter
