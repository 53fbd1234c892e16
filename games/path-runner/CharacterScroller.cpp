/*
 * Runs the character shop on top of the swipe carousel. Start fills the row from the kept
 * character list at the stored choice, and Update refreshes the balance, price and buttons for the
 * character now in front. The buttons then buy through CharacterInfo1 or store the choice, and
 * leaving loads "Gameplay".
 */
#include "games/path-runner/CharacterScroller.h"

#include "games/path-runner/CharacterInfo1.h"
#include "games/path-runner/CharacterManager1.h"
#include "games/path-runner/CoinManager.h"
#include "games/path-runner/GameManager1.h"
#include "games/path-runner/SoundManager.h"
#include "platform/render/Renderer.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace path_runner {

using namespace platform;
using VarnelGames::CoinManager;
using VarnelGames::SoundManager;

namespace {
enum SoundId { kTick, kUnlock, kButton };

CharacterInfo1* Info(GameObject* go) { return go ? go->GetComponent<CharacterInfo1>() : nullptr; }
}  // namespace

void CharacterScroller::DeclareMethods(Methods& m) {
    m.Add("UnlockBtn", &CharacterScroller::UnlockBtn);
    m.Add("SelectBtn", &CharacterScroller::SelectBtn);
    m.Add("BackBtn", &CharacterScroller::BackBtn);
}

void CharacterScroller::PlayButtonSound(int which) {
    SoundManager* s = SoundManager::Instance.get();
    if (!s) return;
    s->PlaySound(which == kTick ? s->tick : which == kUnlock ? s->unlock : s->button, true, 1);
}

void CharacterScroller::Recolor(GameObject* character) const {
    if (!character) return;
    for (Renderer* r : character->GetComponentsInChildren<Renderer>(true)) r->material()->color = unlockColor;
}

// This shop times a drag on the unscaled clock and lets its snaps, spin and ease back overlap.
CharacterScroller::CharacterScroller() {
    unscaledDragClock = true;
    overlappingMotions = true;
}

void CharacterScroller::OnCopyMade(GameObject* copy, int index) {
    // This number is what SelectBtn stores, and Start hands the stored number back to Fill, so it
    // must stay the character's place in the list.
    if (CharacterInfo1* info = Info(copy)) info->characterSequenceNumber = index;
    Recolor(copy);
}

void CharacterScroller::OnSnapStart() { PlayButtonSound(kTick); }

void CharacterScroller::Start() {
    if (ShopVideoBtn) ShopVideoBtn->SetActive(shell::GlobalValue::VideoAppear() == 1);
    CharacterManager1* cm = CharacterManager1::Instance.get();
    if (!cm || cm->characters.empty()) return;
    Fill(cm->characters, cm->SelectedIndex());
}

void CharacterScroller::Update() {
    SwipeCarousel::Update();

    CoinManager* coins = CoinManager::Instance.get();
    if (totalCoinsTxt) totalCoinsTxt->text = std::to_string(coins ? coins->Coins() : 0);
    CharacterInfo1* info = Info(currentCharacter.get());
    if (!info) return;
    if (characterPriceUI) {
        // Only free characters hide the price; a bought one still shows it.
        characterPriceUI->SetActive(!info->isFree);
        if (!info->isFree && characterPriceTxt) characterPriceTxt->text = std::to_string(info->characterPrice);
    }
    // The buttons are set only while the current character differs from the last one, which is why
    // UnlockBtn has to swap them itself after a purchase.
    if (currentCharacter != lastCurrentCharacter) {
        const bool unlocked = info->IsUnlocked();
        if (unlockButton) unlockButton->gameObject()->SetActive(!unlocked);
        if (selectButon) selectButon->gameObject()->SetActive(unlocked);
    }
}

void CharacterScroller::UnlockBtn() {
    CharacterInfo1* info = Info(currentCharacter.get());
    if (info && info->Unlock()) {
        Recolor(currentCharacter.get());
        if (unlockButton) unlockButton->gameObject()->SetActive(false);
        if (selectButon) selectButon->gameObject()->SetActive(true);
        PlayButtonSound(kUnlock);
        return;
    }
    // Reached when the purchase is refused or no character is current. The toast goes through the
    // service on the object named "Main Camera"; without that object or service nothing is shown.
    GameObject* cam = GameObject::Find("Main Camera");
    if (auto* service = cam ? cam->GetComponent<shell::Service>() : nullptr) service->CallShowToast("钻石不足");
}

// Ownership is not tested here: the button is shown only for unlocked characters. The choice is
// stored before BackBtn loads the scene that follows.
void CharacterScroller::SelectBtn() {
    PlayButtonSound(kButton);
    CharacterInfo1* info = Info(currentCharacter.get());
    if (CharacterManager1* cm = CharacterManager1::Instance.get(); cm && info)
        cm->SetSelectedIndex(info->characterSequenceNumber);
    BackBtn();
}

void CharacterScroller::BackBtn() {
    // GameManager1 starts play at once when this flag is set, so it is cleared to let "Gameplay"
    // wait in its Prepare state.
    GameManager1::isRestart = false;
    PlayButtonSound(kButton);
    SceneManager::LoadScene("Gameplay");
}

}  // namespace path_runner
