/*
 * Shows the tutorial over a paused game and remembers that it has been shown. Opening and closing
 * go through Activate and Deactivate, which pair the time scale with the object's visibility. The
 * sound button and the icon both rely on the listener's volume, so no separate mute flag has to be
 * kept in step.
 */
#include "games/ball-shooter/TutorialGUI.h"

#include "games/ball-shooter/BGUIManager.h"
#include "platform/audio/Audio.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace ball_shooter {

using namespace platform;

void TutorialGUI::OnEnable() { ShowVolume(); }

void TutorialGUI::ShowVolume() {
    // The icon follows the real volume, which the other screen's toggle may have changed.
    Image* img = soundButton ? soundButton->GetComponent<Image>() : nullptr;
    if (img) img->sprite = AudioListener::volume() != 0 ? soundEnabledImage : soundDisabledImage;
}

void TutorialGUI::Activate() {
    // Stored on opening, not on closing, so a tutorial left unfinished still counts as shown.
    Store::SetInt(tutorialShownPlayerPrefsName, 1);
    // Zero stops scaled game time; Deactivate must run to set it going again.
    Time::setTimeScale(0);
    gameObject()->SetActive(true);
}

void TutorialGUI::Deactivate() {
    // Sets normal speed outright and does not restore an earlier time scale.
    Time::setTimeScale(1);
    gameObject()->SetActive(false);
}

void TutorialGUI::OnCloseButtonClick() { Deactivate(); }

void TutorialGUI::onHomeButtonClick() {
    if (BGUIManager::instance) BGUIManager::instance->ShowMainMenuGUI();
    Deactivate();
}

void TutorialGUI::OnSoundButtonClick() {
    // Any volume other than zero turns to 0, and zero turns to full: 0.4 becomes 0 and then 1, not
    // 0.4 again.
    AudioListener::setVolume(AudioListener::volume() != 0 ? 0.0f : 1.0f);
    ShowVolume();
}

bool TutorialGUI::tutorialShown() const { return Store::GetInt(tutorialShownPlayerPrefsName, 0) != 0; }

// Can be called at each start, since it does nothing once the stored flag is set. Activate itself
// has no such check and can reopen the tutorial.
void TutorialGUI::ShowIfNeverAppeared() {
    if (Store::GetInt(tutorialShownPlayerPrefsName, 0) == 0) Activate();
}

// Lets buttons reach these methods by name.
void TutorialGUI::DeclareMethods(Methods& m) {
    m.Add("Activate", &TutorialGUI::Activate);
    m.Add("Deactivate", &TutorialGUI::Deactivate);
    m.Add("OnCloseButtonClick", &TutorialGUI::OnCloseButtonClick);
    m.Add("onHomeButtonClick", &TutorialGUI::onHomeButtonClick);
    m.Add("OnSoundButtonClick", &TutorialGUI::OnSoundButtonClick);
    m.Add("ShowIfNeverAppeared", &TutorialGUI::ShowIfNeverAppeared);
}

}  // namespace ball_shooter
