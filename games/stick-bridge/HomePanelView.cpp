/*
 * Runs the home screen and decides how a freshly loaded scene begins. Start sets up the sound
 * switch, then looks at the two static flags: either one sends it straight through OnPlay,
 * otherwise the home panel waits for a button. Relive and restart set their flag and reload
 * "TGame3", so the flag is what reaches the next Start. OnPlay and OnTutorial hand over to
 * Movement and the in-game panel, while the hero, shop and language buttons activate their panel
 * and hide home.
 */
#include "games/stick-bridge/HomePanelView.h"

#include "games/stick-bridge/DataManager.h"
#include "games/stick-bridge/DelegateManager.h"
#include "games/stick-bridge/HeroSelectionView.h"
#include "games/stick-bridge/InGameView.h"
#include "games/stick-bridge/Movement.h"
#include "games/stick-bridge/ShopPanel.h"
#include "games/stick-bridge/UIManager1.h"
#include "platform/core/IntMath.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace stick_bridge {

using namespace platform;

namespace {
shell::AudioController* Audio() { return shell::AudioController::instance.get(); }
UIManager1* Ui() { return UIManager1::instance.get(); }
}  // namespace

void HomePanelView::Start() {
    InitializeSettings();
    // OnPlay clears both flags, so they are tested before it runs. Showing the in-game panel
    // writes "0" to its score label, so the carried score is added and written afterwards: with 0
    // running and 12 saved the label ends at 12.
    if (isReliveClicked) {
        OnPlay();
        DataManager::setScore(platform::AddSaturated(DataManager::score(), Store::GetInt("lastSavedScore", 0)));
        if (InGameView* v = InGameView::instance.get())
            if (v->score) v->score->text = std::to_string(DataManager::score());
    } else if (isRestartClicked) {
        OnPlay();
    }
    if (GameObject* cam = GameObject::Find("Main Camera")) service = cam->GetComponent<shell::Service>();
}

void HomePanelView::OnEnable() {
    if (hero) hero->text = DataManager::hero();
    if (shop) shop->text = DataManager::shop();
}

void HomePanelView::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) OnBack();
}

void HomePanelView::DeclareMethods(Methods& m) {
    m.Add("OnSound", &HomePanelView::OnSound);
    m.Add("OnPlay", &HomePanelView::OnPlay);
    m.Add("OnTutorial", &HomePanelView::OnTutorial);
    m.Add("OnSelectHero", &HomePanelView::OnSelectHero);
    m.Add("OnInAppPurchase", &HomePanelView::OnInAppPurchase);
    m.Add("OnLanguage", &HomePanelView::OnLanguage);
    m.Add("OnRelive", &HomePanelView::OnRelive);
    m.Add("OnRestart", &HomePanelView::OnRestart);
    m.Add("OnBack", &HomePanelView::OnBack);
    m.Add("Rate", &HomePanelView::Rate);
}

// A missing key is stored as 1, so a later call takes the music branch; a stored value other than
// 1 mutes.
void HomePanelView::InitializeSettings() {
    if (!Store::HasKey("Sound")) {
        // The first start only stores the switch; the music waits until it is read again.
        if (sound) sound->sprite = std::string(kAtlas) + "Sound";
        Store::SetInt("Sound", 1);
    } else if (Store::GetInt("Sound", 1) == 1) {
        if (sound) sound->sprite = std::string(kAtlas) + "Sound";
        if (auto* a = Audio()) {
            a->isSound = true;
            a->PlayMenuMusic();
        }
    } else {
        if (auto* a = Audio()) a->StopMenuMusic();
        if (sound) sound->sprite = std::string(kAtlas) + "mute";
        if (auto* a = Audio()) a->isSound = false;
    }
}

void HomePanelView::OnSound() {
    Store::SetInt("Sound", Store::GetInt("Sound", 1) != 1 ? 1 : 0);
    InitializeSettings();
}

void HomePanelView::OnPlay() {
    if (auto* a = Audio()) a->StopMenuMusic();
    if (parentObject) parentObject->SetParentToStartPosition();
    if (UIManager1* ui = Ui()) {
        ui->ShowInGame(true);
        ui->ShowHome(false);
    }
    isReliveClicked = false;
    isRestartClicked = false;
    // The course slide reads isTutorial only when it ends, at least a frame later, so clearing it
    // here is in time for input to be enabled.
    if (UIManager1* ui = Ui()) ui->isTutorial = false;
    DelegateManager::RaiseOnPlayGame();
    if (auto* a = Audio()) a->PlayInGamePlaySound();
}

void HomePanelView::OnTutorial() {
    // The in-game panel is shown first: its hand hint must exist when the first stick starts.
    if (UIManager1* ui = Ui()) {
        // Set before the panel is shown, since InGameView::OnEnable reads it to choose between the
        // counters and the hand.
        ui->isTutorial = true;
        ui->ShowInGame(true);
        ui->ShowHome(false);
    }
    if (parentObject) {
        parentObject->SetParentToStartPosition();
        parentObject->TutorialStart();
    }
    if (auto* a = Audio()) {
        a->StopMenuMusic();
        a->PlayInGamePlaySound();
    }
}

void HomePanelView::OnSelectHero() {
    if (UIManager1* ui = Ui()) {
        if (ui->panelHeroSelection) ui->panelHeroSelection->gameObject()->SetActive(true);
        ui->ShowHome(false);
    }
}

void HomePanelView::OnInAppPurchase() {
    if (UIManager1* ui = Ui()) {
        if (ui->panelShop) ui->panelShop->gameObject()->SetActive(true);
        ui->ShowHome(false);
    }
}

void HomePanelView::OnLanguage() {
    if (UIManager1* ui = Ui()) {
        if (ui->Lang) ui->Lang->SetActive(true);
        ui->ShowHome(false);
    }
}

void HomePanelView::OnRelive() {
    // When VideoAppear() is 1 the relive goes through video order 17, whose reward in Module.cpp
    // sets the flag and reloads the scene; no coins are taken here.
    if (shell::GlobalValue::VideoAppear() == 1) {
        if (service) service->CallVideo(17);
        return;
    }
    const int c = shell::GlobalValue::Coin();
    // Exactly 200 coins are enough and leave 0; 199 only brings the toast.
    if (c < 200) {
        if (service) service->CallShowToast("金币不足");
        return;
    }
    shell::GlobalValue::SetCoin(platform::AddSaturated(c, -200));
    isReliveClicked = true;
    SceneManager::LoadScene("TGame3");
}

void HomePanelView::OnRestart() {
    isRestartClicked = true;
    SceneManager::LoadScene("TGame3");
}

void HomePanelView::OnBack() { SceneManager::LoadScene("MainMenu"); }

}  // namespace stick_bridge
