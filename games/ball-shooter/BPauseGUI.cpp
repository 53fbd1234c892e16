/*
 * Freezes game time while the pause screen is open and toggles the sound. Activate and Deactivate
 * change the time scale and the visibility together, so close the screen through them: hiding the
 * object directly would leave time stopped.
 */
#include "games/ball-shooter/BPauseGUI.h"

#include "games/ball-shooter/BGUIManager.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ball_shooter {

using namespace platform;

void BPauseGUI::OnEnable() { ShowVolume(); }

void BPauseGUI::ShowVolume() {
    // The icon follows the real volume, which the other screen's toggle may have changed.
    Image* img = soundButton ? soundButton->GetComponent<Image>() : nullptr;
    if (img) img->sprite = AudioListener::volume() != 0 ? soundEnabledImage : soundDisabledImage;
}

void BPauseGUI::Activate() {
    Time::setTimeScale(0);
    gameObject()->SetActive(true);
}

void BPauseGUI::Deactivate() {
    Time::setTimeScale(1);
    gameObject()->SetActive(false);
}

void BPauseGUI::OnCloseButtonClick() { Deactivate(); }

// Deactivate is needed here too, or the main menu would open with the time scale still at 0.
void BPauseGUI::onHomeButtonClick() {
    if (BGUIManager::instance) BGUIManager::instance->ShowMainMenuGUI();
    Deactivate();
}

void BPauseGUI::OnSoundButtonClick() {
    // The former level is not remembered: a volume of 0.5 goes to 0 and then to 1.
    AudioListener::setVolume(AudioListener::volume() != 0 ? 0.0f : 1.0f);
    ShowVolume();
}

void BPauseGUI::DeclareMethods(Methods& m) {
    m.Add("Activate", &BPauseGUI::Activate);
    m.Add("Deactivate", &BPauseGUI::Deactivate);
    m.Add("OnCloseButtonClick", &BPauseGUI::OnCloseButtonClick);
    m.Add("onHomeButtonClick", &BPauseGUI::onHomeButtonClick);
    m.Add("OnSoundButtonClick", &BPauseGUI::OnSoundButtonClick);
}

}  // namespace ball_shooter
