/*
 * Turns the pointer's horizontal movement into the swipe values with which BShopHandler moves the
 * row of skins.
 */
#include "games/ball-shooter/BScrollHandler.h"

#include "platform/input/Input.h"

namespace ball_shooter {

using namespace platform;

void BScrollHandler::Update() {
    if (scrollPower > 0) {
        // The decay is per frame: 10 falls to 7, then to 4, which is under 5 and becomes 0.
        scrollPower -= 3;
        if (Mathf::Round(scrollPower) < 5) scrollPower = 0;
    }
    if (scrollPower < 0) {
        scrollPower += 3;
        if (Mathf::Round(scrollPower) > -5) scrollPower = 0;
    }
    if (!Input::GetMouseButton(0)) {
        isScrolling = false;
        return;
    }
    float x = Input::mousePosition().x;
    newMousePosition = x;
    // The first frame of a press only records the position; otherwise the distance from the last
    // release would count as a swipe.
    if (isScrolling) positionVariation = scrollPower = x - previousMousePosition;
    previousMousePosition = x;
    isScrolling = true;
}

}  // namespace ball_shooter
