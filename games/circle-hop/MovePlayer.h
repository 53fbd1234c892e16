/*
 * Declares the player's body, the state its callbacks share and the static events by which it
 * reports to the rest of the game. SetUpInitProperties prepares a run, Movement and CircleCross
 * carry it, and GameOver ends it.
 */
#pragma once
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace circle_hop::Pellory {

class GameManager;

// The player's body: reads taps, hops and tilts, and announces crossings, pickups and the end of the run.
class MovePlayer : public platform::Behaviour {
public:
    enum class Direction { None = 0, Down = 1, Up = 2 };
    using GamePlayAction = platform::Event<>;
    using GlobalGameAction = platform::Event<>;
    using MenuAction = platform::Event<int, platform::GameObject*>;

    // Static: they outlive the scene; the wiring removes its handlers when it is disabled.
    static inline GamePlayAction OnHop, OnEyeInCircle, OnLoopItemps;
    static inline GlobalGameAction OnGameOver;
    // Carries the points and the object that gave them: 1 with an acorn, 2 or 3 with a hoop zone.
    static inline MenuAction OnScoreUp;

    // None until a hoop zone is entered, and None again once the opposite zone completes the
    // crossing.
    Direction BallFlyTo = Direction::None;
    float velocityX = 1.8f, velocityY = 5.2f;
    platform::Ref<platform::Rigidbody2D> rigidPlayer;
    platform::Ref<platform::SpriteRenderer> spriteRenPlayer;
    platform::Ref<platform::CircleCollider2D> circleCollPlayer;
    platform::Ref<platform::SpriteRenderer> spriteRenHurtsEff;
    platform::Ref<platform::Animator> animHurtsEff;
    platform::Ref<GameManager> gameManager;
    // The tilt LateUpdate turns towards; Movement sets it.
    platform::Quaternion targetRotation{1, 0, 0, 0};
    platform::Vector3 initPlayerPos{0, 0, 0};
    bool canPlay = false;
    // Gravity scale read in Awake, needed because GameOver overwrites the live one.
    float gravityInit = 1;
    // Hops in this run; zero marks the next one as the first.
    int tapCount = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter2D(const platform::Collision2D& c) override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;

    void SetUpInitProperties();
    static bool IsPointerOverUIObject(platform::Vector2 screenPosition);
    void Movement();
    void CircleCross(int scoresToAdd, platform::GameObject* circleObj);
    void GameOver();
};

}  // namespace circle_hop::Pellory
