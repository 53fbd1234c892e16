#pragma once
#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace shell {
class Service;
}

namespace stick_bridge {

class Movement;

// The home panel: play, tutorial, sound switch, heroes, apple packs, languages, relive, restart, back.
// Its two static flags carry a relive or restart across the reload of "TGame3".
class HomePanelView : public platform::Behaviour {
public:
    static inline bool isRestartClicked = false;
    static inline bool isReliveClicked = false;
    // The game's sprite atlas: the sound button shows "Sound" or "mute" from it.
    static constexpr const char* kAtlas = "stick-bridge/";

    platform::Ref<Movement> parentObject;
    platform::Ref<platform::Image> sound;
    platform::Ref<platform::Text> hero, shop;
    platform::Ref<shell::Service> service;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    void InitializeSettings();
    void OnSound();
    void OnPlay();
    void OnTutorial();
    void OnSelectHero();
    void OnInAppPurchase();
    void OnLanguage();
    void OnRelive();
    void OnRestart();
    void OnBack();
    void Rate() {}
};

}  // namespace stick_bridge
