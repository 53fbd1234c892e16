#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Text.h"

namespace hook_arena {

// The arena's level holder: the templates other components copy, the level label and layout, and
// the finish panel's and menu's reward buttons.
class GameManager_hook : public platform::Behaviour {
public:
    platform::Ref<platform::Text> leveltxt;
    std::vector<platform::Ref<platform::GameObject>> levelObj;
    platform::Ref<platform::GameObject> HookAim;
    platform::Ref<platform::GameObject> Crown;
    platform::Ref<platform::GameObject> DeathPlayerPoint;
    platform::Ref<platform::GameObject> playerCircle;
    std::vector<platform::Ref<platform::GameObject>> Effects;
    std::vector<platform::Ref<platform::GameObject>> Skins;
    platform::Ref<platform::AudioSource> coinsHooked;
    platform::ClipPtr ok;

    void Start() override;
    void ButtonRestart();
    void ButtonMenu();
    void ButtonrReward();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace hook_arena
