/*
 * Describes one item of a row by a kind tag and a matching component reference. The tag is set on
 * waking and the row link on start, so the tag can be read before the link is filled.
 */
#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

class Row;
class Brick;
class PlusBonus;
class Coin;
class HorizontalBonus;
class VerticalBonus;
class BounceBonus;

// One brick, bonus or coin of a row; every removal goes through DestroySelf.
class RowObject : public platform::Behaviour {
public:
    enum class ObjectType {
        BRICK = 0,
        PLUS = 1,
        COIN = 2,
        HORIZONTALBONUS = 3,
        VERTICALBONUS = 4,
        BOUNCEBONUS = 5,
        NONE = 6
    };

    platform::Ref<Row> parentRow;
    platform::Ref<Brick> brickComponent;
    platform::Ref<PlusBonus> plusComponent;
    platform::Ref<Coin> coinComponent;
    platform::Ref<HorizontalBonus> horizontalBonusComponent;
    platform::Ref<VerticalBonus> verticalBonusComponent;
    platform::Ref<BounceBonus> bounceBonusComponent;
    ObjectType objectType = ObjectType::NONE;
    // Read when the row begins its next step down: a flagged object is destroyed before the row
    // moves.
    bool hasToBeDestroyedAtNextRowMoveDown = false;

    void Awake() override;
    void Start() override;
    void DestroySelf();
};

}  // namespace ball_shooter
