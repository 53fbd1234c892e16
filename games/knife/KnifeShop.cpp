/*
 * Builds the shop grid, sells knife designs for apples and keeps the preview and menu picture in
 * step. Start clones one ShopItem per design; taps on an item mark it and call back into UpdateUI,
 * which redraws everything from the items' state. Two different choices are in play: the marked
 * item, which may still be locked, and the stored index in Game2Manager, which decides the knife
 * that is thrown. Both unlock paths pay first, then record ownership, store the index and refresh.
 */
#include "games/knife/KnifeShop.h"

#include "games/knife/Game2Manager.h"
#include "games/knife/Knife.h"
#include "games/knife/MainMenu2.h"
#include "games/knife/ShopItem.h"
#include "games/knife/Toast.h"
#include "platform/core/IntMath.h"
#include "platform/render/SpriteRenderer.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"

namespace knife {

using namespace platform;

namespace {
shell::AudioController* Audio() { return shell::AudioController::instance.get(); }
void PlaySfx(const ClipPtr& clip) {
    if (auto* a = Audio()) a->PlaySingle(clip, 1.0f);
}
void ButtonSound() {
    if (auto* a = Audio()) a->PlaybtnSfx();
}
void SetButtonLabel(Button* b, int value) {
    if (!b) return;
    if (auto* t = b->GetComponentInChildren<Text>(true)) t->text = std::to_string(value);
}
// Yields an empty string when there is no knife or no sprite renderer, so callers need no check of
// their own.
std::string SpriteOf(Knife* k) {
    if (!k) return {};
    auto* sr = k->GetComponentInChildren<SpriteRenderer>(true);
    return sr ? sr->sprite() : std::string{};
}
}  // namespace

void KnifeShop::DeclareMethods(Methods& m) {
    m.Add("UnlockKnife", &KnifeShop::UnlockKnife);
    m.Add("UnlockRandomKnife", &KnifeShop::UnlockRandomKnife);
    m.Add("AddApple", &KnifeShop::AddApple);
    m.Add("addApple", &KnifeShop::addApple);
    m.Add("hideShop", &KnifeShop::hideShop);
}

void KnifeShop::Start() {
    // Only the first shop builds the grid and becomes the shared instance.
    if (!intance) {
        intance = this;
        SetButtonLabel(unlockNowBtn.get(), UnlockPrice);
        SetButtonLabel(unlockRandomBtn.get(), UnlockRandomPrice);
        if (shopKnifePrefab && shopPageContent) {
            for (int i = 0; i < static_cast<int>(shopKnifeList.size()); ++i) {
                GameObject* go = Instantiate(shopKnifePrefab->gameObject(), shopPageContent->transform());
                auto* item = go ? go->GetComponent<ShopItem>() : nullptr;
                if (!item) continue;
                // The item gets its list index here, and its unlock key and knife both depend on
                // that index.
                item->setup(i, this);
                go->setName(std::to_string(i));
                if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
                    const int cols = gridColumns > 0 ? gridColumns : 1;
                    // Columns are centred around x = 0 and rows run downwards. With 4 columns and
                    // 150 by 175 cells, item 0 lands at (-225, 87.5) and item 5, in column 1 of
                    // row 1, at (-75, -87.5).
                    const float col = static_cast<float>(i % cols) - (static_cast<float>(cols) - 1) / 2;
                    rt->setAnchoredPosition(
                        Vector2(col * gridCell.x, -static_cast<float>(i / cols) * gridCell.y + gridCell.y / 2));
                }
                shopItems.emplace_back(item);
            }
        }
        // Goes through the click handler so that the marker, the stored index and the preview are
        // all set in one go.
        if (ShopItem* s = itemAt(selectedIndex())) s->OnClick();
    }
    if (AdsBtn) AdsBtn->SetActive(shell::GlobalValue::VideoAppear() == 1);
}

int KnifeShop::selectedIndex() const {
    const int i = Game2Manager::SelectedKnifeIndex();
    const int n = static_cast<int>(shopKnifeList.size());
    // With 10 designs, a stored 9 is kept while 12 or -1 becomes 0. An empty list also gives 0, so
    // callers must still check the bounds.
    return i >= 0 && i < n ? i : 0;
}

ShopItem* KnifeShop::itemAt(int i) const {
    return i >= 0 && i < static_cast<int>(shopItems.size()) ? shopItems[static_cast<size_t>(i)].get() : nullptr;
}

void KnifeShop::showShop() {
    KnifeShop* shop = intance.get();
    if (!shop) return;
    if (shop->shopUIParent) shop->shopUIParent->SetActive(true);
    // Moves the marker back to the knife in use, in case the player last left it on a locked
    // design.
    if (ShopItem* s = shop->itemAt(shop->selectedIndex()); s && !s->selected()) s->setSelected(true);
    shop->UpdateUI();
}

void KnifeShop::hideShop() {
    if (shopUIParent) shopUIParent->SetActive(false);
}

void KnifeShop::UpdateUI() {
    ShopItem* s = nullptr;
    int owned = 0;
    for (auto& it : shopItems) {
        if (!it) continue;
        // The first marked item supplies the preview, while the loop runs on to count the owned
        // ones.
        if (!s && it->selected()) s = it.get();
        if (it->KnifeUnlock()) ++owned;
    }
    if (s) {
        const std::string sprite = SpriteOf(s->knifeRef.get());
        if (selectedKnifeImageUnlock) selectedKnifeImageUnlock->sprite = sprite;
        if (selectedKnifeImageLock) selectedKnifeImageLock->sprite = sprite;
        if (selectedKnifeImageName && s->knifeName) selectedKnifeImageName->text = s->knifeName->text;
        // An owned design shows the unlocked picture with its back effects; a locked one shows
        // only the locked picture.
        const bool sOwned = s->KnifeUnlock();
        if (selectedKnifeImageUnlock) selectedKnifeImageUnlock->gameObject()->SetActive(sOwned);
        if (knifeBackeffect1) knifeBackeffect1->SetActive(sOwned);
        if (knifeBackeffect2) knifeBackeffect2->SetActive(sOwned);
        if (selectedKnifeImageLock) selectedKnifeImageLock->gameObject()->SetActive(!sOwned);
    }
    const int total = static_cast<int>(shopItems.size());
    if (unlockKnifeCounterLbl) unlockKnifeCounterLbl->text = std::to_string(owned) + "/" + std::to_string(total);
    // Nothing is left to buy, so both purchase buttons are switched off.
    if (owned >= total) {
        if (unlockNowBtn) unlockNowBtn->setInteractable(false);
        if (unlockRandomBtn) unlockRandomBtn->setInteractable(false);
    }
    // The thrown knife comes from the stored index, not from the marked item, so previewing a
    // locked design does not equip it.
    const int sel = selectedIndex();
    if (sel < static_cast<int>(shopKnifeList.size()))
        Game2Manager::selectedKnifePrefab = shopKnifeList[static_cast<size_t>(sel)];
    if (MainMenu2* menu = MainMenu2::intance.get())
        if (menu->selectedKnifeImage)
            menu->selectedKnifeImage->sprite = SpriteOf(Game2Manager::selectedKnifePrefab.get());
}

void KnifeShop::UnlockKnife() {
    // A purchase during a random draw could unlock an item that the draw still has in its list of
    // locked ones.
    if (unlockingRandom) return;
    const int apples = shell::GlobalValue::Apple();
    ShopItem* s = selectedItem.get();
    // Price is tested before ownership, so a player short of apples gets this message even on a
    // design already owned.
    if (apples < UnlockPrice) {
        Toast::Show("哟! 苹果不够了", 1.5f);
        ButtonSound();
        return;
    }
    if (!s || s->KnifeUnlock()) {
        Toast::Show("它已经被解锁了!", 1.5f);
        ButtonSound();
        return;
    }
    // The price is widened before it is negated, so the negation cannot overflow an int. With 300
    // apples and a price of 250, 50 remain.
    shell::GlobalValue::SetApple(AddSaturated(apples, -static_cast<long long>(UnlockPrice)));
    s->setKnifeUnlock(true);
    s->UpdateUIColor();
    // The new knife is equipped before UpdateUI, which reads the stored index to choose the prefab
    // and the menu picture.
    Game2Manager::setSelectedKnifeIndex(s->index);
    UpdateUI();
    PlaySfx(onUnlocksfx);
}

void KnifeShop::UnlockRandomKnife() {
    if (shell::GlobalValue::Apple() < UnlockRandomPrice) {
        Toast::Show("哟! 苹果不够了", 1.5f);
        ButtonSound();
        return;
    }
    if (unlockingRandom) return;
    bool anyLocked = false;
    for (auto& it : shopItems) anyLocked = anyLocked || (it && !it->KnifeUnlock());
    // The routine picks from its list of locked items without checking for an empty one, so it
    // must not start when everything is owned.
    if (!anyLocked) return;
    StartRoutine(UnlockRandomCoKnife());
}

Routine KnifeShop::UnlockRandomCoKnife() {
    // Set before the first wait, so further taps on either unlock button are turned away until the
    // draw finishes.
    unlockingRandom = true;
    std::vector<Ref<ShopItem>> locked;
    for (auto& it : shopItems)
        if (it && !it->KnifeUnlock()) locked.push_back(it);
    Ref<ShopItem> picked;
    // Three locked designs give 6 rounds of 0.2 seconds, about 1.2 seconds of draw.
    const int rounds = 2 * static_cast<int>(locked.size());
    for (int r = 0; r < rounds; ++r) {
        // Each round draws afresh and the same item may come up again; only the pick of the last
        // round is unlocked.
        picked = locked[static_cast<size_t>(Random::Range(0, static_cast<int>(locked.size())))];
        if (picked && !picked->selected()) {
            picked->setSelected(true);
            PlaySfx(RandomUnlockSfx);
        }
        co_await WaitForSeconds{0.2f};
    }
    // The price was checked when the draw started; apples spent meanwhile must not go negative.
    const int apples = shell::GlobalValue::Apple();
    if (picked && apples >= UnlockRandomPrice) {
        shell::GlobalValue::SetApple(AddSaturated(apples, -static_cast<long long>(UnlockRandomPrice)));
        picked->setKnifeUnlock(true);
        picked->UpdateUIColor();
        Game2Manager::setSelectedKnifeIndex(picked->index);
        UpdateUI();
        PlaySfx(onUnlocksfx);
    } else {
        // No purchase was made, but the marker has moved during the draw, so the preview is
        // brought up to date.
        UpdateUI();
    }
    unlockingRandom = false;
}

void KnifeShop::AddApple() { shell::GlobalValue::SetApple(AddSaturated(shell::GlobalValue::Apple(), 500)); }
void KnifeShop::addApple() { AddApple(); }

}  // namespace knife
