#include "games/stacking/ColorsHandler.h"

#include "games/stacking/PileContainer.h"

namespace stacking {

using namespace platform;

Color ColorsHandler::RandomEntry() const {
    if (colorList.empty()) return currentColor;
    return colorList[static_cast<size_t>(Random::Range(0, static_cast<int>(colorList.size())))];
}

void ColorsHandler::Awake() {
    currentColor = RandomEntry();
    targetColor = RandomEntry();
    AssignColorToMaterial();
}

void ColorsHandler::Start() {
    currentBGColor = RandomEntry();
    currentBGLayerColor = RandomEntry();
    if (bgSprite) bgSprite->color = currentBGColor;
    if (bgSpriteLayer) bgSpriteLayer->color = currentBGLayerColor;
    targetBGColor = currentBGColor;
    targetBGLayerColor = currentBGLayerColor;
}

void ColorsHandler::Update() { BackgroundColorShifting(); }

void ColorsHandler::AssignColorToMaterial() {
    *blockMaterial = nullptr;
    if (!pileContainer || !pileContainer->currentBlockMesh) return;
    *blockMaterial = pileContainer->currentBlockMesh->material();
    (*blockMaterial)->color = currentColor;
}

void ColorsHandler::ShiftOnCubePlacement() {
    lerper += lerperIncrementValue;
    // At the end of a step the colour is the target itself, not a rounding away from it, so the next
    // target is drawn against the colour actually shown.
    currentColor = lerper >= 1 ? targetColor : Color::Lerp(currentColor, targetColor, lerper);
    AssignColorToMaterial();
    if (lerper >= 1) {
        lerper = 0;
        RandomizeTargetColor();
    }
}

void ColorsHandler::RandomizeTargetColor() {
    // Redraw until the target differs from the current colour; a palette without a second colour has
    // nothing to draw, and the colour simply stays.
    bool another = false;
    for (const Color& c : colorList) another = another || !(c == currentColor);
    if (!another) return;
    while (targetColor == currentColor) targetColor = RandomEntry();
}

void ColorsHandler::BackgroundColorShifting() {
    const float dt = Time::deltaTime();
    if (bgColorChangeTimer < changeBGColorEveryXSeconds) {
        bgColorChangeTimer += dt;
    } else {
        bgColorChangeTimer = 0;
        targetBGColor = RandomEntry();
        targetBGLayerColor = RandomEntry();
    }
    if (!(currentBGColor == targetBGColor)) {
        currentBGColor = Color::Lerp(currentBGColor, targetBGColor, BGLerpingSpeed * dt);
        currentBGLayerColor = Color::Lerp(currentBGLayerColor, targetBGLayerColor, BGLerpingSpeed * dt);
        if (bgSprite) bgSprite->color = currentBGColor;
        if (bgSpriteLayer) bgSpriteLayer->color = currentBGLayerColor;
    }
}

}  // namespace stacking
