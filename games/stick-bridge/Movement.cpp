/*
 * Drives one round of the game as a chain of routines and flags. Holding the pointer grows the
 * stick, releasing it starts RotateStick, which judges the landing and sets canMovePlayer; Update
 * then walks the hero through MovePlayer until PlayerMovement either starts the fall or slides the
 * course back. SetDisplayObjects reopens canPlay for the next stick. The tutorial replaces the
 * pointer with its own routines but shares the tipping, judging and walking. SetToInitialPosition
 * must finish before the first walk, because it records the origin that the slides are measured
 * from.
 */
#include "games/stick-bridge/Movement.h"

#include "games/stick-bridge/DataManager.h"
#include "games/stick-bridge/DelegateManager.h"
#include "games/stick-bridge/GameManager.h"
#include "games/stick-bridge/InGameView.h"
#include "games/stick-bridge/Stand.h"
#include "games/stick-bridge/UIManager1.h"
#include "platform/core/IntMath.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/store/Store.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"
#include "shell/Service.h"

namespace stick_bridge {

using namespace platform;

namespace {
shell::AudioController* Audio() { return shell::AudioController::instance.get(); }
bool InTutorial() { return UIManager1::instance && UIManager1::instance->isTutorial; }
constexpr float kTipRate = 3.3333333f;  // the tip and the slide take 0.3 s
}  // namespace

void Movement::Start() {
    if (GameObject* cam = GameObject::Find("Main Camera")) service = cam->GetComponent<shell::Service>();
    isToPlaySound = true;
    canRotate = true;
    if (GameObject* m = GameObject::Find("Manager"))
        if (Transform* t = m->transform()->Find("GameManager"))
            gameManager = t->gameObject()->GetComponent<GameManager>();
    shell::GlobalValue::ReloadRecord();
}

void Movement::DeclareMethods(Methods& m) {
    m.Add("SetParentToStartPosition", &Movement::SetParentToStartPosition);
    m.Add("TutorialStart", &Movement::TutorialStart);
    m.Add("GameOver", &Movement::GameOver);
    m.Add("Relive", &Movement::Relive);
    // PlayerMovement passes "GameOver" to Invoke as a string, so that name and the entry above
    // must stay the same.
    m.Add("PlayerMovement", &Movement::PlayerMovement);
}

void Movement::Update() {
    if (!InTutorial()) GetInput();
    if (canMovePlayer) MovePlayer();
}

void Movement::GetInput() {
    if (Input::GetMouseButton(0)) GenerateStick();
    // A tap flips the hero only during a walk and away from a stand, that is, while he is on the
    // stick.
    if (Input::GetMouseButtonDown(0) && canMovePlayer && !CheckForBase()) RotatePlayer();
    if (Input::GetMouseButtonUp(0)) {
        if (auto* a = Audio()) a->StopLineIncreaseSound();
        if (canPlay) {
            // Closed at once so that one release tips one stick; SetDisplayObjects opens it again
            // during the slide.
            canPlay = false;
            StartRoutine(RotateStick(90));
        }
    }
}

void Movement::GenerateStick() {
    if (!canPlay || !stick) return;
    if (isToPlaySound) {
        isToPlaySound = false;
        if (auto* a = Audio()) a->PlayLineIncreaseSound();
    }
    // Only the y scale grows: at the default speed of 10, half a second of holding adds 5.
    targetScale.y += Time::deltaTime() * static_cast<float>(scalingSpeed);
    stick->transform()->setLocalScale(targetScale);
}

bool Movement::CheckForBase() {
    if (!player) return false;
    RaycastHit hit;
    // Marker triggers sit on the stand tops; the stand's own collider is what counts here.
    if (!Physics::Raycast(player->transform()->position() + Vector3(0, 1, 0), Vector3(0, -1, 0), hit, 5,
                          Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore))
        return false;
    return hit.collider && hit.collider->gameObject()->CompareTag("Stand");
}

void Movement::RotatePlayer() {
    if (!player) return;
    player->transform()->Rotate(Vector3(180, 0, 0));
    // Despite its name this records the pose: true is upright, false is flipped, and MovePlayer
    // picks the walking height from it. Two calls restore the first pose.
    canRotate = !canRotate;
}

void Movement::SetWalking(bool on) {
    if (playerAnimation) playerAnimation->SetBool("canWalk", on);
}

void Movement::ShowHand(int texture) {
    InGameView* view = InGameView::instance.get();
    if (!view || !view->touch || texture < 0 || texture >= static_cast<int>(view->handPosition.size())) return;
    view->touch->sprite = view->handPosition[static_cast<size_t>(texture)];
}

// Called with 90 to lay the stick across the gap and with 0 to let it drop after a miss. From 180
// toward 90, a first frame that brings i to 0.5 gives 135.
Routine Movement::RotateStick(int zPos) {
    isToPlaySound = true;
    if (auto* a = Audio()) a->StopLineIncreaseSound();
    SetWalking(true);
    float i = 0;
    while (i < 1) {
        i += kTipRate * Time::deltaTime();
        if (!stick) co_return;
        // Blending from the current angle every frame eases the tip out onto the target.
        stickZ_ = Mathf::Lerp(stickZ_, static_cast<float>(zPos), i);
        stick->transform()->setEulerAngles(Vector3(0, 0, stickZ_));
        co_await NextFrame{};
    }
    // The drop after a miss ends here, since isGameOver is already set; otherwise it would judge
    // and score the same stick again.
    if (!gameManager || gameManager->isGameOver) co_return;
    if (!stickEndPosition || !player) co_return;

    RaycastHit hit;
    Transform* tip = stickEndPosition->transform();
    bool hitStand = false;
    Stand* stand = nullptr;
    // Triggers are included, unlike in CheckForBase, so that the markers on the stand tops can be
    // hit.
    if (Physics::Raycast(tip->position(), tip->right(), hit, 10, Physics::DefaultRaycastLayers,
                         QueryTriggerInteraction::Collide) &&
        hit.collider) {
        GameObject* go = hit.collider->gameObject();
        InGameView* view = InGameView::instance.get();
        if (go->CompareTag("Stand")) {
            stand = go->GetComponent<Stand>();
            if (stand) {
                if (view) view->GoodPointAnimation();
                DataManager::setScore(platform::AddSaturated(DataManager::score(), 1));
            }
        } else if (go->CompareTag("MidPoint") || go->CompareTag("MidPoint1")) {
            // A marker has no Stand of its own; the component is looked up on its parent.
            Transform* parent = go->transform()->parent();
            stand = parent ? parent->gameObject()->GetComponent<Stand>() : nullptr;
            if (stand) {
                const bool centre = go->CompareTag("MidPoint");
                if (view) centre ? view->PerfectPointAnimation() : view->GreatPointAnimation();
                // The centre marker gives 4 points and the outer one 2, against 1 for the bare
                // stand.
                DataManager::setScore(platform::AddSaturated(DataManager::score(), centre ? 4 : 2));
            }
        }
        if (stand && stand->playerPosition) {
            hitStand = true;
            // The hero stops 0.8 short of the stand's player position: with that at x 6 he walks
            // to 5.2.
            targetPosition.x = stand->playerPosition->transform()->position().x - 0.8f;
            if (view && view->score) view->score->text = std::to_string(DataManager::score());
            stickResetTransform = stand->playerPosition;
            if (auto* a = Audio()) a->PlayMidPointSound();
        }
    }
    // On a miss he still walks, but only to the stick's tip. MovePlayer does not look at
    // isGameOver, so the fall begins when the walk ends.
    if (!hitStand) {
        targetPosition.x = tip->position().x;
        gameManager->isGameOver = true;
    }
    // MovePlayer advances tempPosition rather than the hero's own position, so it has to be loaded
    // before the walk is switched on.
    tempPosition = player->transform()->position();
    canMovePlayer = true;
}

void Movement::MovePlayer() {
    if (!player || !gameManager) {
        canMovePlayer = false;
        return;
    }
    // Rolled on each frame of a tutorial walk; clearing isNewStickGenerated keeps the
    // demonstration to one per stick.
    if (InTutorial() && Random::Range(0, 4) == 0 && isNewStickGenerated && gameManager->isCherryGenerated) {
        StartRoutine(RotatePlayerAfterSomeTime());
        isNewStickGenerated = false;
    }
    tempPosition.y = canRotate ? kUprightY : kFlippedY;
    // The walk ends within 0.1 of the target, or early when the hero's trigger handler sets
    // stopMovement.
    if (targetPosition.x - player->transform()->position().x > 0.1f && !gameManager->stopMovement) {
        tempPosition.x += Time::fixedDeltaTime() * static_cast<float>(playerMovementSpeed);
        player->transform()->setPosition(tempPosition);
    } else {
        canMovePlayer = false;
        PlayerMovement();
    }
}

void Movement::PlayerMovement() {
    if (!player || !gameManager) return;
    // The collider goes off and gravity takes over for the fall. The score is stored now because a
    // relive reloads the scene, and HomePanelView::Start adds it back.
    if (gameManager->isGameOver) {
        if (auto* a = Audio()) a->PlayPlayerFallDown();
        if (playerCollider) playerCollider->setEnabled(false);
        if (auto* body = player->GetComponent<Rigidbody>()) {
            body->setUseGravity(true);
            body->setIsKinematic(false);
        }
        StartRoutine(RotateStick(0));
        Store::SetInt("lastSavedScore", DataManager::score());
        Invoke("GameOver", 0.5f);
        return;
    }
    DelegateManager::RaiseOnMoveDone();
    // Snaps away the last 0.1 and returns the hero to his origin height, as only the target's x
    // changes between rounds. With the origin at x -3 and a landing at 2, the course shifts by -5.
    player->transform()->setPosition(targetPosition);
    StartRoutine(SetDisplayObjects(playerOriginPosition - player->transform()->position()));
    if (!stick) return;
    targetScale.y = 0;
    Transform* s = stick->transform();
    s->setLocalScale(targetScale);
    stickZ_ = 180;
    s->setEulerAngles(Vector3(0, 0, stickZ_));
    if (stickResetTransform) {
        // Parenting to the landing spot with a zero local position places the stick there; the
        // course root then takes it back, so it travels with the slide.
        s->SetParent(stickResetTransform->transform(), true);
        s->setLocalPosition(Vector3(0, 0, 0));
    }
    s->SetParent(transform(), true);
}

Routine Movement::SetDisplayObjects(Vector3 shift) {
    SetWalking(false);
    // Stored before the event because the layers read it in their handler.
    totalMovementOfParent = shift.x;
    DelegateManager::CallMoveLayer();
    const Vector3 target(transform()->position().x + shift.x, shift.y, shift.z);
    float i = 0;
    while (i < 1) {
        i += kTipRate * Time::deltaTime();
        transform()->setPosition(Vec::Lerp(transform()->position(), target, i));
        // Input reopens after about 0.15 s, halfway through the slide; in the tutorial it stays
        // closed.
        if (i > 0.5f && !InTutorial()) canPlay = true;
        co_await NextFrame{};
    }
}

void Movement::SetParentToStartPosition() { StartRoutine(SetToInitialPosition()); }

Routine Movement::SetToInitialPosition() {
    float i = 0;
    while (i < 0.5f) {
        i += Time::deltaTime();
        transform()->setPosition(Vec::Lerp(transform()->position(), Vector3(0, 0, 0), i));
        co_await NextFrame{};
    }
    canPlay = !InTutorial();
    if (stick) targetScale = stick->transform()->localScale();
    // Taken after the slide, with the course near its start; the y and z stored here serve as the
    // target's for later walks.
    if (player) targetPosition = playerOriginPosition = player->transform()->position();
}

void Movement::TutorialStart() { StartRoutine(Tutorial()); }

Routine Movement::Tutorial() {
    if (isToPlaySound) {
        isToPlaySound = false;
        if (auto* a = Audio()) a->PlayLineIncreaseSound();
    }
    isNewStickGenerated = true;
    if (stick) targetScale = stick->transform()->localScale();
    scalingSpeedInTutorial = Random::Range(11.6f, 12.2f);
    ShowHand(1);
    float i = 0;
    while (i < 1) {
        i += Time::deltaTime();
        targetScale.y += Time::deltaTime() * scalingSpeedInTutorial;
        if (stick) stick->transform()->setLocalScale(targetScale);
        co_await NextFrame{};
    }
    ShowHand(0);
    StartRoutine(RotateStick(90));
}

// Flips the hero under the stick and back 0.3 s later, with the pressed hand shown at the first
// flip.
Routine Movement::RotatePlayerAfterSomeTime() {
    co_await WaitForSeconds{0.45f};
    ShowHand(1);
    RotatePlayer();
    co_await WaitForSeconds{0.2f};
    ShowHand(0);
    co_await WaitForSeconds{0.1f};
    RotatePlayer();
}

void Movement::GameOver() {
    if (service) service->CallShowAds();
    DelegateManager::RaiseOnGameOver();
    if (UIManager1* ui = UIManager1::instance.get()) ui->ShowGameOver();
    shell::GlobalValue::ReloadRecord();
    shell::GlobalValue::SetRecordSlot(3, 0);
}

void Movement::Relive() {
    DelegateManager::RaiseOnRelive();
    if (UIManager1* ui = UIManager1::instance.get()) ui->ShowRelive();
}

}  // namespace stick_bridge
