#pragma once
#include "platform/Engine.h"
#include "platform/render/LineRenderer.h"

namespace water_glass {

// A hint drawing: its line runs through its children's positions.
class HintScript : public platform::Behaviour {
public:
    platform::Ref<platform::LineRenderer> line;

    void Update() override;
};

}  // namespace water_glass
