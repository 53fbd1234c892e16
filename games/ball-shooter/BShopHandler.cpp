/*
 * Runs the skin shop: lays the skins out in a row, moves the row with the swipe and selects the
 * skin nearest the screen centre. Awake finds the skin in use from the store, Start sorts and
 * places the items, and Update follows BScrollHandler, then centres and enlarges the nearest skin
 * once the swipe has died out. The skin in use and the bought skins are stored by object name, so
 * renaming a skin object cuts it off from its stored entry.
 */
#include "games/ball-shooter/BShopHandler.h"

#include <algorithm>
#include <cmath>

#include "games/ball-shooter/BScrollHandler.h"
#include "games/ball-shooter/BShopCamera.h"
#include "games/ball-shooter/BShopGUI.h"
#include "games/ball-shooter/BShopItem.h"
#include "games/ball-shooter/ScoreHandler.h"
#include "games/ball-shooter/ShopBallsContainer.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Store.h"

namespace ball_shooter {

using namespace platform;

namespace {
// Only a skin active in the hierarchy can match, so the stored name of a hidden one finds nothing.
// FirstItem makes no such demand.
BShopItem* ItemNamed(const std::string& name) {
    if (!ShopBallsContainer::instance) return nullptr;
    for (Transform* c : ShopBallsContainer::instance->transform()->children())
        if (c->gameObject()->activeInHierarchy() && c->gameObject()->name() == name)
            if (auto* item = c->gameObject()->GetComponent<BShopItem>()) return item;
    return nullptr;
}
BShopItem* FirstItem() {
    if (!ShopBallsContainer::instance) return nullptr;
    for (Transform* c : ShopBallsContainer::instance->transform()->children())
        if (auto* item = c->gameObject()->GetComponent<BShopItem>()) return item;
    return nullptr;
}
float SpriteWidth(BShopItem* item) { return item && item->sprite ? item->sprite->bounds().size().x : 0.0f; }
}  // namespace

void BShopHandler::Awake() {
    instance = this;
    BShopItem* first = FirstItem();
    std::string fallback = first ? first->gameObject()->name() : std::string();
    BShopItem* chosen = ItemNamed(Store::GetString(shopItemToUsePlayerPrefsName, fallback));
    // A stored name that no skin carries falls back to the first skin.
    shopItemToUse = chosen ? chosen : first;
}

void BShopHandler::Start() {
    shopItems.clear();
    if (ShopBallsContainer::instance)
        for (Transform* c : ShopBallsContainer::instance->transform()->children())
            if (auto* item = c->gameObject()->GetComponent<BShopItem>()) shopItems.emplace_back(item);
    // The order matters beyond the layout: Update takes the front and back of this list as the two
    // ends of the row.
    std::stable_sort(shopItems.begin(), shopItems.end(), [](const Ref<BShopItem>& a, const Ref<BShopItem>& b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    Input::setMultiTouchEnabled(false);
    Camera* cam = shopCamera ? shopCamera->currentCamera.get() : nullptr;
    if (cam) {
        // Update and Nearest measure against this point but do not recompute it, so a later change
        // of screen size does not move the centre.
        centerScreen =
            cam->ScreenToWorldPoint(Vector3(std::floor(platform::Screen::width() / 2.0f),
                                            std::floor(platform::Screen::height() / 2.0f), cam->nearClipPlane));
        centerScreen.x += cam->transform()->localPosition().x;
    }
    if (ShopBallsContainer::instance && !shopItems.empty()) {
        Vector3 base = ShopBallsContainer::instance->transform()->position();
        float x = base.x;
        for (size_t i = 0; i < shopItems.size(); ++i) {
            // Half of each neighbour's width plus 1 leaves a gap of one unit between their edges:
            // widths of 2 and 4 put the centres 1 + 2 + 1 = 4 apart. A skin without a sprite
            // counts as 0 wide.
            if (i > 0) x += SpriteWidth(shopItems[i - 1]) * 0.5f + SpriteWidth(shopItems[i]) * 0.5f + 1.0f;
            shopItems[i]->transform()->setPosition(Vector3(x, base.y, base.z));
        }
    }
    selectedItem = shopItems.empty() ? nullptr : shopItems.front().get();
}

BShopItem* BShopHandler::Nearest() const {
    BShopItem* nearest = nullptr;
    // This is also a limit: an item 100000 units away or farther is not chosen. On a tie the
    // earlier item wins, and with no candidate the result is null, on which Update stops.
    float best = 100000;
    for (const Ref<BShopItem>& item : shopItems) {
        if (!item) continue;
        float d = Vec::Distance(item->transform()->position(), centerScreen);
        if (d < best) {
            best = d;
            nearest = item;
        }
    }
    return nearest;
}

void BShopHandler::Update() {
    if (!shopGUI || !shopGUI->gameObject()->activeInHierarchy() || !scrollHandler || shopItems.empty()) return;
    BScrollHandler* scroll = scrollHandler;
    Transform* container = ShopBallsContainer::instance ? ShopBallsContainer::instance->transform() : nullptr;
    if (!container) return;
    // A new press puts the skins back to their original scale, which shrinks the enlarged one and
    // lets the comparison at the end of Update enlarge a skin again.
    if (Input::GetMouseButtonDown(0))
        for (const Ref<BShopItem>& item : shopItems)
            if (item) item->transform()->setLocalScale(Vector3(item->originalScale.x, item->originalScale.y, 1));
    if (Input::GetMouseButton(0)) {
        // Fifty pixels make one world unit, so 25 pixels in a frame move the row by 0.5. While the
        // press lasts, selection and centring wait.
        container->setPosition(container->position() + Vector3(scroll->positionVariation / 50.0f, 0, 0));
        return;
    }
    BShopItem* nearest = Nearest();
    // Cleared before the move below, so the row does not coast on past its first or last skin.
    if (nearest == shopItems.front().get() || nearest == shopItems.back().get()) scroll->scrollPower = 0;
    container->setPosition(container->position() + Vector3(scroll->scrollPower / 50.0f, 0, 0));
    // The selection changes only after the coasting has ended, not for each skin that passes the
    // centre.
    if (scroll->scrollPower != 0 || !nearest) return;
    selectedItem = nearest;
    // Measured once before the loop, so every skin moves by the same amount and the spacing holds.
    // The step is ten times the distance per second: at 60 frames a second, a dx of 3 gives a step
    // of 0.5, and the steps shrink as the skin nears the centre. MoveTowards stops at the target
    // on a long frame.
    float dx = centerScreen.x - nearest->transform()->position().x;
    for (const Ref<BShopItem>& item : shopItems) {
        if (!item) continue;
        Vector3 p = item->transform()->position();
        item->transform()->setPosition(
            Vec::MoveTowards(p, Vector3(p.x + dx, p.y, p.z), std::fabs(dx) * 10 * Time::deltaTime()));
    }
    Vector3 s = nearest->transform()->localScale();
    // The comparison makes the enlargement happen once: a scale of 1 becomes 3 and no longer
    // equals the original until the next press resets it.
    if (Vector2(s.x, s.y) == nearest->originalScale)
        nearest->transform()->setLocalScale(Vector3(s.x * 3, s.y * 3, s.z));
}

void BShopHandler::Activate() {
    if (shopGUI) shopGUI->gameObject()->SetActive(true);
    if (shopCamera && shopCamera->currentCamera) shopCamera->currentCamera->setEnabled(true);
    if (scrollHandler) scrollHandler->setEnabled(true);
}

void BShopHandler::Deactivate() {
    if (shopCamera && shopCamera->currentCamera) shopCamera->currentCamera->setEnabled(false);
    if (scrollHandler) scrollHandler->setEnabled(false);
    if (shopGUI) shopGUI->gameObject()->SetActive(false);
}

// A null item leaves the current choice alone. The name is stored at once, and Awake looks it up
// the next time the shop object wakes.
void BShopHandler::SetShopItemToUse(BShopItem* shopItem) {
    if (!shopItem) return;
    shopItemToUse = shopItem;
    Store::SetString(shopItemToUsePlayerPrefsName, shopItem->gameObject()->name());
}

// Splits at each comma, so the closing comma that UnlockShopItem writes leaves an empty last
// entry: "a,b," gives three. A skin name must not contain a comma, and the key read here must
// match boughtItemsPlayerPrefsName.
std::vector<std::string> BShopHandler::GetBoughtItemsNames() {
    std::vector<std::string> out;
    std::string stored = Store::GetString("BOUGHTITEMS", "");
    size_t start = 0;
    while (true) {
        size_t comma = stored.find(',', start);
        out.push_back(stored.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// The name is added only when it is absent, but the price is taken on each call, so call this once
// per purchase. The balance is not tested here; BShopGUI does that before it calls Buy.
void BShopHandler::UnlockShopItem(BShopItem* item) {
    if (!item) return;
    std::string stored = Store::GetString(boughtItemsPlayerPrefsName, "");
    auto names = GetBoughtItemsNames();
    if (std::find(names.begin(), names.end(), item->gameObject()->name()) == names.end())
        Store::SetString(boughtItemsPlayerPrefsName, stored + item->gameObject()->name() + ",");
    if (ScoreHandler::instance) ScoreHandler::instance->removeSpecialPoints(item->price);
}

}  // namespace ball_shooter
