#pragma once
#include "platform/Engine.h"

namespace water_glass {

// Handlers of the menu and level buttons.
class ButtonManager : public platform::Behaviour {
public:
    bool isHint = false;

    static constexpr int kLastLevel = 150;

    void DeclareMethods(platform::Methods& m) override;
    void Play();
    void Home();
    void BackM();
    void Reload();
    void Hint();
    void showInterstitial();
    void NextLevel();
    void Close();
    void Ad() {}
};

}  // namespace water_glass
