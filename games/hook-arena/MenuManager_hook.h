#pragma once
#include "games/hook-arena/GameManager_hook.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace hook_arena {

// The arena's home: level, gold, nickname, the skin stand and shop, and the way into a round.
class MenuManager_hook : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> rewardPanle;
    platform::Ref<platform::GameObject> goldBtn;
    platform::Ref<platform::GameObject> moreBtn;
    platform::Ref<platform::GameObject> skinBtn;
    int menuStep = 0;
    platform::Ref<platform::GameObject> skinPlace;
    platform::Ref<platform::GameObject> t_gold;
    platform::Ref<platform::GameObject> MainMenu;
    platform::Ref<platform::GameObject> SkinMenu;
    platform::Ref<GameManager_hook> GM;
    platform::Ref<platform::GameObject> BUY;
    platform::Ref<platform::GameObject> SELECT;
    int skinNum = 0;
    platform::Ref<platform::Text> levelShow;

    void Start() override;
    void Update() override;

    void SetGold(int n);
    void ShowSkin(int num);
    void GetInputName();
    void ChangeNickname();
    void ButtonPlay();
    void ButtonYes();
    void ButtonNo();
    void ButtonSkins();
    void ButtonSlide(int n);
    void TryBuySkin();
    void ButtonSelect();
    void ButtonHome();
    void ButtonBack();
    void ButtonMore();

    void DeclareMethods(platform::Methods& m) override;

private:
    void Click();
    void ShowOwned();
    int SkinCount() const;

    platform::Ref<platform::Text> selectLabel_;   // the wear button's caption
    platform::Ref<platform::GameObject> camera_;  // the menu camera, found once instead of every frame
};

}  // namespace hook_arena
