/*
 * One cell of the knife shop, showing a design as locked or owned and handling taps on it.
 * Ownership lives in the Store under a key made from the index, and selection lives in the active
 * state of the marker object. KnifeShop::selectedItem is shared by all cells, so marking one
 * clears the one before. After a tap the cell hands over to the shop's UpdateUI.
 */
#include "games/knife/ShopItem.h"

#include "games/knife/Game2Manager.h"
#include "games/knife/Knife.h"
#include "games/knife/KnifeShop.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Store.h"
#include "shell/AudioController.h"

namespace knife {

using namespace platform;

namespace {
void PlaySfx(const ClipPtr& clip) {
    if (auto* a = shell::AudioController::instance.get()) a->PlaySingle(clip, 1.0f);
}
// The effect on the knife picture that shows only while the design is locked: whichever behaviour
// the scene put beside the picture.
Behaviour* LockEffect(Image* knifeImage) {
    if (!knifeImage) return nullptr;
    for (auto& c : knifeImage->gameObject()->components()) {
        auto* b = dynamic_cast<Behaviour*>(c.get());
        // Graphics are skipped because the picture itself is one; the first other behaviour found
        // is taken as the effect.
        if (b && !dynamic_cast<Graphic*>(b)) return b;
    }
    return nullptr;
}
}  // namespace

std::string ShopItem::KeyFor(int i) { return "KnifeUnlock_" + std::to_string(i); }

// Design 0 is owned without any stored value, so there is always a knife to throw. Design 3 needs
// KnifeUnlock_3 to be 1.
bool ShopItem::KnifeUnlock() const { return index == 0 || Store::GetInt(KeyFor(index), 0) == 1; }

void ShopItem::setKnifeUnlock(bool on) { Store::SetInt(KeyFor(index), on ? 1 : 0); }

bool ShopItem::selected() const { return selectIamge && selectIamge->activeSelf(); }

void ShopItem::setSelected(bool on) {
    if (on) {
        // The previous item must be read before the shared reference is overwritten. The nested
        // call passes false, so it goes no deeper.
        if (ShopItem* prev = KnifeShop::selectedItem.get(); prev && prev != this) prev->setSelected(false);
        KnifeShop::selectedItem = this;
    }
    if (selectIamge) selectIamge->SetActive(on);
}

void ShopItem::DeclareMethods(Methods& m) { m.Add("OnClick", &ShopItem::OnClick); }

void ShopItem::setup(int i, KnifeShop* shop) {
    shopRef = shop;
    // The index must be set before UpdateUIColor, which uses it to look up ownership.
    index = i;
    knifeRef = nullptr;
    if (shop && i >= 0 && i < static_cast<int>(shop->shopKnifeList.size()))
        knifeRef = shop->shopKnifeList[static_cast<size_t>(i)];
    if (knifeImage && knifeRef)
        if (auto* sr = knifeRef->GetComponentInChildren<SpriteRenderer>(true)) {
            knifeImage->sprite = sr->sprite();
            knifeImage->color = sr->color;
        }
    if (knifeName && shop && i >= 0 && i < static_cast<int>(shop->shopKnifeName.size()))
        knifeName->text = shop->shopKnifeName[static_cast<size_t>(i)];
    UpdateUIColor();
}

void ShopItem::UpdateUIColor() {
    const bool owned = KnifeUnlock();
    if (bgImage) bgImage->color = owned ? unlockKnifeBGColor : lockKnifeBGColor;
    if (Behaviour* fx = LockEffect(knifeImage.get())) fx->setEnabled(!owned);
    // The first child of the picture serves as the lock overlay and is shown only while the design
    // is locked.
    if (knifeImage && knifeImage->transform()->childCount() > 0) {
        GameObject* overlay = knifeImage->transform()->GetChild(0)->gameObject();
        if (auto* g = overlay->GetComponent<Graphic>()) g->color = owned ? unlockKnifeColor : lockKnifeColor;
        overlay->SetActive(!owned);
    }
}

void ShopItem::OnClick() {
    const bool owned = KnifeUnlock();
    // A tap on an owned design that is already marked confirms it and closes the shop. The first
    // tap only marks and equips it.
    if (owned && selected()) {
        if (KnifeShop* shop = shopRef.get()) shop->hideShop();
        PlaySfx(confirmKnifeSfx);
    }
    if (!selected()) {
        setSelected(true);
        // A locked design can be marked for preview or purchase, but its index is not stored.
        if (!owned) PlaySfx(lockKnifesfx);
    }
    if (owned) {
        Game2Manager::setSelectedKnifeIndex(index);
        PlaySfx(unlockKnifesfx);
    }
    // Comes last, since the refresh reads both the marker and the stored index changed above.
    if (KnifeShop* shop = shopRef.get()) shop->UpdateUI();
}

}  // namespace knife
