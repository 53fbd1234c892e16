/*
 * Runs the knife menu: it leads to play, shop and settings, and pays out a timed apple gift.
 * Game2Manager holds the time of the next gift, and updateGiftStatus polls it once a second to
 * switch the button and show either the claim text or a countdown. Claiming pays the apples, moves
 * that time forward and refreshes the status at once.
 */
#include "games/knife/MainMenu2.h"

#include <cstdio>

#include "games/knife/Circle.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/KnifeShop.h"
#include "games/knife/SettingUI.h"
#include "games/knife/Toast.h"
#include "platform/core/IntMath.h"
#include "platform/services/DateTime.h"
#include "platform/tween/Tween.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace knife {

using namespace platform;

namespace {
void ButtonSound() {
    if (auto* a = shell::AudioController::instance.get()) a->PlaybtnSfx();
}
}  // namespace

void MainMenu2::Awake() { intance = this; }

void MainMenu2::DeclareMethods(Methods& m) {
    m.Add("Back", &MainMenu2::Back);
    m.Add("OnPlayClick", &MainMenu2::OnPlayClick);
    m.Add("OpenShopUI", &MainMenu2::OpenShopUI);
    m.Add("OpenSettingUI", &MainMenu2::OpenSettingUI);
    m.Add("OnGiftClick", &MainMenu2::OnGiftClick);
    // This and updateGiftStatus are started by name through Invoke and InvokeRepeating, so their
    // entries must match those strings.
    m.Add("HideGiftParticle", &MainMenu2::HideGiftParticle);
    m.Add("updateGiftStatus", &MainMenu2::updateGiftStatus);
    m.Add("OnStarClick", &MainMenu2::OnStarClick);
}

void MainMenu2::Start() {
    if (starBtn) starBtn->SetActive(shell::GlobalValue::CommentAppear() == 1);
    InvokeRepeating("updateGiftStatus", 0.0f, 1.0f);
    // Called directly as well, so the button and label are right without waiting for the
    // scheduler.
    updateGiftStatus();
}

void MainMenu2::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Back();
}

void MainMenu2::Back() { SceneManager::LoadScene("MainMenu"); }

void MainMenu2::OnPlayClick() {
    ButtonSound();
    SceneManager::LoadScene("TGame2");
}

void MainMenu2::OpenShopUI() {
    ButtonSound();
    KnifeShop::showShop();
}

void MainMenu2::OpenSettingUI() {
    ButtonSound();
    SettingUI::showUI();
}

void MainMenu2::OnStarClick() {
    GameObject* cam = GameObject::Find("Main Camera");
    if (auto* s = cam ? cam->GetComponent<shell::Service>() : nullptr) s->CallComment(1);
}

std::string MainMenu2::FormatSpan(int64_t ticks) {
    // A gift that has just become due can leave a negative remainder, which is shown as zero. For
    // 750,000,000 ticks, or 75 seconds, the text is 00:01:15.
    if (ticks < 0) ticks = 0;
    const TimeSpan s(ticks);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s.Hours(), s.Minutes(), s.Seconds());
    return buf;
}

void MainMenu2::updateGiftStatus() {
    if (Game2Manager::GiftAvalible()) {
        if (giftButton) giftButton->setInteractable(true);
        if (giftLableCanvasGroup) {
            // The callbacks keep their own Ref, because the label may be destroyed during the
            // fade.
            Ref<CanvasGroup> g = giftLableCanvasGroup;
            auto get = [g] { return g ? g->alpha : 0.0f; };
            auto set = [g](float a) {
                if (g) g->alpha = a;
            };
            // One pulse fades out and back in over 0.8 seconds, which fits within the one-second
            // repeat of this method.
            Tweens::Fade(g.get(), get, set, 0.0f, 0.4f).OnComplete([g, get, set] {
                if (g) Tweens::Fade(g.get(), get, set, 1.0f, 0.4f);
            });
        }
        if (giftLable) giftLable->text = "可领取!";
    } else {
        if (giftButton) giftButton->setInteractable(false);
        if (giftLableCanvasGroup) {
            // Stops a pulse still under way, which would otherwise go on changing the alpha and
            // leave the countdown dimmed.
            Tweens::Kill(giftLableCanvasGroup.get());
            giftLableCanvasGroup->alpha = 1;
        }
        if (giftLable) giftLable->text = FormatSpan(Game2Manager::RemendingTimeSpanForGift());
    }
}

void MainMenu2::OnGiftClick() {
    // The button is switched off once a second; a tap in between must not pay a second gift.
    if (!Game2Manager::GiftAvalible()) return;
    ButtonSound();
    const int n = Random::Range(minGiftApple, maxGiftApple);
    Toast::Show("你获得了 " + std::to_string(n) + " 苹果", 1.5f);
    shell::GlobalValue::SetApple(AddSaturated(shell::GlobalValue::Apple(), n));
    // The next time is stored as an absolute moment, by default 120 minutes from now. It must be
    // set before the refresh below, which reads it to switch the button off.
    Game2Manager::setNextGiftTime(DateTime::Now().AddMinutes(timeForNextGift).Ticks());
    updateGiftStatus();
    if (giftBlackScreen) giftBlackScreen->SetActive(true);
    if (giftParticle) Circle::playParticle(Vector3(0, 0, 0), giftParticle.get());
    if (auto* a = shell::AudioController::instance.get()) a->PlaySingle(giftSfx, 1.0f);
    // The dark screen stays up for two seconds while the particle plays.
    Invoke("HideGiftParticle", 2.0f);
}

void MainMenu2::HideGiftParticle() {
    if (giftBlackScreen) giftBlackScreen->SetActive(false);
}

}  // namespace knife
