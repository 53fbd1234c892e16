#pragma once
#include "games/ball-shooter/GUIEffect.h"
#include "games/ball-shooter/GUIElement.h"
#include "platform/ui/ScreenEffects.h"

namespace ball_shooter {

// One animated screen: becoming active plays its elements' entrances; closing it through the kit
// turns its buttons off, plays the disappear effects and deactivates it after a set time.
class GUICanvas : public platform::EffectScreen<GUIElement> {
public:
    void deactivateCanvas() override;
    void spawnCanvasElements() override;
    platform::Routine deactivateCanvasCoroutine();
};

}  // namespace ball_shooter
