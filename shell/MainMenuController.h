#pragma once
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace shell {

class Service;

// The five-game picker of "MainMenu" and "MainMenu1", with the music switch. Its back key quits the app;
// its coin label follows the stored balance.
class MainMenuController : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> MenuPanel;
    platform::Ref<platform::Button> Game1Btn, Game2Btn, Game3Btn, Game4Btn, Game5Btn;
    platform::Ref<platform::GameObject> MusicBtn;   // shown while music is on
    platform::Ref<platform::GameObject> MusicBtn0;  // shown while music is off
    platform::Ref<platform::GameObject> Game3Lock;
    platform::Ref<platform::Text> CoinShowText;
    int _Coin = 0;
    platform::Ref<Service> service;

    void Start() override;
    void Update() override;

    void PlayGame1();
    void PlayGame2();
    void PlayGame3();
    void PlayGame4();
    void PlayGame5();
    void MusicClick();
    void DeclareMethods(platform::Methods& m) override;

private:
    void ShowMusicIcons(bool on);
};

}  // namespace shell
