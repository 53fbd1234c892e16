#pragma once
#include "platform/Engine.h"
#include "platform/render/Camera.h"

namespace hook_arena {

// A fighter's name label: leaves the fighter's hierarchy and follows it, gone with it. After the camera
// has moved, the label of a fighter on screen that would reach past the screen's edge is nudged back
// inside, so a fighter near the edge keeps its whole name; the label of a fighter out of sight shows
// only while it is wholly on screen.
class textName : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> Player;
    bool go = false;
    float screenMargin = 8;                     // logical pixels kept free at the screen's edges
    platform::Ref<platform::GameObject> plate;  // the backing under the name, shown only under a name
    void StartText(platform::GameObject* pl);
    void Update() override;
    void LateUpdate() override;

private:
    void ShowLabel(bool on);
    bool shown_ = true;
    // The screen box of the label's texts from their world bounds, and the centre of one of them; false
    // when a corner is behind the camera or there is no text.
    bool LabelBox(platform::Camera* cam, float& x0, float& y0, float& x1, float& y1, platform::Vector3& centre) const;
};

}  // namespace hook_arena
