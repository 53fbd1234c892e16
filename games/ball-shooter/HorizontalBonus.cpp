/*
 * Reacts to each ball that enters by damaging the row's bricks, then fires the beam and sound. The
 * bonus isn't destroyed here, so further balls can set it off until the rows next move down.
 */
#include "games/ball-shooter/HorizontalBonus.h"

#include <vector>

#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/Brick.h"
#include "games/ball-shooter/LaserEffect.h"
#include "games/ball-shooter/Row.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/SoundsManager.h"

namespace ball_shooter {

using namespace platform;

void HorizontalBonus::Awake() {
    rowObject = GetComponent<RowObject>();
    laserEffect = GetComponent<LaserEffect>();
}

void HorizontalBonus::OnTriggerEnter2D(Collider2D* other) {
    if (!Ball::FromCollider(other)) return;
    // The row recorded in rowObject comes first; the search through the parents covers a bonus
    // without one.
    Row* row = rowObject && rowObject->parentRow ? rowObject->parentRow.get() : GetComponentInParent<Row>();
    if (row) {
        // The copy keeps the loop valid if a brick leaves the row while taking damage.
        std::vector<Ref<RowObject>> objects = row->rowObjects;
        for (const Ref<RowObject>& o : objects)
            if (o && o->objectType == RowObject::ObjectType::BRICK && o->brickComponent)
                o->brickComponent->TakeDamage();
    }
    if (laserEffect) laserEffect->TriggerLaserEffect();
    if (rowObject) rowObject->hasToBeDestroyedAtNextRowMoveDown = true;
    if (SoundsManager::instance) SoundsManager::instance->PlayLaserAudio();
}

}  // namespace ball_shooter
