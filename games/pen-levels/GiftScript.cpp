/*
 * Plays the gift panel as a chain of delayed calls: Open shows the panel, then FreeGift and
 * VideoGiftOption follow in turn. NoThanks, which WatchVideoAd also runs, starts the closing
 * animations and leads to ClosePanel. The names given to Invoke are those that DeclareMethods
 * registers, so a rename has to change both.
 */
#include "games/pen-levels/GiftScript.h"

#include "games/pen-levels/ButtonCanvasN.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void GiftScript::Start() {
    if (GameObject* canvas = GameObject::FindWithTag("ButtonCanvas")) bc = canvas->GetComponent<ButtonCanvasN>();
    anim = GetComponent<Animator>();
}

void GiftScript::Open() {
    ButtonCanvasN::OpenPanel(gameObject());
    // Covers a call to Open that comes before Start has set anim.
    if (!anim) anim = GetComponent<Animator>();
    DelayGift();
}

void GiftScript::DelayGift() { Invoke("FreeGift", 0.4f); }

void GiftScript::FreeGift() {
    if (freeGift) {
        freeGift->Play("FreeGift");
        freeGift->SetBool("Gift", true);
    }
    // With the default of 3 the video option appears about 3.4 s after Open: 0.4 s, then 3 s.
    Invoke("VideoGiftOption", openVideoAdOptionAfter);
}

void GiftScript::VideoGiftOption() {
    if (videoGift) videoGift->Play("FreeGift");
    if (noThanks) noThanks->Play("GiftButtonOpen");
    if (watchVideo) watchVideo->Play("GiftButtonOpen");
}

void GiftScript::NoThanks() {
    if (videoGift) videoGift->SetBool("Gift", true);
    if (noThanks) noThanks->SetBool("ButtonClose", true);
    if (watchVideo) watchVideo->SetBool("ButtonClose", true);
    Invoke("ClosePanel", videoGift ? static_cast<float>(videoGift->GetCurrentClipCount(0)) : 0.0f);
}

void GiftScript::WatchVideoAd() { NoThanks(); }

void GiftScript::ClosePanel() {
    // Without a canvas the panel plays its own closing animation and no countdown is restarted.
    if (bc) bc->ClosePanel(gameObject());
    else if (anim) anim->Play("PanelClose");
    if (bc) bc->GiftTimerRestart();
}

void GiftScript::DeclareMethods(Methods& m) {
    m.Add("Open", &GiftScript::Open);
    m.Add("DelayGift", &GiftScript::DelayGift);
    m.Add("FreeGift", &GiftScript::FreeGift);
    m.Add("VideoGiftOption", &GiftScript::VideoGiftOption);
    m.Add("NoThanks", &GiftScript::NoThanks);
    m.Add("WatchVideoAd", &GiftScript::WatchVideoAd);
    m.Add("ClosePanel", &GiftScript::ClosePanel);
}

}  // namespace pen_levels
