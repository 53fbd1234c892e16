/*
 * Runs the colour shop: Start fills the inherited carousel with the manager's templates, and
 * Update runs the carousel before bringing the coin total, price and buttons in line with the
 * current entry. OnCopyMade numbers the copies, and SelectBtn stores that number as "PenColor",
 * the index the pen uses in its colour list. Buying goes through the entry's own Unlock, so the
 * price check and the payment stay there.
 */
#include "games/pen-levels/CharacterScrollerN.h"

#include "games/pen-levels/ButtonCanvasN.h"
#include "games/pen-levels/CharacterInfoN.h"
#include "games/pen-levels/CharacterManager1N.h"
#include "games/pen-levels/CoinManagerN.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace pen_levels {

using namespace platform;

namespace {
// A missing coin manager counts as an empty purse, so an entry with a price above 0 cannot be
// bought.
int CoinsNow() {
    auto* c = VarnelGames::CoinManagerN::Instance.get();
    return c ? c->Coins() : 0;
}
}  // namespace

CharacterInfoN* CharacterScrollerN::CurrentInfo() const {
    return currentCharacter ? currentCharacter->GetComponent<CharacterInfoN>() : nullptr;
}

// This shop's row moves a third as far per pointer speed as the default.
CharacterScrollerN::CharacterScrollerN() { dragSpeedDivisor = 30; }

void CharacterScrollerN::OnCopyMade(GameObject* figure, int index) {
    if (auto* info = figure->GetComponent<CharacterInfoN>()) info->characterSequenceNumber = index;
}

void CharacterScrollerN::Start() {
    if (ShopVideoBtn) ShopVideoBtn->gameObject()->SetActive(shell::GlobalValue::VideoAppear() == 1);
    if (ShopVideoBtn1) ShopVideoBtn1->gameObject()->SetActive(false);
    CharacterManager1N* manager = CharacterManager1N::Instance.get();
    if (!manager || manager->characters.empty()) return;
    Fill(manager->characters, CharacterManager1N::SelectedIndex());
}

void CharacterScrollerN::Update() {
    SwipeCarousel::Update();

    CharacterInfoN* info = CurrentInfo();
    if (totalCoinsTxt) totalCoinsTxt->text = std::to_string(CoinsNow());
    if (info && characterPriceUI) {
        characterPriceUI->SetActive(!info->isFree);
        if (!info->isFree && characterPriceTxt) characterPriceTxt->text = std::to_string(info->characterPrice);
    }
    // Skipped while the current entry equals lastCurrentCharacter, which is why UnlockBtn switches
    // the two buttons itself after a purchase.
    if (info && currentCharacter.get() != lastCurrentCharacter.get()) {
        const bool open = info->IsUnlocked();
        if (selectButon) selectButon->gameObject()->SetActive(open);
        if (unlockButton) {
            unlockButton->gameObject()->SetActive(!open);
            // With 40 coins and a price of 50 the button shows but cannot be pressed; at 50 coins
            // it can.
            if (!open) unlockButton->setInteractable(CoinsNow() >= info->characterPrice);
        }
    }
}

void CharacterScrollerN::UnlockBtn() {
    CharacterInfoN* info = CurrentInfo();
    // Unlock also returns true for an entry that is already open, and then takes no coins.
    if (!info || !info->Unlock()) return;
    if (unlockButton) unlockButton->gameObject()->SetActive(false);
    if (selectButon) selectButon->gameObject()->SetActive(true);
}

void CharacterScrollerN::SelectBtn() {
    // Stored before the level loads, because the pen reads "PenColor" once, in its Start.
    if (CharacterInfoN* info = CurrentInfo()) Store::SetInt("PenColor", info->characterSequenceNumber);
    BackBtn();
}

void CharacterScrollerN::BackBtn() {
    std::string level = Store::GetString("LevelToLoad", "");
    // The stored name is outside input: anything but a level scene returns to the first level.
    if (ButtonCanvasN::LevelOf(level) <= 0 || !SceneManager::Exists(level)) level = "PX1";
    SceneManager::LoadScene(level);
}

// Order 22 is the one RegisterModule ties to ten pen coins. Without a main camera that carries the
// Service component, nothing is requested.
void CharacterScrollerN::VideoReward() {
    Camera* cam = Camera::main();
    if (auto* s = cam ? cam->GetComponent<shell::Service>() : nullptr) s->CallVideo(22);
}

void CharacterScrollerN::DeclareMethods(Methods& m) {
    m.Add("UnlockBtn", &CharacterScrollerN::UnlockBtn);
    m.Add("SelectBtn", &CharacterScrollerN::SelectBtn);
    m.Add("BackBtn", &CharacterScrollerN::BackBtn);
    m.Add("VideoReward", &CharacterScrollerN::VideoReward);
}

}  // namespace pen_levels
