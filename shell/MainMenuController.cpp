/*
 * Wires the picker's buttons in Start and then polls the store in Update for the coin balance and
 * the lock state. Clicks run the public methods, which load a scene or, for the locked game, ask
 * the service for a rating. The music switch lives in GlobalValue, and the two icons are redrawn
 * from it. Scene references are tested before use, so a scene may leave some of them unset.
 */
#include "shell/MainMenuController.h"

#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"
#include "shell/RateLock.h"
#include "shell/Service.h"

namespace shell {
namespace {
using platform::Ref;

// Connects a button to a member function. An unset button is skipped, which lets scenes carry
// fewer than five.
template <class F>
void Bind(const Ref<platform::Button>& b, Ref<MainMenuController> self, F method) {
    if (!b) return;
    // The listener holds a Ref and tests it on each click, so an empty Ref makes the click do
    // nothing.
    b->onClick.AddListener([self, method] {
        if (self) (self.get()->*method)();
    });
}
// The music icons are plain objects, so their Button is looked up first; both run the same toggle,
// as only one icon shows at a time.
void BindObject(const Ref<platform::GameObject>& go, Ref<MainMenuController> self) {
    platform::Button* b = go ? go->GetComponent<platform::Button>() : nullptr;
    Bind(Ref<platform::Button>(b), self, &MainMenuController::MusicClick);
}
}  // namespace

void MainMenuController::Start() {
    GlobalValue::ReloadRecord();
    if (MenuPanel) MenuPanel->SetActive(true);
    service = Service::OnMainCamera("MainMenuController");

    Ref<MainMenuController> self(this);
    Bind(Game1Btn, self, &MainMenuController::PlayGame1);
    Bind(Game2Btn, self, &MainMenuController::PlayGame2);
    Bind(Game3Btn, self, &MainMenuController::PlayGame3);
    Bind(Game4Btn, self, &MainMenuController::PlayGame4);
    Bind(Game5Btn, self, &MainMenuController::PlayGame5);
    BindObject(MusicBtn, self);
    BindObject(MusicBtn0, self);

    // _Coin remembers the number on the label, so Update rewrites the text only when the balance
    // differs.
    _Coin = platform::Store::GetInt("Coin", 0);
    if (CoinShowText) CoinShowText->text = std::to_string(_Coin);

    ShowMusicIcons(GlobalValue::AllSoundPlay());
    if (AudioController::instance) AudioController::instance->PlayBgm();
    else platform::Log::Warn("MainMenuController: no AudioController to play the hub music");
}

void MainMenuController::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) platform::Application::Quit();
    // Checked each frame, so the lock picture follows a change of state while the menu is open.
    if (Game3Lock) Game3Lock->SetActive(RateLock::Locked());
    // The label is the balance: coins stored while the hub shows (a late reward) show at once.
    if (const int coin = platform::Store::GetInt("Coin", 0); coin != _Coin) {
        _Coin = coin;
        if (CoinShowText) CoinShowText->text = std::to_string(_Coin);
    }
}

void MainMenuController::PlayGame1() {
    if (service) service->CallUIType();
    platform::SceneManager::LoadScene("StartJump");
}
void MainMenuController::PlayGame2() { platform::SceneManager::LoadScene("Home2"); }
void MainMenuController::PlayGame3() {
    // Tests the lock again at the click instead of relying on the picture; while locked, no scene
    // is loaded.
    if (!RateLock::Locked()) platform::SceneManager::LoadScene("TGame3");
    else if (service) service->CallComment(2);
}
void MainMenuController::PlayGame4() { platform::SceneManager::LoadScene("Game4"); }
void MainMenuController::PlayGame5() { platform::SceneManager::LoadScene("Game5"); }

void MainMenuController::MusicClick() {
    // Flips the stored value rather than a local copy, so it stays right if the switch was changed
    // elsewhere.
    bool on = !GlobalValue::AllSoundPlay();
    GlobalValue::SetAllSoundPlay(on);
    ShowMusicIcons(on);
}

void MainMenuController::ShowMusicIcons(bool on) {
    if (MusicBtn) MusicBtn->SetActive(on);
    if (MusicBtn0) MusicBtn0->SetActive(!on);
}

void MainMenuController::DeclareMethods(platform::Methods& m) {
    m.Add("PlayGame1", &MainMenuController::PlayGame1);
    m.Add("PlayGame2", &MainMenuController::PlayGame2);
    m.Add("PlayGame3", &MainMenuController::PlayGame3);
    m.Add("PlayGame4", &MainMenuController::PlayGame4);
    m.Add("PlayGame5", &MainMenuController::PlayGame5);
    m.Add("MusicClick", &MainMenuController::MusicClick);
}

}  // namespace shell
