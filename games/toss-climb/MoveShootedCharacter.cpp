/*
 * Runs the climb. Each frame Update moves the body at the shared speed, fits the camera, checks
 * the tap and the death depth against the shooters, and records score and peak. A tap in a
 * shooter's window goes through Throw, which sets the upward speed and starts fallDown; that
 * routine waits out the flight and turns the speed negative. Falling too deep starts GameOver,
 * which stores the best, raises the shared flag and spawns the result objects. From then on Update
 * only holds the body still and keeps the peak and the sky colour current.
 */
#include "games/toss-climb/MoveShootedCharacter.h"

#include <algorithm>

#include "games/ragdoll-duel/Global.h"
#include "games/toss-climb/PombleGameMusic.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Store.h"
#include "platform/tween/TweenShortcuts.h"
#include "shell/Service.h"

namespace toss_climb {

using namespace platform;
using ragdoll_duel::Global;

namespace {
// The camera keeps the character this far below the top of its view.
constexpr float kViewMargin = 7;
// A fall far below the ground must not turn the view inside out.
constexpr float kMinViewSize = 0.5f;
}  // namespace

void MoveShootedCharacter::Awake() {
    // A run begins with the end flag down; the duel's state start is what clears it there.
    Global::GameOver = false;
}

void MoveShootedCharacter::Start() {
    service = shell::Service::OnMainCamera("MoveShootedCharacter");
    // speed and currentHighDistance are static and outlive the scene, so a new run must reset them
    // or it would start with the last run's values.
    currentHighDistance = 0;
    shootingSpeed = 3;
    speed = 0;
    FlyingTime = 1;
    rb = GetComponent<Rigidbody2D>();
    Myanim = GetComponent<Animator>();
}

// StartRoutine finds the routines by these strings, so they must match the names used in Update
// and Throw.
void MoveShootedCharacter::DeclareMethods(Methods& m) {
    m.Add("fallDown", &MoveShootedCharacter::fallDown);
    m.Add("GameOver", &MoveShootedCharacter::GameOver);
}

float MoveShootedCharacter::height() const { return transform()->position().y; }

void MoveShootedCharacter::Update() {
    const float y = height();
    Camera* cam = Camera::main();
    if (Global::GameOver) {
        if (rb) rb->setVelocity(Vector2(0, 0));
    } else {
        if (rb) rb->setVelocity(Vector2(0, speed));

        if (cam) {
            float s = cam->orthographicSize;
            const float top = s - kViewMargin;
            // Widens only while rising and narrows only while falling. With s at 10, top is 3;
            // rising at y 5 aims for 12, which puts the character 7 below the top again.
            if ((speed > 0 && y > top) || (speed < 0 && y < top))
                s = Mathf::SmoothStep(s, s + (y - top), Time::deltaTime() * 300);
            cam->orthographicSize = std::max(s, kMinViewSize);
        }

        const std::vector<GameObject*> shooters = GameObject::FindGameObjectsWithTag("Shooter");
        if (Input::GetMouseButtonDown(0)) {
            for (GameObject* shooter : shooters) {
                const float s = shooter->transform()->position().y;
                // Read anew for each shooter because Throw widens the window. At 5, a shooter at
                // height 10 accepts a tap from above 4 to below 15, reaching further down than up.
                const float d = distanceDeTir;
                if (s - 1.2f * d < y && y < s + d) Throw(s, y);
            }
        }
        for (GameObject* shooter : shooters) {
            // done keeps later frames, and further shooters in this loop, from starting GameOver
            // again. A shooter at height 2 ends the run below -4.
            if (y < shooter->transform()->position().y - kDeathDepth && !done) {
                done = true;
                StartRoutine("GameOver");
            }
        }

        // Heights below 0 score 0; a height of 2 scores 70. The peak and the stored best are in
        // these units too.
        Global::Score = y < 0 ? 0 : y * kScorePerUnit;

        // Above the picture height the tagged pictures stand in for the character's own sprite.
        // The check for tagged objects keeps him visible when there is nothing to replace him.
        if (y >= kPictureHeight && speed > 0 && !GameObject::FindGameObjectsWithTag("FlyingImage").empty()) {
            ShowPictures("FlyingImage", true);
            ShowOwnSprite(false);
        }
        if (y <= kPictureHeight && speed < 0 && !GameObject::FindGameObjectsWithTag("FallingImage").empty()) {
            ShowPictures("FallingImage", false);
            ShowOwnSprite(true);
        }
    }

    currentHighDistance = std::max(currentHighDistance, Global::Score);

    if (cam) Tweens::Color(cam, y > kNightHeight ? night : day, 2);
}

void MoveShootedCharacter::Throw(float shooterHeight, float y) {
    float a, b, c;
    // A throw from below the shooter is the stronger one. From the starting values it gives speed
    // 4.5 for 1.2 seconds, then a fall at -6.75; from above it gives 3.6 for 1.1 seconds, then
    // -3.96. The factors build up over the run, and a tap at exactly the shooter's height changes
    // nothing.
    if (y < shooterHeight) {
        // The limit is tested before growing, so the last step may pass it: about 17.9 becomes
        // 21.5.
        if (distanceDeTir < kMaxWindow) distanceDeTir *= 1.2f;
        a = 1.5f, b = -1.5f, c = 1.2f;
    } else if (y > shooterHeight) {
        if (distanceDeTir < kMaxWindow) distanceDeTir *= 1.15f;
        a = 1.2f, b = -1.1f, c = 1.1f;
    } else {
        return;
    }
    shootingSpeed *= a;
    speed = shootingSpeed;
    FlyingTime *= c;
    fallingSpeed = shootingSpeed * b;
    StartRoutine("fallDown");
}

void MoveShootedCharacter::ShowPictures(const char* tag, bool on) {
    for (GameObject* go : GameObject::FindGameObjectsWithTag(tag))
        if (auto* sr = go->GetComponent<SpriteRenderer>()) sr->setEnabled(on);
}

void MoveShootedCharacter::ShowOwnSprite(bool on) {
    if (auto* sr = GetComponent<SpriteRenderer>()) sr->setEnabled(on);
}

Routine MoveShootedCharacter::fallDown() {
    if (Myanim) Myanim->SetBool("Falling", false);
    // Real time, so a changed time scale does not alter the length of the flight.
    co_await WaitForSecondsRealtime{FlyingTime};
    ShowPictures("FlyingImage", false);
    if (height() > kPictureHeight - 1) ShowPictures("FallingImage", true);
    if (Myanim) Myanim->SetBool("Falling", true);
    speed = fallingSpeed;
    PombleGameMusic::Play(Random::Range(3, 5));
}

Routine MoveShootedCharacter::GameOver() {
    // Must precede raising the flag below, since the result label reads the stored best as soon as
    // GameOver is up.
    if (Store::GetFloat("BestScore", 0) < currentHighDistance) Store::SetFloat("BestScore", currentHighDistance);
    // Cycles through 0, 1 and 2, one step for each ended run.
    Global::PlaySessionCounterBeforeShowingAds =
        Global::PlaySessionCounterBeforeShowingAds > 1 ? 0 : Global::PlaySessionCounterBeforeShowingAds + 1;
    PombleGameMusic::Play(0);
    // Update leaves the view alone once the flag is up, so this size holds while the result
    // objects stand at their fixed positions.
    if (Camera* cam = Camera::main()) cam->orthographicSize = 5;
    Global::GameOver = true;

    co_await WaitForSecondsRealtime{0};

    const Quaternion rotation = transform()->rotation();
    if (MainMenu) Instantiate(MainMenu.get(), Vector3(-0.82f, -1.35f, 0), rotation);
    if (Retry) Instantiate(Retry.get(), Vector3(1.29f, -1.35f, 0), rotation);
    if (Dash) Instantiate(Dash.get(), Vector3(-16, 0, 0), rotation);
    if (service) service->CallShowAds();
}

}  // namespace toss_climb
