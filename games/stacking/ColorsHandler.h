#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"

namespace stacking {

class PileContainer;

// Colours each new block along a slowly drifting palette and lets the background drift between
// palette colours on a timer.
class ColorsHandler : public platform::Behaviour {
public:
    platform::Ref<PileContainer> pileContainer;
    // The current block's own material, taken afresh on every assignment (the block changes).
    platform::NoCopy<platform::Material*> blockMaterial;
    std::vector<platform::Color> colorList;
    platform::Color currentColor = platform::Color::white();
    platform::Color targetColor = platform::Color::white();
    float lerper = 0;
    float lerperIncrementValue = 0.125f;
    platform::Ref<platform::SpriteRenderer> bgSprite, bgSpriteLayer;
    platform::Color targetBGColor, targetBGLayerColor, currentBGColor, currentBGLayerColor;
    float changeBGColorEveryXSeconds = 20;
    float BGLerpingSpeed = 0.5f;
    float bgColorChangeTimer = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ShiftOnCubePlacement();
    void AssignColorToMaterial();
    void RandomizeTargetColor();
    void BackgroundColorShifting();

    // A uniformly drawn palette entry; the current colour when the palette is empty.
    platform::Color RandomEntry() const;
};

}  // namespace stacking
