#pragma once
#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace knife {

// The settings panel: sound and vibration switches of the knife game.
class SettingUI : public platform::Behaviour {
public:
    static inline platform::Ref<SettingUI> intance;

    platform::Ref<platform::Toggle> soundToggle, vibrationToggle;
    platform::Ref<platform::GameObject> UIParent;

    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    void updateUI();
    static void showUI();
    void hideUI();
};

}  // namespace knife
