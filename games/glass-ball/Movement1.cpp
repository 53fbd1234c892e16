/*
 * Keeps an obstacle moving without an Update: the end of each tween starts the next. Start picks
 * one of two endless chains, a turn that restarts itself or two moves that start each other.
 * shouldRotate is read there alone, so changing it later does not switch chains.
 */
#include "games/glass-ball/Movement1.h"

namespace glass_ball {

using namespace platform;

void Movement1::DeclareMethods(Methods& m) {
    m.Add("Rotate", &Movement1::Rotate);
    m.Add("HorizontalMovementToEndPosition", &Movement1::HorizontalMovementToEndPosition);
    m.Add("HorizontalMovementToStartPosition", &Movement1::HorizontalMovementToStartPosition);
}

void Movement1::Start() {
    if (shouldRotate) Rotate();
    else HorizontalMovementToEndPosition();
}

// The tweens die with the object, so their callbacks never outlive it.
void Movement1::Rotate() {
    Ref<Movement1> self = this;
    Tweens::RotateBy(transform(), {0, 0, 360}, time).SetEase(Ease::Linear).OnComplete([self] {
        if (Movement1* m = self.get()) m->Rotate();
    });
}

void Movement1::HorizontalMovementToEndPosition() {
    Ref<Movement1> self = this;
    // The first move begins wherever the object stands; startPosition matters from the second move
    // on.
    Tweens::Move(transform(), endPosition, time).SetEase(Ease::Linear).OnComplete([self] {
        if (Movement1* m = self.get()) m->HorizontalMovementToStartPosition();
    });
}

void Movement1::HorizontalMovementToStartPosition() {
    Ref<Movement1> self = this;
    Tweens::Move(transform(), startPosition, time).SetEase(Ease::Linear).OnComplete([self] {
        if (Movement1* m = self.get()) m->HorizontalMovementToEndPosition();
    });
}

}  // namespace glass_ball
