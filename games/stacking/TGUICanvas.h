#pragma once
#include "games/stacking/TGUIEffect.h"
#include "games/stacking/TGUIElement.h"
#include "platform/ui/ScreenEffects.h"

namespace stacking {

// One screen of the stacking game: opening it rearms its elements' entrances; closing it turns its
// buttons off, plays the disappear effects and hides the screen after a set time.
class TGUICanvas : public platform::EffectScreen<TGUIElement> {
public:
    float elapsedSecondsSinceDeactivating = 0;

    void Update() override;
    void deactivateCanvas() override;
    void spawnCanvasElements() override;
};

}  // namespace stacking
