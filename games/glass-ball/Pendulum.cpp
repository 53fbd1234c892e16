/*
 * Draws a line from this object to bob. Start finds the renderer and sets its two points up;
 * Update then moves both ends.
 */
#include "games/glass-ball/Pendulum.h"

namespace glass_ball {

using namespace platform;

void Pendulum::Start() {
    lr = GetComponent<LineRenderer>();
    LineRenderer* l = lr.get();
    if (!l) return;
    l->setPositionCount(2);
    l->startWidth = 0.05f;
    l->startColor = Color::black();
    Update();
}

void Pendulum::Update() {
    LineRenderer* l = lr.get();
    GameObject* b = bob.get();
    if (!l || !b) return;
    l->SetPosition(0, transform()->position());
    l->SetPosition(1, b->transform()->position());
}

}  // namespace glass_ball
