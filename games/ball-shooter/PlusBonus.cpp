/*
 * Gives one more ball when a ball touches the bonus, shows the plus-one effect in its place and
 * removes it. Other colliders are ignored.
 */
#include "games/ball-shooter/PlusBonus.h"

#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/ShootHandler.h"
#include "games/ball-shooter/SoundsManager.h"

namespace ball_shooter {

using namespace platform;

void PlusBonus::Awake() { rowObject = GetComponent<RowObject>(); }

void PlusBonus::OnTriggerEnter2D(Collider2D* other) {
    // Two balls entering in one step take it once.
    if (!Ball::FromCollider(other) || gameObject()->isPendingDestroy()) return;
    if (ShootHandler::instance) ShootHandler::instance->ammos += 1;
    Instantiate(Templates::Get("ball-shooter/BallPlus1"), transform()->position(), Quat::identity);
    // The check at the top relies on this marking the object as pending destruction.
    if (rowObject) rowObject->DestroySelf();
    if (SoundsManager::instance) SoundsManager::instance->PlayPlusOneAudio();
}

}  // namespace ball_shooter
