/*
 * A slot's child index ties everything together: its button, lock, sprite and stored key all use
 * the same number. At start the buttons are collected, wired to methods by name and then brought
 * into line with the stored ownership. A purchase checks the price, shows the slot as owned,
 * stores that and takes the diamonds from the controller's balance.
 */
#include "games/cheese-tower/Shop_Manager.h"

#include "games/cheese-tower/Character_Shop.h"
#include "games/cheese-tower/Game_Controller.h"
#include "platform/core/IntMath.h"
#include "platform/store/Store.h"

namespace cheese_tower::EndlessManager {

using namespace platform;

void Shop_Manager::Start() {
    // Both lists get one null entry per child before they are filled. The order below matters:
    // listeners and stored values work on the buttons that StoreButtons finds.
    const size_t n = static_cast<size_t>(transform()->childCount());
    CharacterButtons.assign(n, nullptr);
    LockButtons.assign(n, nullptr);
    StoreButtons();
    AddListeners();
    LoadValues();
}

void Shop_Manager::StoreButtons() {
    const int n = std::min(transform()->childCount(), static_cast<int>(CharacterButtons.size()));
    for (int i = 0; i < n; ++i)
        CharacterButtons[static_cast<size_t>(i)] = transform()->GetChild(i)->gameObject()->GetComponent<Button>();
    for (int i = 0; i < n && i < static_cast<int>(LockButtons.size()); ++i) {
        Transform* slot = transform()->GetChild(i);
        // A slot without children keeps a null lock, which the later loops skip.
        if (slot->childCount() > 0)
            LockButtons[static_cast<size_t>(i)] = slot->GetChild(0)->gameObject()->GetComponent<Button>();
    }
}

void Shop_Manager::AddListeners() {
    // The slot index is bound as the argument, so one method serves all slots. The method names
    // must match those in DeclareMethods.
    for (size_t k = 0; k < CharacterButtons.size(); ++k)
        if (CharacterButtons[k])
            CharacterButtons[k]->onClick.AddPersistent(this, "SetPlayerSprite", static_cast<int>(k));
    for (size_t j = 0; j < LockButtons.size(); ++j)
        if (LockButtons[j]) LockButtons[j]->onClick.AddPersistent(this, "TryPurchaseCharacter", static_cast<int>(j));
}

// Used both for slots owned at load and for a fresh purchase. The lock goes even if the slot has
// no sprite to show; white removes any tint from the skin's picture.
void Shop_Manager::ShowOwned(int index) {
    const auto i = static_cast<size_t>(index);
    if (i < LockButtons.size() && LockButtons[i]) Destroy(LockButtons[i]->gameObject());
    if (i < CharacterButtons.size() && CharacterButtons[i] && i < CharacterSprites.size())
        if (auto* img = CharacterButtons[i]->gameObject()->GetComponent<Image>()) {
            img->sprite = CharacterSprites[i];
            img->color = Color::white();
        }
}

void Shop_Manager::LoadValues() {
    // Slot 0 is marked owned before the loop reads the keys, so the first skin is available even
    // with an empty store.
    SaveButtonState(0);
    for (size_t i = 0; i < CharacterButtons.size(); ++i)
        if (LoadButtonState(static_cast<int>(i)) == 1) ShowOwned(static_cast<int>(i));
}

void Shop_Manager::SetPlayerSprite(int index) {
    // An index without a sprite changes nothing, so the selection circle stays where it was.
    if (index < 0 || static_cast<size_t>(index) >= CharacterSprites.size()) return;
    if (Player) Player->setSprite(CharacterSprites[static_cast<size_t>(index)]);
    const auto i = static_cast<size_t>(index);
    if (selectionCircle && i < CharacterButtons.size() && CharacterButtons[i]) {
        selectionCircle->transform()->SetParent(CharacterButtons[i]->transform(), false);
        // Zeroing the local position after the change of parent centres the circle on the new
        // slot's origin.
        selectionCircle->transform()->setLocalPosition(Vector3(0, 0, 0));
    }
}

void Shop_Manager::TryPurchaseCharacter(int index) {
    if (index < 0 || static_cast<size_t>(index) >= CharacterButtons.size() ||
        !CharacterButtons[static_cast<size_t>(index)])
        return;
    auto* item = CharacterButtons[static_cast<size_t>(index)]->gameObject()->GetComponent<Character_Shop>();
    if (!item) return;
    const int price = item->price;
    // A balance equal to the price is enough: 50 diamonds buy a skin at 50 and leave 0.
    if (Game_Controller::COINS < price) return;
    ShowOwned(index);
    SaveButtonState(index);
    // The price is widened before it is negated, so the negation itself cannot overflow an int.
    Game_Controller::COINS = platform::AddSaturated(Game_Controller::COINS, -static_cast<long long>(price));
    // Ownership is already stored at this point; the new balance is only in memory, and this flag
    // asks the controller to save it.
    Game_Controller::saveTrigger = true;
}

void Shop_Manager::SaveButtonState(int index) { Store::SetInt("SHOP" + std::to_string(index), 1); }
// A key that was never written reads as 0, which means locked.
int Shop_Manager::LoadButtonState(int index) { return Store::GetInt("SHOP" + std::to_string(index), 0); }

void Shop_Manager::DeclareMethods(Methods& m) {
    m.Add("SetPlayerSprite", &Shop_Manager::SetPlayerSprite);
    m.Add("TryPurchaseCharacter", &Shop_Manager::TryPurchaseCharacter);
    m.Add("SaveButtonState", &Shop_Manager::SaveButtonState);
}

}  // namespace cheese_tower::EndlessManager
