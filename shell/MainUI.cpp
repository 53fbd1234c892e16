/*
 * Handles the picker's button methods and refreshes the coin label, the lock picture and the video
 * button in Update. Most game buttons just load a scene; BallPass tests the rating lock first, and
 * BallShoot also requests the UI type. The second page is made by showing and hiding objects
 * within the same scene.
 */
#include "shell/MainUI.h"

#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/RateLock.h"
#include "shell/Service.h"

namespace shell {
namespace {
void Load(const char* scene) { platform::SceneManager::LoadScene(scene); }
// Lets callers pass references the scene has not set.
void Show(const platform::Ref<platform::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void MainUI::Start() {
    GlobalValue::ReloadRecord();
    service = Service::OnMainCamera("MainUI");
    // _Coin mirrors the label, so Update touches the text only when the stored balance has moved
    // away from it.
    _Coin = platform::Store::GetInt("Coin", 0);
    if (CoinShowText) CoinShowText->text = std::to_string(_Coin);
    if (service) service->CallCheckAgain();
}

void MainUI::Update() {
    // A reward paid while the hub shows (its coin video, a rating) shows at once: the label is the balance.
    if (const int coin = platform::Store::GetInt("Coin", 0); coin != _Coin) {
        _Coin = coin;
        if (CoinShowText) CoinShowText->text = std::to_string(_Coin);
    }
    // Both objects are driven from current state every frame, so any other code that shows or
    // hides them is overruled on the next Update.
    Show(Game5Lock, RateLock::Locked());
    // VideoAppear stores 0 on its first read, so the button stays hidden until the switch is set
    // to 1.
    Show(videoButton, GlobalValue::VideoAppear() == 1);
}

void MainUI::BallDownword() { Load("Main"); }
void MainUI::BallSplash() { Load("game2"); }
void MainUI::BallPass() {
    // The lock is read at the click, so a game unlocked while the menu is open can be entered at
    // once.
    if (!RateLock::Locked()) Load("game3");
    else if (service) service->CallComment(2);
}
void MainUI::BallRotate() { Load("Snake"); }
void MainUI::BallShoot() {
    if (service) service->CallUIType();
    Load("Gameplay");
}
void MainUI::BallSpring() { Load("Ball"); }
void MainUI::Game7() { Load("StartJump"); }
void MainUI::Game8() { Load("Home2"); }
void MainUI::Game9() { Load("TGame3"); }
void MainUI::Game10() { Load("Game5"); }
void MainUI::Game11() { Load("game1MainMenu"); }
void MainUI::Game12() { Load("KWMainMenu"); }
void MainUI::Game13() { Load("PombleMainMenu"); }
void MainUI::Game14() { Load("PreLoad"); }

void MainUI::OnToMore() {
    Show(picture, false);
    Show(game1, false);
    Show(toMore, false);
    // Goes through pointers to the members, so the references themselves are not copied into the
    // list.
    for (auto* g : {&game2, &game3, &game4, &game5, &game6, &backMainMenu}) Show(*g, true);
}

// Loads the scene instead of reversing OnToMore, so it always leads to "Mainmenu", also from
// "Mainmenu1".
void MainUI::OnBackMainMenu() { Load("Mainmenu"); }

void MainUI::BackMainGame() {
    // Removes the audio object before leaving, so it cannot carry over into "firstScene".
    if (platform::GameObject* audio = platform::GameObject::Find("AudioController")) platform::Destroy(audio);
    Load("firstScene");
}

// The names are plain strings, so renaming a method here does not update whatever refers to it by
// name.
void MainUI::DeclareMethods(platform::Methods& m) {
    m.Add("BallDownword", &MainUI::BallDownword);
    m.Add("BallSplash", &MainUI::BallSplash);
    m.Add("BallPass", &MainUI::BallPass);
    m.Add("BallRotate", &MainUI::BallRotate);
    m.Add("BallShoot", &MainUI::BallShoot);
    m.Add("BallSpring", &MainUI::BallSpring);
    m.Add("Game7", &MainUI::Game7);
    m.Add("Game8", &MainUI::Game8);
    m.Add("Game9", &MainUI::Game9);
    m.Add("Game10", &MainUI::Game10);
    m.Add("Game11", &MainUI::Game11);
    m.Add("Game12", &MainUI::Game12);
    m.Add("Game13", &MainUI::Game13);
    m.Add("Game14", &MainUI::Game14);
    m.Add("OnToMore", &MainUI::OnToMore);
    m.Add("OnBackMainMenu", &MainUI::OnBackMainMenu);
    m.Add("BackMainGame", &MainUI::BackMainGame);
}

}  // namespace shell
