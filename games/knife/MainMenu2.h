#pragma once
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/ui/UI.h"

namespace knife {

// The knife game's menu scene: play, shop, settings, the chosen knife and the timed apple gift.
class MainMenu2 : public platform::Behaviour {
public:
    static inline platform::Ref<MainMenu2> intance;

    platform::Ref<platform::Button> giftButton;
    platform::Ref<platform::Text> giftLable;
    platform::Ref<platform::CanvasGroup> giftLableCanvasGroup;
    platform::Ref<platform::GameObject> giftBlackScreen;
    platform::Ref<platform::GameObject> giftParticle;
    platform::Ref<platform::Image> selectedKnifeImage;
    platform::ClipPtr giftSfx;
    platform::Ref<platform::GameObject> starBtn;
    int timeForNextGift = 120;  // minutes
    int minGiftApple = 40;
    int maxGiftApple = 70;

    void Awake() override;
    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    void Back();
    void OnPlayClick();
    void OpenShopUI();
    void OpenSettingUI();
    void OnGiftClick();
    void HideGiftParticle();
    void updateGiftStatus();
    void OnStarClick();

    // "hh:mm:ss" of a span in 100-ns ticks (negative spans show as 00:00:00).
    static std::string FormatSpan(int64_t ticks);
};

}  // namespace knife
