#pragma once
#include <string>

#include "platform/Engine.h"

namespace platform {
class Rigidbody2D;
class Collider2D;
struct Collision2D;
}  // namespace platform

namespace ball_shooter {

// One shot ball: its launch, its wall-hit count, its way back to the pointer and its skin.
class Ball : public platform::Behaviour {
public:
    platform::Ref<platform::Rigidbody2D> rigidBody;
    float velocity = 400;
    float pointerReturnVelocity = 8;
    platform::Ref<platform::Collider2D> childCollider;
    int boundOnlyHits = 0;
    bool collidedWithSomething = false;
    std::string currentBallSpriteName;
    bool returningToPointer = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Shoot(platform::Quaternion direction);
    platform::Routine moveToPointer();
    platform::Routine HandleReturnToPointer();
    void DestroyBall();
    void OnChildCollisionEnter2D(const platform::Collision2D& collision);
    void SetBallSpriteFromShop();

    // A ball is known by the tag of the parent of its collider.
    static Ball* FromCollider(platform::Collider2D* collider);
};

}  // namespace ball_shooter
