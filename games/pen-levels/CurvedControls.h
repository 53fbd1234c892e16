#pragma once
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Material.h"

namespace pen_levels {

// The curved-world tuning values: the "_QOffset" of the listed materials and the camera depth. The
// engine has no immediate-mode panel, so only the values are applied; no scene holds this.
class CurvedControls : public platform::Behaviour {
public:
    platform::Vector2 Offset{0, 0};
    float camPos = -20;
    std::vector<std::shared_ptr<platform::Material>> Mats;
    platform::Ref<platform::Transform> cam;

    void Update() override;
};

}  // namespace pen_levels
