#pragma once
#include "platform/Engine.h"

namespace stick_bridge {

class InGameView;
class HeroSelectionView;
class Movement;
class ShopPanel;

// Holds the scene's panels and whether the tutorial runs.
class UIManager1 : public platform::Behaviour {
public:
    static inline platform::Ref<UIManager1> instance;

    platform::Ref<platform::GameObject> panelHome;
    platform::Ref<InGameView> panelInGame;
    platform::Ref<platform::GameObject> panelRelive;
    platform::Ref<platform::GameObject> panelGameOver;
    platform::Ref<HeroSelectionView> panelHeroSelection;
    platform::Ref<Movement> parentObject;
    platform::Ref<ShopPanel> panelShop;
    platform::Ref<platform::GameObject> Lang;
    bool isTutorial = false;

    void Awake() override;
    void Start() override;

    // The end of a run: the in-game and relive panels give way to the game-over panel.
    void ShowGameOver();
    // The relive offer: the in-game panel gives way to the relive panel.
    void ShowRelive();
    void ShowHome(bool on);
    void ShowInGame(bool on);
};

}  // namespace stick_bridge
