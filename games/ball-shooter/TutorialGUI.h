#pragma once
#include <string>

#include "platform/Engine.h"

namespace platform {
class Button;
}

namespace ball_shooter {

// The tutorial screen: stops game time while open; remembers it was shown.
class TutorialGUI : public platform::Behaviour {
public:
    platform::Ref<platform::Button> soundButton;
    std::string soundEnabledImage, soundDisabledImage;  // sprite names
    std::string tutorialShownPlayerPrefsName = "TUTORIALSHOWN";
    void OnEnable() override;
    void Activate();
    void Deactivate();
    void OnCloseButtonClick();
    void onHomeButtonClick();
    void OnSoundButtonClick();
    bool tutorialShown() const;
    void ShowIfNeverAppeared();
    void DeclareMethods(platform::Methods& m) override;

private:
    void ShowVolume();
};

}  // namespace ball_shooter
