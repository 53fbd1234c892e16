/*
 * A ball entering this trigger damages the bricks that share its column across the rows held by
 * RowsManager, then the laser effect and its sound play.
 */
#include "games/ball-shooter/VerticalBonus.h"

#include <vector>

#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/Brick.h"
#include "games/ball-shooter/LaserEffect.h"
#include "games/ball-shooter/Row.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/RowsManager.h"
#include "games/ball-shooter/SoundsManager.h"

namespace ball_shooter {

using namespace platform;

void VerticalBonus::Awake() {
    rowObject = GetComponent<RowObject>();
    laserEffect = GetComponent<LaserEffect>();
}

void VerticalBonus::OnTriggerEnter2D(Collider2D* other) {
    if (!Ball::FromCollider(other)) return;
    float x = transform()->position().x;
    if (RowsManager* m = RowsManager::instance) {
        // Both lists are copied, so these loops stay valid even if a hit changes the live ones.
        // Columns match by exact float equality, so a brick's x must be computed just as the
        // bonus's was.
        std::vector<Ref<Row>> rows = m->rows;
        for (const Ref<Row>& r : rows) {
            if (!r) continue;
            std::vector<Ref<RowObject>> objects = r->rowObjects;
            for (const Ref<RowObject>& o : objects)
                if (o && o->objectType == RowObject::ObjectType::BRICK && o->brickComponent &&
                    o->transform()->position().x == x)
                    o->brickComponent->TakeDamage();
        }
    }
    if (laserEffect) laserEffect->TriggerLaserEffect();
    // Only flagged here, so later balls can fire it again until the row moves down.
    if (rowObject) rowObject->hasToBeDestroyedAtNextRowMoveDown = true;
    if (SoundsManager::instance) SoundsManager::instance->PlayLaserAudio();
}

}  // namespace ball_shooter
