#pragma once
#include <string>

#include "platform/Engine.h"

namespace platform {
class Button;
}

namespace ball_shooter {

// The pause screen: stops game time while open; toggles the sound.
class BPauseGUI : public platform::Behaviour {
public:
    platform::Ref<platform::Button> soundButton;
    std::string soundEnabledImage, soundDisabledImage;  // sprite names
    void OnEnable() override;
    void Activate();
    void Deactivate();
    void OnCloseButtonClick();
    void onHomeButtonClick();
    void OnSoundButtonClick();
    void DeclareMethods(platform::Methods& m) override;

private:
    void ShowVolume();
};

}  // namespace ball_shooter
