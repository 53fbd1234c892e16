/*
 * A timer in Update launches a routine that eases the sprite in small steps to a randomly picked
 * colour.
 */
#include "games/cheese-tower/Background_Color_Change.h"

namespace cheese_tower {

using namespace platform;

void Background_Color_Change::Start() {
    if (!thisSpriteRenderer) thisSpriteRenderer = GetComponent<SpriteRenderer>();
}

void Background_Color_Change::Update() {
    if (thisTime > changeAfter) {
        ChangeColor();
        thisTime = 0;
    } else {
        thisTime += Time::deltaTime();
    }
}

void Background_Color_Change::ChangeColor() { StartRoutine(ChangeColorCoroutine()); }

Routine Background_Color_Change::ChangeColorCoroutine() {
    if (backgroundColors.empty() || !thisSpriteRenderer) co_return;
    const Color c = backgroundColors[static_cast<size_t>(Random::Range(0, static_cast<int>(backgroundColors.size())))];
    // Each pass closes a tenth of the remaining gap, so a channel going from 0 to 1 reads 0.1,
    // then 0.19. Exact equality can be long in coming, so the colorTime limit also ends the loop.
    while (thisSpriteRenderer && !(thisSpriteRenderer->color == c)) {
        thisSpriteRenderer->color = Color::Lerp(thisSpriteRenderer->color, c, 0.1f);
        colorTime += Time::deltaTime() * 0.5f;
        if (colorTime > 1) {
            colorTime = 0;
            break;
        }
        co_await WaitForSeconds{Time::deltaTime() * 0.5f};
    }
    // Lands on the exact colour, since a timed-out loop stops short of it. The sprite is tested
    // again because it may have gone during a wait.
    if (thisSpriteRenderer) thisSpriteRenderer->color = c;
}

void Background_Color_Change::DeclareMethods(Methods& m) {
    m.Add("ChangeColor", &Background_Color_Change::ChangeColor);
    m.Add("ChangeColorCoroutine", &Background_Color_Change::ChangeColorCoroutine);
}

}  // namespace cheese_tower
