#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UI.h"

namespace shell {
class Service;
}

namespace stick_bridge {

// The hero panel: pages through the heroes, buys the shown one with apples and, on leaving, keeps
// the shown hero if it is owned.
class HeroSelectionView : public platform::Behaviour {
public:
    platform::Ref<shell::Service> service;
    std::vector<platform::Ref<platform::GameObject>> players;
    int currentPlayer = 0;
    platform::Ref<platform::GameObject> leftArrow, rightArrow;
    std::vector<int> playersData;  // per hero: 1 locked, 0 owned
    std::vector<int> playerPrice;
    platform::Ref<platform::GameObject> lockParent;
    platform::Ref<platform::Text> playerPriceLabel, buy, appleLabel;

    void Awake() override;
    void OnEnable() override;
    void DeclareMethods(platform::Methods& m) override;

    void SetAllPlayerData();
    platform::Animator* InitializeForFirstTime();
    void EnableDisableArrow();
    void SetLock();
    void SetPlayerPrice();
    void OnRightArrow();
    void OnLeftArrow();
    void OnBuyPlyer();
    void OnBack();
    void OnSelectHero() {}
    int StoredPlayer() const;  // the selected hero, 0 when the stored one is out of range

private:
    void ShowOnly(int index);
    platform::Animator* AnimatorOf(int index) const;
    bool Locked(int index) const;
};

}  // namespace stick_bridge
