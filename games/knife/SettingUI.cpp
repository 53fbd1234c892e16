/*
 * Links the sound and vibration toggles to the settings kept by Game2Manager. Start fills the
 * toggles from the stored values and then listens for changes, while showUI and hideUI only switch
 * the panel.
 */
#include "games/knife/SettingUI.h"

#include "games/knife/Game2Manager.h"
#include "shell/AudioController.h"

namespace knife {

using namespace platform;

void SettingUI::Awake() {
    // The first panel stays the one that showUI opens.
    if (!intance) intance = this;
}

void SettingUI::DeclareMethods(Methods& m) { m.Add("hideUI", &SettingUI::hideUI); }

void SettingUI::Start() {
    // Old listeners go first, so each change is handled by the ones added below alone.
    if (soundToggle) soundToggle->onValueChanged.RemoveAllListeners();
    if (vibrationToggle) vibrationToggle->onValueChanged.RemoveAllListeners();
    updateUI();
    if (soundToggle)
        soundToggle->onValueChanged.AddListener([](bool on) {
            // The setting is saved before the click is played, and only switching on gives this
            // feedback.
            Game2Manager::setSound(on);
            if (on)
                if (auto* a = shell::AudioController::instance.get()) a->PlaybtnSfx();
        });
    if (vibrationToggle)
        vibrationToggle->onValueChanged.AddListener([](bool on) {
            Game2Manager::setVibration(on);
            if (on)
                if (auto* a = shell::AudioController::instance.get()) a->playVibrate();
        });
}

void SettingUI::updateUI() {
    // Set without notifying, so loading a stored value neither saves it again nor sets off a sound
    // or vibration.
    if (soundToggle) soundToggle->SetIsOnWithoutNotify(Game2Manager::Sound());
    if (vibrationToggle) vibrationToggle->SetIsOnWithoutNotify(Game2Manager::Vibration());
}

void SettingUI::showUI() {
    if (SettingUI* s = intance.get())
        if (s->UIParent) s->UIParent->SetActive(true);
}

void SettingUI::hideUI() {
    if (UIParent) UIParent->SetActive(false);
}

}  // namespace knife
