/*
 * Keeps the match score in Store and moves the duel on after each round. GameOverDetect calls one
 * of the two win methods, or NP for a draw; a win is stored, lights a star and either goes on to
 * NP for another round or, from kWinsToEnd on, closes the match through GameEnd. NP's routine
 * waits and then has Global load a stage, so Start relights the stars from the stored scores in
 * the new scene.
 */
#include "games/ragdoll-duel/ScoringSystem.h"

#include <algorithm>

#include "games/ragdoll-duel/CameraFollow3.h"
#include "games/ragdoll-duel/Global.h"
#include "games/ragdoll-duel/IncreaseToCoinNumber.h"
#include "games/ragdoll-duel/StarsBehaviour.h"
#include "platform/core/IntMath.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace ragdoll_duel {

using namespace platform;

void ScoringSystem::DeclareMethods(Methods& m) {
    m.Add("PlayerOneWinRound", &ScoringSystem::PlayerOneWinRound);
    m.Add("PlayerTwoWinRound", &ScoringSystem::PlayerTwoWinRound);
    m.Add("NP", &ScoringSystem::NP);
    m.Add("NewParty", &ScoringSystem::NewParty);
    m.Add("GameEnd", &ScoringSystem::GameEnd);
}

// A stored score beyond the five stars (a preset or an old store) shows the stars there are.
void ScoringSystem::Star(std::vector<Ref<GameObject>>& stars, int index, const std::string& sprite) {
    if (stars.empty()) return;
    Ref<GameObject>& star = stars[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(stars.size()) - 1))];
    if (!star) return;
    if (auto* image = star->GetComponent<Image>()) image->sprite = sprite;
    if (auto* grow = star->GetComponent<StarsBehaviour>()) grow->GrowTrig();
}

void ScoringSystem::Start() {
    GameObject* cam = GameObject::Find("Main Camera");
    kvservice = cam ? cam->GetComponent<shell::Service>() : nullptr;
    // Capped at the number of stars, since Star clamps its index and a higher score would trigger
    // the last star again and again.
    int one = std::min(Store::GetInt("PlayerOneScore", 0), static_cast<int>(ScoreStarsPlayerOne.size()));
    int two = std::min(Store::GetInt("PlayerTwoScore", 0), static_cast<int>(ScoreStarsPlayerTwo.size()));
    for (int i = 0; i < one; ++i) Star(ScoreStarsPlayerOne, i, BlueStars);
    for (int i = 0; i < two; ++i) Star(ScoreStarsPlayerTwo, i, RedStars);
    if (Store::GetInt("mode", 1) == 1) {
        if (ButtonPlayerTwo) ButtonPlayerTwo->SetActive(false);
        if (PushLabel) PushLabel->text = kOnePlayerPushLabel;
    }
    if (VideoBtn)
        if (auto* button = VideoBtn->GetComponent<Button>()) {
            Ref<ScoringSystem> self = this;
            button->onClick.AddListener([self] {
                if (self && self->kvservice) self->kvservice->CallVideo(21);
            });
        }
}

void ScoringSystem::PlayerOneWinRound() { WinRound("PlayerOneScore", ScoreStarsPlayerOne, BlueStars, true); }
void ScoringSystem::PlayerTwoWinRound() { WinRound("PlayerTwoScore", ScoreStarsPlayerTwo, RedStars, false); }

void ScoringSystem::WinRound(const char* key, std::vector<Ref<GameObject>>& stars, const std::string& sprite,
                             bool playerOne) {
    int score = AddSaturated(Store::GetInt(key, 0), 1);
    Store::SetInt(key, score);
    // The star index is the new score less one: the third win stores 3 and lights star 2, counted
    // from 0.
    Star(stars, score - 1, sprite);
    // Five or more ends the match: a score stored at five must not start a sixth round.
    if (score < kWinsToEnd) {
        NP();
        return;
    }
    // Coins are paid only for beating the computer; two-player mode and a lost match pay none.
    if (playerOne && Store::GetInt("mode", 1) == 1) {
        // The stored balance is outside input: the reward saturates at the int limit.
        shell::GlobalValue::SetCoin(AddSaturated(shell::GlobalValue::Coin(), kCoinReward));
        if (CoinSystemOnParty) {
            CoinSystemOnParty->SetActive(true);
            if (CoinSystemOnParty->transform()->childCount() > 0)
                if (auto* counter =
                        CoinSystemOnParty->transform()->GetChild(0)->gameObject()->GetComponent<IncreaseToCoinNumber>())
                    counter->StartIncreasing();
        }
    }
    if (playerOne) {
        if (P1Won) P1Won->SetActive(true);
        // Has to be set before GameEnd, which reads it in one-player mode.
        OverWin = true;
    } else if (P2Won) {
        P2Won->SetActive(true);
    }
    GameEnd();
}

void ScoringSystem::NP() { StartRoutine(NewParty()); }

// Waits in real time, so slow motion from the fall does not stretch the pause. The camera is
// looked up again afterwards, as the pointer from before the wait may no longer hold.
Routine ScoringSystem::NewParty() {
    GameObject* cam = GameObject::Find("Main Camera");
    if (auto* follow = cam ? cam->GetComponent<CameraFollow3>() : nullptr) follow->CameraSize = 3;
    co_await WaitForSecondsRealtime{kNextRoundSeconds};
    cam = GameObject::Find("Main Camera");
    if (auto* global = cam ? cam->GetComponent<Global>() : nullptr) global->StartGameButton();
}

// The camera's first child is switched on in two-player mode whoever won, but in one-player mode
// only after player one's win.
void ScoringSystem::GameEnd() {
    int mode = Store::GetInt("mode", 1);
    if (mode == 2 || (mode == 1 && OverWin)) {
        GameObject* cam = GameObject::Find("Main Camera");
        if (cam && cam->transform()->childCount() > 0) cam->transform()->GetChild(0)->gameObject()->SetActive(true);
    }
    for (Ref<GameObject>& piece : PlayOnly)
        if (piece) piece->SetActive(false);
    if (ContinueButton) ContinueButton->SetActive(true);
    if (kvservice) kvservice->CallShowAds();
    // GameCourse counts matches started from a menu, this one included: the button stays hidden
    // after the first two and can appear from the third.
    if (VideoBtn) VideoBtn->SetActive(shell::GlobalValue::VideoAppear() == 1 && Store::GetInt("GameCourse", 0) > 2);
}

}  // namespace ragdoll_duel
