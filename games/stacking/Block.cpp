/*
 * Slides a block by a 0-to-1 parameter that MoveBlock advances and TranslateMovementBasedOnLerper
 * turns into a world coordinate. Update sets the speed before LateUpdate slides or grows the
 * block. SetFallingBlock ends both and leaves the block to physics until Update destroys it.
 */
#include "games/stacking/Block.h"

#include "games/stacking/PlacedBlockScore.h"

namespace stacking {

using namespace platform;

void Block::Start() {
    if (enableMovement) MoveBlock();
    if (renderer) renderer->shadowCastingMode = ShadowCastingMode::Off;
}

// With the default values, 20 placed blocks give 0.4 + 20 * 0.005 = 0.5, and the cap of 1 is
// reached at 120.
float Block::SpeedFor(int placedBlocks) const {
    return Mathf::Clamp(baseMovementSpeed + speedIncrementEachBlock * static_cast<float>(placedBlocks),
                        baseMovementSpeed, maxMovementSpeed);
}

void Block::Update() {
    movementSpeed = SpeedFor(placedBlockScore ? placedBlockScore->placedBlocks : 0);
    if (autoDestroyOnOutOfScreen && Time::frameCount() > fallingSinceFrame_ && renderer && !renderer->isVisible())
        Destroy(gameObject());
}

void Block::LateUpdate() {
    if (autoDestroyOnOutOfScreen) return;
    if (enableMovement) MoveBlock();
    if (needIncrement) IncrementSizeForSpecialScore();
}

void Block::MoveBlock() {
    const float dt = Time::deltaTime();
    if (movement == Movement::forward) {
        movementLerper += movementSpeed * dt;
        // The turning frame leaves the position alone; the small overshoot is undone by the next
        // steps and clamped when mapped.
        if (movementLerper > 1) {
            movement = Movement::backward;
            return;
        }
    } else {
        movementLerper -= movementSpeed * dt;
        if (movementLerper < 0) {
            movement = Movement::forward;
            return;
        }
    }
    TranslateMovementBasedOnLerper();
}

void Block::TranslateMovementBasedOnLerper() {
    const float v = Mathf::Lerp(-movementDistance, movementDistance, Mathf::Clamp01(movementLerper));
    movValue = v;
    Vector3 p = transform()->position();
    if (direction == Direction::left) p.x = v;
    else p.z = v;
    transform()->setPosition(p);
}

void Block::RevertDirection() {
    // Picks the end the block is heading for, so the next MoveBlock turns it round and the slide
    // on the other axis starts there.
    movementLerper = movement == Movement::backward ? 0.0f : 1.0f;
    direction = direction == Direction::left ? Direction::right : Direction::left;
}

void Block::TriggerIncrement() {
    const Vector3 s = transform()->localScale();
    specialIncrementTargetScale =
        Vector3(Mathf::Clamp(s.x + 0.1f, 0.0f, 1.0f), s.y, Mathf::Clamp(s.z + 0.1f, 0.0f, 1.0f));
    needIncrement = true;
}

void Block::IncrementSizeForSpecialScore() {
    const Vector3 s =
        Vec::MoveTowards(transform()->localScale(), specialIncrementTargetScale, 0.5f * Time::deltaTime());
    transform()->setLocalScale(s);
    // Exact equality works because MoveTowards returns the target itself once it is within one
    // step.
    if (s == specialIncrementTargetScale) needIncrement = false;
}

void Block::SetFallingBlock() {
    if (rigid) rigid->setIsKinematic(false);
    autoDestroyOnOutOfScreen = true;
    fallingSinceFrame_ = Time::frameCount();
}

}  // namespace stacking
