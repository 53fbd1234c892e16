/*
 * Redraws the character panel from the store and from the menu's slot lists. Update calls Refresh
 * each frame, which rebuilds a short state string and stops there when it equals the last one
 * drawn; OnEnable forces the full draw. One slot index ties the menu's lists to the faces, plates
 * and price labels.
 */
#include "games/circle-hop/CharacterSlots.h"

#include "games/circle-hop/GameManager.h"
#include "games/circle-hop/MenuManager.h"
#include "platform/core/IntMath.h"
#include "platform/store/Store.h"
#include "shell/StoreHelper.h"

namespace circle_hop::Pellory {

using namespace platform;

std::string CharacterSlots::NextUnlockText(bool anyLocked, int acorns, int price) {
    if (!anyLocked) return "全部角色已解锁";
    const std::string head = "下一个角色: " + std::to_string(price) + " 橡果\n已有 " + std::to_string(acorns) + "，";
    // The unlock itself happens when a run ends (or a video pays), so enough acorns wait for that.
    if (acorns >= price) return head + "本局结束时解锁";
    // Widening before the negation lets even the smallest int be negated. A price of 100 with 30
    // acorns adds -30 and shows 70.
    return head + "还差 " + std::to_string(AddSaturated(price, -static_cast<long long>(acorns)));
}

void CharacterSlots::OnEnable() { Refresh(true); }

void CharacterSlots::Update() { Refresh(false); }

void CharacterSlots::Refresh(bool force) {
    MenuManager* menu = MenuManager::instance.get();
    if (!menu) return;
    GameManager* gm = menu->gameManager.get();
    const std::string earnedKey = gm ? gm->strIsEarned : "IsEarned";
    const int acorns = Store::GetInt(gm ? gm->strAcorn : "acorns", 0);
    const std::string selected = Store::GetString(gm ? gm->strSelectedCharacter : "SelectedCharacter", "");
    // The shorter list sets the count, so an index is valid in both; the panel's own lists may be
    // shorter still and are checked slot by slot.
    const size_t n = std::min(menu->chidPanelChar.size(), menu->characterSprites.size());

    // With 30 acorns, MovedEye selected and only the first of three slots earned, this becomes
    // "30|MovedEye|100".
    std::string state = std::to_string(acorns) + "|" + selected + "|";
    std::vector<bool> earned(n);
    for (size_t i = 0; i < n; ++i) {
        earned[i] = shell::StoreHelper::GetBool(earnedKey + MenuManager::SpriteName(menu->characterSprites[i]));
        state += earned[i] ? '1' : '0';
    }
    if (!force && state == shown_) return;
    shown_ = state;

    // The chosen slot: the one the loader would pick for the stored name (the first that contains it).
    size_t chosen = n;
    // The value n means no slot is chosen. An empty name is kept out because find matches it in
    // any string, which would mark slot 0.
    for (size_t i = 0; i < n && !selected.empty(); ++i)
        if (MenuManager::SpriteName(menu->characterSprites[i]).find(selected) != std::string::npos) {
            chosen = i;
            break;
        }
    // The unlock loop never sells entry 0.
    bool anyLocked = false;
    for (size_t i = 1; i < n; ++i) anyLocked = anyLocked || !earned[i];

    const std::string price = std::to_string(menu->priceForOneCharacter) + " 橡果";
    for (size_t i = 0; i < n; ++i) {
        if (i < faces.size() && faces[i]) faces[i]->SetActive(earned[i]);
        if (i < ownedPlates.size() && ownedPlates[i]) ownedPlates[i]->SetActive(earned[i] && i != chosen);
        if (i < prices.size() && prices[i] && prices[i]->text != price) prices[i]->text = price;
    }
    if (selectedMark) {
        GameObject* slot = chosen < n ? menu->chidPanelChar[chosen].get() : nullptr;
        auto* at = slot ? slot->GetComponent<RectTransform>() : nullptr;
        // The mark is hidden when no slot matches or the slot has no RectTransform to take a
        // position from.
        selectedMark->gameObject()->SetActive(at != nullptr);
        if (at) selectedMark->setAnchoredPosition(at->anchoredPosition());
    }
    if (nextUnlock) nextUnlock->text = NextUnlockText(anyLocked, acorns, menu->priceForOneCharacter);
}

}  // namespace circle_hop::Pellory
