#pragma once
#include "platform/Engine.h"
#include "platform/anim/Animator.h"

namespace pen_levels {

class ButtonCanvasN;

// The gift panel's little show: the free gift, then the video option, then the panel closes and the
// countdown restarts. It grants nothing and asks for no video.
class GiftScript : public platform::Behaviour {
public:
    platform::Ref<platform::Animator> freeGift, videoGift, watchVideo, noThanks;
    float openVideoAdOptionAfter = 3;
    platform::Ref<platform::Animator> anim;
    platform::Ref<ButtonCanvasN> bc;

    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    // Opens the panel (the gift button, shown while the countdown is off).
    void Open();
    void DelayGift();
    void FreeGift();
    void VideoGiftOption();
    void NoThanks();
    void WatchVideoAd();
    void ClosePanel();
};

}  // namespace pen_levels
