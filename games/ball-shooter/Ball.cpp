/*
 * Takes a ball from launch to landing. Shoot turns physics on and pushes; contacts reported to
 * OnChildCollisionEnter2D set collidedWithSomething, and HandleReturnToPointer checks each frame
 * whether the ball is below the pointer or has strayed. If no landing is chosen and no shooting is
 * going on, the pointer is sent to this ball; otherwise the ball glides to the pointer and is
 * destroyed. Meanwhile Update swaps the ball's picture when the shop's chosen skin changes.
 */
#include "games/ball-shooter/Ball.h"

#include <algorithm>

#include "games/ball-shooter/BGameBounds.h"
#include "games/ball-shooter/BShopHandler.h"
#include "games/ball-shooter/BShopItem.h"
#include "games/ball-shooter/BallSprite.h"
#include "games/ball-shooter/BottomBound.h"
#include "games/ball-shooter/Pointer.h"
#include "games/ball-shooter/ShootHandler.h"
#include "games/ball-shooter/StuckFixer.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace ball_shooter {

using namespace platform;

namespace {
// A ball under the object of this name is not in flight, so Start gives it no return routine.
bool OnMainBall(const Ball* b) {
    Transform* p = b->transform()->parent();
    return p && p->gameObject()->name() == "MainBall";
}

// World units per second. Walls and bricks bounce without loss, but a contact slower than the physics'
// restitution threshold (1 unit/s) does not bounce at all: a ball that slow only crawls along a wall
// and would hold the volley open for a minute or more.
constexpr float kStillSpeed = 1.f;
constexpr float kStillSeconds = 0.5f;

Bounds WallBox(const Ref<GameObject>& wall) {
    auto* box = wall ? wall->GetComponent<BoxCollider2D>() : nullptr;
    return box ? box->bounds() : Bounds{};
}

// The inside of the walls; without walls, everywhere.
bool OutsideField(Vector2 p) {
    BGameBounds* field = BGameBounds::instance;
    if (!field || !field->leftBound || !field->rightBound || !field->uppderBound) return false;
    // The lower side is not tested here: HandleReturnToPointer finds balls down there by comparing
    // their height with the pointer's.
    return p.x < WallBox(field->leftBound).max().x || p.x > WallBox(field->rightBound).min().x ||
           p.y > WallBox(field->uppderBound).min().y;
}

// Keeps the whole ball inside, not just its centre: with inner wall faces at -3 and 3 and a radius
// of 0.25, x is held between -2.75 and 2.75. Height is limited only at the top.
Vector2 IntoField(Vector2 p, float radius) {
    BGameBounds* field = BGameBounds::instance;
    if (!field || !field->leftBound || !field->rightBound || !field->uppderBound) return p;
    const float left = WallBox(field->leftBound).max().x + radius;
    // std::clamp needs its lower limit not to exceed the upper one, which a field narrower than
    // the ball would otherwise break.
    const float right = std::max(left, WallBox(field->rightBound).min().x - radius);
    const float top = WallBox(field->uppderBound).min().y - radius;
    return Vector2(std::clamp(p.x, left, right), std::min(p.y, top));
}
}  // namespace

void Ball::Awake() {
    rigidBody = GetComponentInChildren<Rigidbody2D>(true);
    childCollider = GetComponentInChildren<Collider2D>(true);
}

void Ball::Start() {
    if (!OnMainBall(this)) StartRoutine(HandleReturnToPointer());
}

void Ball::Update() { SetBallSpriteFromShop(); }

void Ball::Shoot(Quaternion direction) {
    if (!rigidBody) return;
    rigidBody->setSimulated(true);
    // Up, turned by the given rotation: identity shoots straight up, a quarter turn
    // counter-clockwise shoots left with a force of (-400, 0) at the default velocity.
    Vector3 d = direction * Vector3(0, 1, 0);
    rigidBody->AddForce(Vector2(d.x, d.y) * velocity);
}

// Both ways home set returningToPointer, which ends this loop, so a ball comes home once.
Routine Ball::HandleReturnToPointer() {
    float stillFor = 0;
    while (!returningToPointer) {
        Pointer* pointer = Pointer::instance;
        BottomBound* bottom = BottomBound::instance;
        ShootHandler* shooter = ShootHandler::instance;
        if (rigidBody && pointer) {
            const Vector2 at = rigidBody->position();
            // One fast frame puts the count back to zero, so only slowness without a break adds up
            // to kStillSeconds.
            stillFor = glm::length(rigidBody->velocity()) < kStillSpeed ? stillFor + Time::deltaTime() : 0;
            bool below = at.y < pointer->transform()->position().y;
            bool landingChosen = bottom && bottom->firstBallReturnedToPointer;
            bool shooting = shooter && shooter->isShooting;
            // A ball at rest above the floor, or pushed out through a wall, would hold the volley open
            // for ever: it comes home as one that came down.
            bool strayed = !below && (stillFor >= kStillSeconds || OutsideField(at));
            // With the landing place fixed or shots still going out, the pointer is left where it
            // is and the ball travels instead.
            if ((below || strayed) && (landingChosen || shooting)) {
                // Being below the pointer is not enough: a ball that has touched nothing yet has
                // not come back from anywhere.
                if (collidedWithSomething || strayed) {
                    returningToPointer = true;
                    // A stray comes home from above the floor, across the bricks: it must not be stopped
                    // (or hit anything) on the way.
                    if (strayed && rigidBody) rigidBody->setSimulated(false);
                    StartRoutine(moveToPointer());
                }
            } else if (below || strayed) {
                rigidBody->setVelocity(Vector2(0, 0));
                if (collidedWithSomething || strayed) {
                    // A stray is first put back between the walls, because the pointer is about to
                    // move to wherever this ball is.
                    if (strayed)
                        rigidBody->setPosition(
                            IntoField(at, childCollider ? childCollider->bounds().size().x / 2 : 0.f));
                    returningToPointer = true;
                    pointer->StartRoutine(pointer->MoveToBall(this));
                    // From here on the other balls of the volley take the branch above, until
                    // BallsContainer finds itself empty and clears the flag.
                    if (bottom) bottom->firstBallReturnedToPointer = true;
                }
            }
        }
        co_await NextFrame{};
    }
}

// The target is read again each frame, so the ball follows a pointer that is still moving. At the
// default 8 units per second, a frame of 1/60 s brings it about 0.13 units closer.
Routine Ball::moveToPointer() {
    if (rigidBody) rigidBody->setVelocity(Vector2(0, 0));
    while (rigidBody && Pointer::instance) {
        Vector3 target = Pointer::instance->transform()->position();
        Vector2 t(target.x, target.y);
        Vector2 p = rigidBody->position();
        // The exact comparison can succeed because MoveTowards gives the target itself once it
        // lies within one step.
        if (p == t) break;
        rigidBody->setVelocity(Vector2(0, 0));
        rigidBody->setPosition(Vec::MoveTowards(p, t, pointerReturnVelocity * Time::deltaTime()));
        co_await WaitForEndOfFrame{};
    }
    // Also reached when the body or the pointer is gone, so the ball does not stay behind in the
    // container.
    DestroyBall();
}

Ball* Ball::FromCollider(Collider2D* collider) {
    // The collider sits on a child, so the tag and the Ball are looked up on its parent. Null, an
    // object without a parent and a parent with another tag give nullptr.
    Transform* p = collider ? collider->transform()->parent() : nullptr;
    if (!p || !p->gameObject()->CompareTag("Ball")) return nullptr;
    return p->gameObject()->GetComponent<Ball>();
}

void Ball::DestroyBall() { Destroy(gameObject()); }

void Ball::OnChildCollisionEnter2D(const Collision2D& collision) {
    collidedWithSomething = true;
    Transform* parent = collision.transform ? collision.transform->parent() : nullptr;
    if (parent && parent->gameObject()->CompareTag("GameBounds")) {
        // Counts wall hits in a row; a hit on something else starts again from zero. The count is
        // not cleared at the limit, so with a limit of 10 the hits 10, 11 and 12 each call the
        // fixer.
        ++boundOnlyHits;
        StuckFixer* fixer = StuckFixer::instance;
        if (fixer && boundOnlyHits >= fixer->maxOnlyBoundHits && rigidBody)
            fixer->CreateBouncerAtCenterScreen(rigidBody->position().y);
    } else {
        boundOnlyHits = 0;
    }
}

void Ball::SetBallSpriteFromShop() {
    BShopHandler* shop = BShopHandler::instance;
    BShopItem* skin = shop ? shop->shopItemToUse.get() : nullptr;
    // Called each frame, so the name check is what keeps the picture from being rebuilt when the
    // skin is unchanged.
    if (!skin || currentBallSpriteName == skin->gameObject()->name()) return;
    Vector3 at(0, 0, 0);
    for (BallSprite* old : GetComponentsInChildren<BallSprite>(true)) {
        // The ball's own object must be passed over, or the ball would destroy itself along with
        // its old picture.
        if (old->gameObject() == gameObject()) continue;
        at = old->transform()->localPosition();
        // Hidden first, since an object can be pending destruction and still exist; otherwise the
        // old and new pictures could show together.
        old->gameObject()->SetActive(false);
        Destroy(old->gameObject());
    }
    GameObject* copy = Instantiate(skin->gameObject(), transform(), false);
    if (!copy) return;
    copy->setName(skin->gameObject()->name());
    copy->transform()->setLocalPosition(at);
    copy->transform()->setLocalScale(Vector3(skin->originalScale.x, skin->originalScale.y, 1));
    // The copy is a picture only.
    if (auto* item = copy->GetComponent<BShopItem>()) item->setEnabled(false);
    // Stored only once the copy exists, so a failed copy is tried again on the next frame.
    currentBallSpriteName = skin->gameObject()->name();
}

}  // namespace ball_shooter
