/*
 * Decides at start whether a skin is owned, by its default flag or by its name among the bought
 * ones, and from then on tints it white or black each frame. Buy unlocks it at once and passes it
 * to the shop.
 */
#include "games/ball-shooter/BShopItem.h"

#include <algorithm>

#include "games/ball-shooter/BShopHandler.h"
#include "platform/render/SpriteRenderer.h"

namespace ball_shooter {

using namespace platform;

void BShopItem::Awake() {
    if (!sprite) sprite = GetComponent<SpriteRenderer>();
    // A ball's copy of the skin gets this scale, whatever scale the item itself has by then.
    Vector3 s = transform()->localScale();
    originalScale = Vector2(s.x, s.y);
}

void BShopItem::Start() {
    auto names = BShopHandler::GetBoughtItemsNames();
    unlocked = unlockedByDefault || std::find(names.begin(), names.end(), gameObject()->name()) != names.end();
}

void BShopItem::Update() {
    if (sprite) sprite->color = unlocked ? Color::white() : Color::black();
}

void BShopItem::Buy() {
    unlocked = true;
    if (sprite) sprite->color = Color::white();
    if (BShopHandler::instance) BShopHandler::instance->UnlockShopItem(this);
}

}  // namespace ball_shooter
