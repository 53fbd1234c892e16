/*
 * Gives its body the negated climb speed each frame, so a climb at 4.5 sends it down at 4.5 and a
 * fall sends it up. A press raises the Shooting flag, plays a sound and starts ToIdle, which
 * lowers the flag again.
 */
#include "games/toss-climb/ShooterBehav.h"

#include "games/ragdoll-duel/Global.h"
#include "games/toss-climb/MoveShootedCharacter.h"
#include "games/toss-climb/PombleGameMusic.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace toss_climb {

using namespace platform;

void ShooterBehav::Start() {
    rb = GetComponent<Rigidbody2D>();
    Myanim = GetComponent<Animator>();
}

void ShooterBehav::DeclareMethods(Methods& m) { m.Add("ToIdle", &ShooterBehav::ToIdle); }

void ShooterBehav::Update() {
    if (ragdoll_duel::Global::GameOver) {
        // A body keeps its last velocity, so without this the figure would drift on after the run.
        if (rb) rb->setVelocity(Vector2(0, 0));
        return;
    }
    if (rb) rb->setVelocity(Vector2(0, -MoveShootedCharacter::speed));
    if (Input::GetMouseButtonDown(0)) {
        if (Myanim) Myanim->SetBool("Shooting", true);
        StartRoutine("ToIdle");
        PombleGameMusic::Play(Random::Range(1, 3));
    }
}

Routine ShooterBehav::ToIdle() {
    // Real seconds, so the pose lasts as long at any time scale.
    co_await WaitForSecondsRealtime{0.5f};
    if (Myanim) Myanim->SetBool("Shooting", false);
}

}  // namespace toss_climb
