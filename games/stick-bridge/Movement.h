#pragma once
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/physics3d/Collider.h"

namespace shell {
class Service;
}

namespace stick_bridge {

class GameManager;

// The course root: grows the stick while the pointer is held, tips it on release, judges the landing
// with a ray from the stick's tip, walks the hero across and slides the course back to his start.
class Movement : public platform::Behaviour {
public:
    // The x shift of the last slide; the parallax layers follow it.
    static inline float totalMovementOfParent = 0;
    // Walking heights of the hero: upright, and flipped under the stick.
    static constexpr float kUprightY = -5.2f, kFlippedY = -5.55f;

    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::BoxCollider> playerCollider;
    int scalingSpeed = 10;
    int playerMovementSpeed = 5;
    platform::Ref<platform::GameObject> stickEndPosition;
    platform::Ref<platform::Animator> playerAnimation;
    platform::Ref<platform::GameObject> stick;
    float scalingSpeedInTutorial = 12;
    platform::Ref<GameManager> gameManager;
    platform::Vector3 targetScale{1, 0, 1};
    platform::Vector3 targetPosition{0, 0, 0};
    platform::Ref<platform::GameObject> stickResetTransform;
    platform::Vector3 playerOriginPosition{0, 0, 0};
    bool canMovePlayer = false;
    bool canPlay = false;
    platform::Vector3 tempPosition{0, 0, 0};
    bool canRotate = true;
    bool isNewStickGenerated = false;
    bool isToPlaySound = true;
    platform::Ref<shell::Service> service;

    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    void GetInput();
    void GenerateStick();
    bool CheckForBase();
    void RotatePlayer();
    void MovePlayer();
    platform::Routine RotateStick(int zPos);
    void PlayerMovement();
    platform::Routine SetDisplayObjects(platform::Vector3 shift);
    void SetParentToStartPosition();
    platform::Routine SetToInitialPosition();
    void TutorialStart();
    platform::Routine Tutorial();
    platform::Routine RotatePlayerAfterSomeTime();
    void GameOver();
    void Relive();

private:
    void SetWalking(bool on);
    void ShowHand(int texture);
    float stickZ_ = 180;  // the stick's z angle; Euler read-back of 180 is ambiguous
};

}  // namespace stick_bridge
