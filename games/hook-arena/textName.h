#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// A fighter's name label: leaves the fighter's hierarchy and follows it, gone with it. After the camera
// has moved, the label of a fighter on screen that would reach past the screen's edge is nudged back
// inside, so a fighter near the edge keeps its whole name.
class textName : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Player;
    bool go = false;
    float screenMargin = 8;                     // logical pixels kept free at the screen's edges
    platform::Ref<platform::GameObject> plate;  // the backing under the name, shown only under a name
    void StartText(platform::GameObject* pl);
    void Update() override;
    void LateUpdate() override;
};

}  // namespace hook_arena
