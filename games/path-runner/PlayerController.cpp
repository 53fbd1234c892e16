/*
 * Drives the ball through a run, from the manager's state events to its death. Prepare dresses the
 * ball and resets its speeds; Playing starts four parallel routines for height, forward travel,
 * spin and acceleration, while Update steers sideways. The routines share the bounce speeds and
 * the player state, and they end when that state leaves Living. Forward calls the landing test
 * after each bounce, which extends the path or starts a fall. A fall and an obstacle hit both go
 * through DeathStep, which reports the game over.
 */
#include "games/path-runner/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "games/path-runner/CharacterManager1.h"
#include "games/path-runner/EasyType.h"
#include "games/path-runner/GameManager1.h"
#include "games/path-runner/PathController.h"
#include "games/path-runner/ScoreManager.h"
#include "games/path-runner/SoundManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/physics3d/Collider.h"
#include "platform/render/Camera.h"

namespace path_runner {

using namespace platform;
using VarnelGames::ScoreManager;
using VarnelGames::SoundManager;

namespace {
enum SoundId { kHitGround, kHitCenter, kFallDown, kExplode };
}

// The event is built on first use and lives until the program ends, so subscribers have to
// unsubscribe before they go.
Event<PlayerState>& PlayerController::PlayerStateChanged() {
    static Event<PlayerState> e;
    return e;
}

// Setting the current state again raises no event. The field is written before the event, so
// handlers that read State() see the new value.
void PlayerController::SetPlayerState(PlayerState s) {
    if (s == playerState) return;
    playerState = s;
    PlayerStateChanged().Invoke(s);
}

void PlayerController::Awake() {
    // The newest ball wins: an older one is destroyed with its whole object.
    if (Instance && Instance.get() != this) Destroy(Instance->gameObject());
    Instance = this;
}

void PlayerController::OnDestroy() {
    // A replaced ball may be destroyed after its successor took over, so only the current holder
    // clears the reference.
    if (Instance.get() == this) Instance = nullptr;
}

void PlayerController::OnEnable() {
    // The ball reacts to Prepare and Playing only; Revive and GameOver pass without effect here.
    // The handler captures this, which is why OnDisable must remove it.
    subscription_ = GameManager1::GameStateChanged().Subscribe(
        [this](GameState1 s) {
            if (s == GameState1::Prepare) Prepare();
            else if (s == GameState1::Playing) Live();
        },
        this);
}

void PlayerController::OnDisable() { GameManager1::GameStateChanged().Unsubscribe(subscription_); }

void PlayerController::Prepare() {
    SetPlayerState(PlayerState::Prepare);
    meshRender = GetComponent<MeshRenderer>();
    rigid = GetComponent<Rigidbody>();
    sphereCollider = GetComponent<SphereCollider>();
    if (CharacterManager1* cm = CharacterManager1::Instance.get(); cm && !cm->characters.empty()) {
        // Clamped as the shop clamps it: the key is shared with another game and stored values are outside input.
        const int last = static_cast<int>(cm->characters.size()) - 1;
        // With five characters, a stored 7 becomes 4 and a stored -1 becomes 0.
        const int i = std::clamp(cm->SelectedIndex(), 0, last);
        if (GameObject* look = cm->characters[static_cast<size_t>(i)].get()) {
            auto* filter = look->GetComponent<MeshFilter>();
            auto* own = GetComponent<MeshFilter>();
            if (filter && own) own->setSharedMesh(filter->meshPtr());
            auto* lookRender = look->GetComponent<MeshRenderer>();
            if (lookRender && meshRender && !lookRender->sharedMaterials().empty())
                meshRender->setSharedMaterial(lookRender->sharedMaterials().front());
        }
    }
    // Speeds are reset here and not in Live, so a Playing event without a new Prepare goes on at
    // the speed already reached.
    bouncingDownSpeed = firstBouncingDownSpeed;
    bouncingUpSpeed = firstBouncingUpSpeed;
    // This height is where Live and Fall put the ball back, and so the floor of its bounce.
    originalYPos = transform()->position().y;
}

void PlayerController::Live() {
    // Must come before the routines start, since each of them loops only while the state is
    // Living.
    SetPlayerState(PlayerState::Living);
    if (meshRender) meshRender->setEnabled(true);
    // Code moves the ball during play, so physics must not; this also undoes the falling setup
    // from CheckLanding.
    if (rigid) rigid->setIsKinematic(true);
    if (sphereCollider) sphereCollider->setIsTrigger(true);
    // Puts the ball back on the middle line and on a whole z, so 14.98 becomes 15.
    transform()->setPosition(Vector3(0, originalYPos, std::round(transform()->position().z)));
    transform()->setEulerAngles(Vector3(0, 0, 0));
    StartRoutine(Forward());
    StartRoutine(Height());
    StartRoutine(Spin());
    StartRoutine(SpeedUp());
}

// Time for the rise is distance over speed: without a manager the distance is 1, so a speed of 12
// gives about 0.083 s. DownTime does the same with the faster drop speed, where 17 gives about
// 0.059 s.
float PlayerController::UpTime() const {
    GameManager1* gm = GameManager1::Instance.get();
    return (gm ? std::fabs(gm->GroundBottomPosition()) : 1.0f) / bouncingUpSpeed;
}

float PlayerController::DownTime() const {
    GameManager1* gm = GameManager1::Instance.get();
    return (gm ? std::fabs(gm->GroundBottomPosition()) : 1.0f) / bouncingDownSpeed;
}

// Height, Forward and Spin each time their halves with UpTime and DownTime and wait one extra
// frame per bounce. Changing that in one of them would let height, travel and turn drift apart.
Routine PlayerController::Height() {
    // Read once for the whole run, so small errors in one bounce do not add up in the next.
    const float startY = transform()->position().y;
    while (playerState == PlayerState::Living) {
        // Fixed for this half of the bounce; a speed-up in the middle counts from the next half
        // on.
        const float up = UpTime();
        for (float t = 0; t < up;) {
            if (playerState == PlayerState::Die) co_return;
            t += Time::deltaTime();
            Vector3 p = transform()->position();
            // The last frame usually overshoots: t = 0.1 with up = 0.08 would give 1.25, which the
            // clamp cuts to 1 before the easing.
            p.y = Mathf::Lerp(startY, limitTop, EasyType::EaseOutCubic(Mathf::Clamp01(t / up)));
            transform()->setPosition(p);
            co_await NextFrame{};
        }
        const float down = DownTime();
        for (float t = 0; t < down;) {
            if (playerState == PlayerState::Die) co_return;
            t += Time::deltaTime();
            Vector3 p = transform()->position();
            p.y = Mathf::Lerp(limitTop, startY, t / down);
            transform()->setPosition(p);
            co_await NextFrame{};
        }
        co_await NextFrame{};
    }
}

Routine PlayerController::Forward() {
    while (playerState == PlayerState::Living) {
        for (int half = 0; half < 2; ++half) {
            GameManager1* gm = GameManager1::Instance.get();
            // Each half of the bounce covers half a tile gap: with pathSpace 5 the ball goes 2.5
            // units while rising and 2.5 while dropping, one tile per bounce.
            const float step = (gm ? static_cast<float>(gm->pathSpace) : 5.0f) * 0.5f;
            const float z0 = transform()->position().z;
            const float duration = half == 0 ? UpTime() : DownTime();
            for (float t = 0; t < duration;) {
                if (playerState == PlayerState::Die) co_return;
                t += Time::deltaTime();
                Vector3 p = transform()->position();
                p.z = Mathf::Lerp(z0, z0 + step, t / duration);
                transform()->setPosition(p);
                co_await NextFrame{};
            }
        }
        co_await NextFrame{};
        // An obstacle may have ended the run during the wait, and a dead ball must not score or
        // extend the path.
        if (playerState == PlayerState::Living) CheckLanding();
    }
}

// One outer pass spans two bounces, with yaw going to 90, 180, 90 and back to 0, a quarter turn
// per half. The next pass uses the negative angles, so the direction of the spin changes every two
// bounces.
Routine PlayerController::Spin() {
    float b = 1;
    while (playerState == PlayerState::Living) {
        const float sign = b;
        b = -b;
        for (int i = 0; i < 2; ++i) {
            for (int half = 0; half < 2; ++half) {
                const float duration = half == 0 ? UpTime() : DownTime();
                const float yaw = half == 0 ? 90.0f : (i == 0 ? 180.0f : 0.0f);
                const Vector3 fromEuler = transform()->eulerAngles();
                const Quaternion fromRot = transform()->rotation();
                const Quaternion toRot = Quat::Euler(0, -yaw, 0);
                for (float t = 0; t < duration;) {
                    if (playerState == PlayerState::Die) co_return;
                    t += Time::deltaTime();
                    const float k = Mathf::Clamp01(t / duration);
                    // Positive passes blend Euler angles and negative ones blend rotations, so
                    // both starting values are taken at the beginning of each half.
                    if (sign > 0) transform()->setEulerAngles(Vec::Lerp(fromEuler, Vector3(0, yaw, 0), k));
                    else transform()->setRotation(Quat::Lerp(fromRot, toRot, k));
                    co_await NextFrame{};
                }
            }
            co_await NextFrame{};
        }
    }
}

Routine PlayerController::SpeedUp() {
    while (playerState == PlayerState::Living) {
        co_await WaitForSeconds{bouncingSpeedIncreaseDuration};
        // The ball may have died during the wait.
        if (playerState != PlayerState::Living) co_return;
        // The limit is tested before the step is added, so the speed can pass it by less than one
        // step. By default 17 to 30 takes about 130 steps of two seconds, some 260 seconds.
        if (bouncingDownSpeed < limitBouncingDown) bouncingDownSpeed += bouncingSpeedIncreaseFactor;
        if (bouncingUpSpeed < limitBouncingUp) bouncingUpSpeed += bouncingSpeedIncreaseFactor;
    }
}

float PlayerController::PointerWorldX(const Vector3& screen) {
    Camera* cam = Camera::main();
    if (!cam) return 0;
    return cam->ScreenToWorldPoint(Vector3(screen.x, screen.y, 10)).x;
}

void PlayerController::Update() {
    if (playerState != PlayerState::Living) return;
    if (Input::GetMouseButtonDown(0)) {
        firstX = PointerWorldX(Input::mousePosition());
    } else if (Input::GetMouseButton(0)) {
        // Moving from world x 1 to 1.2 in a frame of 0.02 s shifts the ball by 0.2 * 30 * 0.02 =
        // 0.12 to the right.
        const float now = PointerWorldX(Input::mousePosition());
        // By the change of distance from x = 0, as the game has always steered.
        const float amount = std::fabs(std::fabs(now) - std::fabs(firstX)) * thresholdSpeed * Time::deltaTime();
        Vector3 p = transform()->position();
        p.x += now > firstX ? amount : -amount;
        transform()->setPosition(p);
        // Makes the next frame measure from here, so a finger held still stops the ball's sideways
        // motion.
        firstX = now;
    }
}

void PlayerController::PlaySound(int which) {
    SoundManager* s = SoundManager::Instance.get();
    if (!s) return;
    SoundManager::Sound* sound = which == kHitGround   ? &s->hitGround
                                 : which == kHitCenter ? &s->hitCenterPoint
                                 : which == kFallDown  ? &s->fallDown
                                                       : &s->explode;
    s->StartRoutine(s->CRPlaySound(*sound, true, 1));
}

void PlayerController::CheckLanding() {
    GameManager1* gm = GameManager1::Instance.get();
    RaycastHit hit;
    const Vector3 origin = transform()->position() + Vector3(0, 0.5f, 0);
    // The ray starts 0.5 above the ball and is 2 long, so it finds ground down to 1.5 below the
    // ball's position. No hit means the ball missed the tile.
    if (!Physics::Raycast(origin, Vector3(0, -1, 0), hit, 2)) {
        PlaySound(kFallDown);
        StartRoutine(DeathStep());
        // A kinematic body ignores forces, so this must be off before Fall pushes the ball down.
        if (rigid) rigid->setIsKinematic(false);
        if (sphereCollider) sphereCollider->setIsTrigger(false);
        StartRoutine(Fall(transform()->position().z));
        return;
    }
    GameObject* hitObject = hit.gameObject();
    if (!hitObject) return;
    ScoreManager* score = ScoreManager::Instance.get();
    if (hitObject->CompareTag("CenterPoint")) {
        // The mark is a child of its tile; the tile supplies both the colour of the fading ground
        // and the PathController that fades the mark.
        Transform* parent = hitObject->transform()->parent();
        GameObject* tile = parent ? parent->gameObject() : nullptr;
        auto* tileRender = tile ? tile->GetComponent<Renderer>() : nullptr;
        const Color color = tileRender ? tileRender->materialColor() : Color::white();
        PlaySound(kHitCenter);
        if (score) score->AddScore(2);
        if (auto* path = tile ? tile->GetComponent<PathController>() : nullptr)
            path->StartRoutine(path->FadingCenterPoint());
        if (gm) gm->CreateFadingGround(hitObject->transform()->position(), color, gm->centerGrowingScale);
        // Plain landings leave this count alone, so the centre hits need not follow one another.
        // At the manager's count, 5 by default, the ground colours change and counting restarts.
        centerPointCount += 1;
        if (gm && centerPointCount == gm->centerPointCount) {
            gm->ChangeGroundsColor();
            centerPointCount = 0;
        }
    } else {
        auto* render = hitObject->GetComponent<Renderer>();
        const Color color = render ? render->materialColor() : Color::white();
        PlaySound(kHitGround);
        if (score) score->AddScore(1);
        if (gm) gm->CreateFadingGround(hitObject->transform()->position(), color, gm->normalGrowingScale);
    }
    // Centre and plain landings both ask for more path; a miss has already returned above.
    if (gm) gm->CreatePath();
}

void PlayerController::OnTriggerEnter(Collider* other) {
    if (!other || !other->CompareTag("Finish")) return;
    PlaySound(kExplode);
    StartRoutine(DeathStep());
    if (playerExplodePrefab) {
        GameObject* fx = Instantiate(playerExplodePrefab.get(), transform()->position(), Quat::identity);
        if (auto* ps = fx ? fx->GetComponent<ParticleSystem>() : nullptr) {
            ps->Play();
            // The effect removes itself after its particle lifetime, or after one second when it
            // has no particle system.
            Destroy(fx, ps->main.startLifetimeMultiplier());
        } else if (fx) {
            Destroy(fx, 1);
        }
    }
    if (meshRender) meshRender->setEnabled(false);
}

// Waits a frame before the state changes, then sets Die ahead of GameOver, so the movement
// routines are told to stop before the manager handles the end of the run.
Routine PlayerController::DeathStep() {
    co_await NextFrame{};
    SetPlayerState(PlayerState::Die);
    if (GameManager1* gm = GameManager1::Instance.get()) gm->GameOver();
}

// The push waits for a physics step. One second later the ball is frozen, hidden and set back
// upright at the z where it missed, ready for Live to show it again.
Routine PlayerController::Fall(float z) {
    co_await WaitForFixedUpdate{};
    if (rigid) rigid->AddForce(Vector3(0, -1, 0) * 1000.0f);
    co_await WaitForSeconds{1};
    if (rigid) rigid->setIsKinematic(true);
    if (meshRender) meshRender->setEnabled(false);
    transform()->setPosition(Vector3(0, originalYPos, z));
    transform()->setEulerAngles(Vector3(0, 0, 0));
}

}  // namespace path_runner
