/*
 * Opens and resets a gate by moving its two child bars: Update drives them apart while CanMoveAway
 * is set, and SetInitial returns them to the heights recorded in Awake.
 */
#include "games/circle-hop/LineVertical.h"

namespace circle_hop::Pellory {

using namespace platform;

void LineVertical::Awake() {
    lineVerticalUp = nullptr;
    lineVerticalDown = nullptr;
    for (Transform* child : transform()->children()) {
        const std::string& n = child->gameObject()->name();
        // The first child matching each word wins, and a name holding both counts as up unless
        // that bar is already found.
        if (!lineVerticalUp && n.find("Up") != std::string::npos) lineVerticalUp = child;
        else if (!lineVerticalDown && n.find("Down") != std::string::npos) lineVerticalDown = child;
    }
    if (lineVerticalDown) lineDownPosY = lineVerticalDown->localPosition().y;
    if (lineVerticalUp) lineUpPosY = lineVerticalUp->localPosition().y;
}

void LineVertical::Update() {
    if (!CanMoveAway) return;
    // velocity is in units per second: at 9, a frame of 0.02 s moves each bar 0.18.
    const float step = velocity * Time::deltaTime();
    if (lineVerticalDown) lineVerticalDown->Translate(Vector3(0, -step, 0));
    if (lineVerticalUp) lineVerticalUp->Translate(Vector3(0, step, 0));
}

void LineVertical::SetInitial(float) {
    CanMoveAway = false;
    const float z = lineVerticalDown ? lineVerticalDown->localPosition().z : 0.0f;
    if (lineVerticalDown) lineVerticalDown->setLocalPosition(Vector3(0, lineDownPosY, z));
    if (lineVerticalUp) lineVerticalUp->setLocalPosition(Vector3(0, lineUpPosY, z));
}

}  // namespace circle_hop::Pellory
