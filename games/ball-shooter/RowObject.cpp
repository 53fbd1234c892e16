/*
 * Finds out at wake-up what the object is by probing for each kind of component, and keeps the one
 * found for other code to use. Removal runs in a fixed order: find the row, leave its list, then
 * destroy the game object. The row's count therefore drops at once.
 */
#include "games/ball-shooter/RowObject.h"

#include <algorithm>

#include "games/ball-shooter/BounceBonus.h"
#include "games/ball-shooter/Brick.h"
#include "games/ball-shooter/Coin.h"
#include "games/ball-shooter/HorizontalBonus.h"
#include "games/ball-shooter/PlusBonus.h"
#include "games/ball-shooter/Row.h"
#include "games/ball-shooter/VerticalBonus.h"

namespace ball_shooter {

using namespace platform;

void RowObject::Awake() {
    objectType = ObjectType::NONE;
    // The last kind found wins.
    if ((brickComponent = GetComponent<Brick>())) objectType = ObjectType::BRICK;
    if ((plusComponent = GetComponent<PlusBonus>())) objectType = ObjectType::PLUS;
    if ((coinComponent = GetComponent<Coin>())) objectType = ObjectType::COIN;
    if ((horizontalBonusComponent = GetComponent<HorizontalBonus>())) objectType = ObjectType::HORIZONTALBONUS;
    if ((verticalBonusComponent = GetComponent<VerticalBonus>())) objectType = ObjectType::VERTICALBONUS;
    if ((bounceBonusComponent = GetComponent<BounceBonus>())) objectType = ObjectType::BOUNCEBONUS;
}

void RowObject::Start() { parentRow = GetComponentInParent<Row>(); }

void RowObject::DestroySelf() {
    // Removal can come before Start has filled parentRow, so the row is looked up again when it is
    // missing.
    if (!parentRow) parentRow = GetComponentInParent<Row>();
    if (Row* row = parentRow) {
        auto& list = row->rowObjects;
        // Dead references are dropped in the same pass as this object's own entry.
        list.erase(
            std::remove_if(list.begin(), list.end(), [this](const Ref<RowObject>& r) { return !r || r.get() == this; }),
            list.end());
    }
    Destroy(gameObject());
}

}  // namespace ball_shooter
