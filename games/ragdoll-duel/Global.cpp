/*
 * Runs the duel's menus on numbers kept in Store: the chosen stage and characters, ownership, mode
 * and scores. Start resets the round state, and in a mode menu also clears the scores and draws
 * the stored choices. The arrow handlers store a new number first and then redraw from it.
 * StartGameButton turns the stage choice into a scene load; ScoringSystem calls it again between
 * rounds, where the ownership check is skipped because the active scene is no mode menu.
 */
#include "games/ragdoll-duel/Global.h"

#include <algorithm>

#include "games/ragdoll-duel/CantBuyBehaviour.h"
#include "games/ragdoll-duel/CantPlayBehav.h"
#include "games/ragdoll-duel/CoinNumber.h"
#include "games/ragdoll-duel/GameBGM.h"
#include "games/ragdoll-duel/PriceHandler.h"
#include "platform/core/IntMath.h"
#include "platform/physics3d/Physics.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace ragdoll_duel {

using namespace platform;

namespace {
const char* kOneMenu = "1PlayerModeMenu";
const char* kTwoMenu = "2PlayerModeMenu";

std::string ActiveScene() { return SceneManager::GetActiveScene().name; }
std::string CharKey(int n) { return "Char" + std::to_string(n); }
}  // namespace

// A character counts as owned only when its key holds exactly 1; a key that was never written
// reads as 0, so that character is locked.
bool Global::Owned(int character) { return Store::GetInt(CharKey(character), 0) == 1; }

bool Global::InModeMenu() {
    const std::string s = ActiveScene();
    return s == kOneMenu || s == kTwoMenu;
}

void Global::Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Callers pass the stored number, which counts from 1, less one. The clamp covers a number outside
// the list: with nine entries a stored 12 gives index 11 and shows entry 8, and a stored 0 gives
// -1 and shows entry 0.
void Global::ShowSprite(const Ref<GameObject>& go, const std::vector<std::string>& list, int index) {
    if (!go || list.empty()) return;
    auto* image = go->GetComponent<Image>();
    if (!image) return;
    image->sprite = list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

void Global::DeclareMethods(Methods& m) {
    m.Add("SetPrices", &Global::SetPrices);
    m.Add("NextScene", &Global::NextScene);
    m.Add("PreviousScene", &Global::PreviousScene);
    m.Add("NextPlayerOneChar", &Global::NextPlayerOneChar);
    m.Add("PreviousPlayerOneChar", &Global::PreviousPlayerOneChar);
    m.Add("NextPlayerTwoChar", &Global::NextPlayerTwoChar);
    m.Add("PreviousPlayerTwoChar", &Global::PreviousPlayerTwoChar);
    m.Add("Buy", &Global::Buy);
    m.Add("StartGameButton", &Global::StartGameButton);
    m.Add("OnePlayerMode", &Global::OnePlayerMode);
    m.Add("TwoPlayerMode", &Global::TwoPlayerMode);
    m.Add("MainMenuButton", &Global::MainMenuButton);
    m.Add("BackJovelMain", &Global::BackJovelMain);
}

void Global::Start() {
    Physics::setGravity(Vector3(0, -9.81f, 0));
    GameStart = true;
    GameOver = false;
    Store::SetInt("Char1", 1);
    const std::string scene = ActiveScene();
    if (scene == "PombleMainMenu" || scene == kOneMenu || scene == kTwoMenu) {
        // The menus start from normal time whatever a round's slow motion left behind.
        Time::setTimeScale(1);
        Time::setFixedDeltaTime(0.02f);
    }
    if (Owned(Store::GetInt("CurrentPlayerOne", 1)) && scene == kOneMenu) Show(BuyAndPriceButton, false);
    GameStart = true;
    if (Store::GetInt("GameCourse", 0) <= 2 && GmCourse) GmCourse->SetActive(true);
    // The music object outlives scene loads and does not watch them, so each start of a Global
    // makes it set its volume for the new scene.
    if (GameBGM::instance) GameBGM::instance->Music();

    // Scores are cleared here and not on the stages, because each further round loads a stage anew
    // and must find the running score in the store.
    if (scene == kOneMenu || scene == kTwoMenu) {
        Store::SetInt("mode", scene == kOneMenu ? 1 : 2);
        Store::SetInt("PlayerOneScore", 0);
        Store::SetInt("PlayerTwoScore", 0);
        ShowSprite(SceneImage, OurScene, AddSaturated(Store::GetInt("CurrentScene", 1), -1));
        ShowSprite(PlayerOneImage, OurChar, AddSaturated(Store::GetInt("CurrentPlayerOne", 1), -1));
        if (scene == kOneMenu) SetPrices();
        else ShowSprite(PlayerTwoImage, OurChar, AddSaturated(Store::GetInt("CurrentPlayerTwo", 1), -1));
        StartLocks();
    }
}

// The scene start shows one lock at most: player one's when it is due, else player two's (two-player menu
// only).
void Global::StartLocks() {
    bool oneLocked = !Owned(Store::GetInt("CurrentPlayerOne", 1));
    Show(PadLock, oneLocked);
    if (ActiveScene() == kTwoMenu) Show(PadLockP2, !oneLocked && !Owned(Store::GetInt("CurrentPlayerTwo", 1)));
}

// After a change each lock follows its own side's choice.
void Global::RefreshLocks() {
    Show(PadLock, !Owned(Store::GetInt("CurrentPlayerOne", 1)));
    if (ActiveScene() == kTwoMenu) Show(PadLockP2, !Owned(Store::GetInt("CurrentPlayerTwo", 1)));
}

// Character n costs 100 * n - 100: number 1 gives 0, number 4 gives 300. Buy charges the number
// left in the PriceHandler, not the text, so both are written together.
void Global::SetPrices() {
    // The stored number is outside input: the price saturates instead of overflowing.
    int price = AddSaturated(MulSaturated(Store::GetInt("CurrentPlayerOne", 1), 100), -100);
    if (!BuyAndPriceButton || BuyAndPriceButton->transform()->childCount() == 0) return;
    GameObject* child = BuyAndPriceButton->transform()->GetChild(0)->gameObject();
    if (auto* holder = child->GetComponent<PriceHandler>()) holder->CurrentCharPrice = price;
    if (auto* text = child->GetComponent<Text>()) text->text = std::to_string(price);
}

void Global::ShowSceneImage() { ShowSprite(SceneImage, OurScene, AddSaturated(Store::GetInt("CurrentScene", 1), -1)); }

// Wraps at the end: with three scenes 3 goes to 1, and a stored number above the count also
// returns to 1.
void Global::NextScene() {
    int n = Store::GetInt("CurrentScene", 1);
    Store::SetInt("CurrentScene", n < OurSceneNumber ? n + 1 : 1);
    ShowSceneImage();
}

void Global::PreviousScene() {
    int n = Store::GetInt("CurrentScene", 1);
    Store::SetInt("CurrentScene", n >= 2 ? n - 1 : OurSceneNumber);
    ShowSceneImage();
}

// The sign of step picks the direction; the move is one character whatever its size. The new
// number is stored before the redraw, since SetPrices and RefreshLocks read it back from the
// store. The buy button is touched only in the one-player menu.
void Global::ChangePlayerOne(int step) {
    int n = Store::GetInt("CurrentPlayerOne", 1);
    if (step > 0) n = n < OurPlayerNumber ? n + 1 : 1;
    else n = n > 1 ? n - 1 : OurPlayerNumber;
    Store::SetInt("CurrentPlayerOne", n);
    ShowSprite(PlayerOneImage, OurChar, n - 1);
    bool oneMenu = ActiveScene() == kOneMenu;
    if (Owned(n)) {
        if (oneMenu) Show(BuyAndPriceButton, false);
    } else if (oneMenu) {
        Show(BuyAndPriceButton, true);
        SetPrices();
    }
    RefreshLocks();
}

void Global::ChangePlayerTwo(int step) {
    int n = Store::GetInt("CurrentPlayerTwo", 1);
    if (step > 0) n = n < OurPlayerNumber ? n + 1 : 1;
    else n = n > 1 ? n - 1 : OurPlayerNumber;
    Store::SetInt("CurrentPlayerTwo", n);
    ShowSprite(PlayerTwoImage, OurChar, n - 1);
    RefreshLocks();
}

void Global::NextPlayerOneChar() { ChangePlayerOne(1); }
void Global::PreviousPlayerOneChar() { ChangePlayerOne(-1); }
void Global::NextPlayerTwoChar() { ChangePlayerTwo(1); }
void Global::PreviousPlayerTwoChar() { ChangePlayerTwo(-1); }

// Buys player one's shown character. A balance equal to the price is enough: 300 coins pay for a
// price of 300 and leave 0.
void Global::Buy() {
    if (!BuyAndPriceButton || BuyAndPriceButton->transform()->childCount() == 0) return;
    auto* holder = BuyAndPriceButton->transform()->GetChild(0)->gameObject()->GetComponent<PriceHandler>();
    if (!holder) return;
    int price = holder->CurrentCharPrice;
    if (shell::GlobalValue::Coin() < price) {
        if (auto* service = GetComponent<shell::Service>()) service->CallShowToast("金币不足");
        if (CantBuy)
            if (auto* flash = CantBuy->GetComponent<CantBuyBehaviour>()) flash->CantBuy();
        return;
    }
    Store::SetInt(CharKey(Store::GetInt("CurrentPlayerOne", 1)), 1);
    // The price is widened before the minus because one saturated at the lowest int has no
    // positive counterpart in int.
    shell::GlobalValue::SetCoin(AddSaturated(shell::GlobalValue::Coin(), -static_cast<long long>(price)));
    PlayerOneUnlocked();
    if (CoinNumber)
        if (auto* label = CoinNumber->GetComponent<ragdoll_duel::CoinNumber>()) label->RefreshMoney();
}

// The caller stores the ownership first; otherwise RefreshLocks would show player one's lock again
// in the two-player menu.
void Global::PlayerOneUnlocked() {
    Show(PadLock, false);
    Show(BuyAndPriceButton, false);
    if (ActiveScene() == kTwoMenu) RefreshLocks();
}

void Global::StartGameButton() {
    const std::string scene = ActiveScene();
    if (scene == kOneMenu || scene == kTwoMenu) {
        // Ownership decides, not which lock is on screen: the scene start shows one lock at most.
        bool locked = !Owned(Store::GetInt("CurrentPlayerOne", 1)) ||
                      (scene == kTwoMenu && !Owned(Store::GetInt("CurrentPlayerTwo", 1)));
        if (locked) {
            if (CantPlay)
                if (auto* flash = CantPlay->GetComponent<CantPlayBehav>()) flash->cantplay();
            return;
        }
        // Counts matches, not rounds: the call between rounds comes from a stage and passes this
        // block by.
        Store::SetInt("GameCourse", AddSaturated(Store::GetInt("GameCourse", 0), 1));
    }
    // The names run against the choice: 1 loads an S3 stage, 3 an S1 stage. Range leaves out its
    // upper bound, so Range(1, 4) gives 1 to 3. A stored number outside 1 to 3 loads nothing.
    switch (Store::GetInt("CurrentScene", 1)) {
        case 1: {
            int r = Random::Range(1, 4);
            SceneManager::LoadScene(r == 1 ? "S3-1" : r == 2 ? "S3-2" : "S3-3");
            break;
        }
        case 2: SceneManager::LoadScene(Random::Range(1, 3) == 1 ? "S2-1" : "S2-2"); break;
        case 3: SceneManager::LoadScene(Random::Range(1, 3) == 1 ? "S1-1" : "S1-2"); break;
        default: break;
    }
}

void Global::OnePlayerMode() { SceneManager::LoadScene(kOneMenu); }
void Global::TwoPlayerMode() { SceneManager::LoadScene(kTwoMenu); }
void Global::MainMenuButton() { SceneManager::LoadScene("PombleMainMenu"); }

// The music object is kept across loads, so it has to be destroyed here or it would live on in the
// next scene.
void Global::BackJovelMain() {
    Physics::setGravity(Vector3(0, -30, 0));
    if (GameBGM::instance) Destroy(GameBGM::instance->gameObject());
    SceneManager::LoadScene("Mainmenu");
}

}  // namespace ragdoll_duel
