#pragma once
#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace shell {

class Service;

// The two-page game picker of "Mainmenu" and "Mainmenu1". Its public methods are bound to the scene's
// buttons. The coin label follows the stored balance.
class MainUI : public platform::Behaviour {
public:
    platform::Ref<platform::Text> CoinShowText;
    platform::Ref<platform::GameObject> Game5Lock;
    // Page one.
    platform::Ref<platform::GameObject> picture;
    platform::Ref<platform::GameObject> game1;
    platform::Ref<platform::GameObject> toMore;
    // Page two.
    platform::Ref<platform::GameObject> game2, game3, game4, game5, game6;
    platform::Ref<platform::GameObject> backMainMenu;
    // The coins-for-a-video button: shown only while the host's video switch is 1.
    platform::Ref<platform::GameObject> videoButton;
    int _Coin = 0;
    platform::Ref<Service> service;

    void Start() override;
    void Update() override;

    void BallDownword();
    void BallSplash();
    void BallPass();
    void BallRotate();
    void BallShoot();
    void BallSpring();
    void Game7();
    void Game8();
    void Game9();
    void Game10();
    void Game11();
    void Game12();
    void Game13();
    void Game14();
    void OnToMore();
    void OnBackMainMenu();
    void BackMainGame();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace shell
