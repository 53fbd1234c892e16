#pragma once
#include "platform/Engine.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Renderer.h"

namespace stacking {

class PlacedBlockScore;

// One block of the pile: slides along a world axis while it is the current block, may grow after a run
// of perfect drops, and falls and removes itself once off screen when it is cut off or missed.
class Block : public platform::Behaviour {
public:
    enum class Direction { left = 0, right = 1 };  // left: along world x; right: along world z
    enum class Movement { forward = 0, backward = 1 };

    bool enableMovement = false;
    platform::Ref<PlacedBlockScore> placedBlockScore;
    Direction direction = Direction::left;
    platform::Ref<platform::Rigidbody> rigid;
    bool autoDestroyOnOutOfScreen = false;
    platform::Ref<platform::Renderer> renderer;
    Movement movement = Movement::forward;
    float movementDistance = 1.75f;
    float movementLerper = 1;
    float movementSpeed = 0;
    float baseMovementSpeed = 0.4f;
    float speedIncrementEachBlock = 0.005f;
    float maxMovementSpeed = 1;
    float movValue = 0;
    platform::Vector3 specialIncrementTargetScale{0, 0, 0};
    bool needIncrement = false;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void MoveBlock();
    void TranslateMovementBasedOnLerper();
    void RevertDirection();
    void TriggerIncrement();
    void IncrementSizeForSpecialScore();
    void SetFallingBlock();

    // The slide speed for a pile of `placedBlocks`.
    float SpeedFor(int placedBlocks) const;

private:
    // Frame in which the block started to fall: its renderer's visibility only counts once a frame
    // has been drawn since, so a piece cut off this frame is not taken for one already off screen.
    int fallingSinceFrame_ = 0;
};

}  // namespace stacking
