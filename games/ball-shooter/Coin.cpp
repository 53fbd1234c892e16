/*
 * Turns the touch of a ball into one special point, a floating text and a sound, and removes the
 * coin through its RowObject.
 */
#include "games/ball-shooter/Coin.h"

#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/ScoreHandler.h"
#include "games/ball-shooter/SoundsManager.h"

namespace ball_shooter {

using namespace platform;

void Coin::Awake() { rowObject = GetComponent<RowObject>(); }

void Coin::OnTriggerEnter2D(Collider2D* other) {
    // A coin already marked for destruction pays nothing, should a second ball enter before it is
    // gone.
    if (!Ball::FromCollider(other) || gameObject()->isPendingDestroy()) return;
    if (ScoreHandler::instance) ScoreHandler::instance->increaseSpecialPoints(1);
    Instantiate(Templates::Get("ball-shooter/CoinPlus1"), transform()->position(), Quat::identity);
    if (rowObject) rowObject->DestroySelf();
    if (SoundsManager::instance) SoundsManager::instance->PlayCoinAudio();
}

}  // namespace ball_shooter
