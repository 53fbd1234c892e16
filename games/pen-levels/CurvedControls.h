#pragma once
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Material.h"

namespace pen_levels {

// A debug panel for the curved world: each frame it draws sliders for the "_QOffset" of the listed
// materials and for the camera depth, then applies the values. No scene holds it.
class CurvedControls : public platform::Behaviour {
public:
    platform::Vector2 Offset{0, 0};
    float camPos = -20;
    std::vector<std::shared_ptr<platform::Material>> Mats;
    platform::Ref<platform::Transform> cam;

    void Update() override;
};

}  // namespace pen_levels
