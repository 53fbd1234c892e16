#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace cheese_tower {

// Drifts the background sprite toward a random colour of the list every `changeAfter` seconds.
class Background_Color_Change : public platform::Behaviour {
public:
    std::vector<platform::Color> backgroundColors;
    float changeAfter = 5;
    float thisTime = 0;
    float colorTime = 0;  // carries over between runs of the routine, so a run may end early
    platform::Ref<platform::SpriteRenderer> thisSpriteRenderer;

    void Start() override;
    void Update() override;
    void ChangeColor();
    platform::Routine ChangeColorCoroutine();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace cheese_tower
