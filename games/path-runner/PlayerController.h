#pragma once
#include "games/path-runner/GameState1.h"
#include "platform/Engine.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/physics3d/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace path_runner {

enum class PlayerState : int { Prepare = 0, Living = 1, Die = 2 };

// The ball: one bounce per tile, faster over time, steered sideways by dragging; the landing test at
// the end of every bounce scores a centre (2) or plain (1) landing or ends the run with a fall.
class PlayerController : public platform::Behaviour {
public:
    static inline platform::Ref<PlayerController> Instance;
    static platform::Event<PlayerState>& PlayerStateChanged();

    PlayerState playerState = PlayerState::Die;
    float firstBouncingDownSpeed = 17;
    float firstBouncingUpSpeed = 12;
    float limitBouncingDown = 30;
    float limitBouncingUp = 25;
    float limitTop = 0;
    float bouncingSpeedIncreaseFactor = 0.1f;
    float bouncingSpeedIncreaseDuration = 2;
    float thresholdSpeed = 30;
    platform::Ref<platform::GameObject> playerExplodePrefab;
    platform::Ref<platform::MeshRenderer> meshRender;
    platform::Ref<platform::Rigidbody> rigid;
    platform::Ref<platform::SphereCollider> sphereCollider;
    float bouncingDownSpeed = 0, bouncingUpSpeed = 0;
    float firstX = 0;
    int centerPointCount = 0;
    float originalYPos = 0;

    PlayerState State() const { return playerState; }
    void SetPlayerState(PlayerState s);

    // The world x under a screen point, at depth 10 in front of the main camera.
    static float PointerWorldX(const platform::Vector3& screen);
    // The landing test at the end of a bounce.
    void CheckLanding();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(platform::Collider* other) override;

private:
    void Prepare();
    void Live();
    float UpTime() const;
    float DownTime() const;
    platform::Routine Forward();
    platform::Routine Height();
    platform::Routine Spin();
    platform::Routine SpeedUp();
    platform::Routine DeathStep();
    platform::Routine Fall(float z);
    void PlaySound(int which);

    uint64_t subscription_ = 0;
};

}  // namespace path_runner
