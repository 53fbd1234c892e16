/*
 * Height is worked out from the start position and the clock, not added up frame by frame, so it
 * cannot drift.
 */
#include "games/cheese-tower/Rotate.h"

namespace cheese_tower {

using namespace platform;

void Rotate::Start() { initialPos = transform()->position(); }

void Rotate::Update() {
    Levitate();
    ApplyRotation();
}

void Rotate::Levitate() {
    if (!doLevitate) return;
    Vector3 p = transform()->position();
    // With frequency 90 and magnitude 0.5, the object is 0.5 above its start at 1 s, level at 2 s
    // and 0.5 below at 3 s.
    p.y = initialPos.y + magnitude * std::sin(Time::time() * frequency * Mathf::PI / 180.0f);
    transform()->setPosition(p);
}

void Rotate::ApplyRotation() {
    if (doRotate) transform()->Rotate(angles, Space::Self);
}

}  // namespace cheese_tower
