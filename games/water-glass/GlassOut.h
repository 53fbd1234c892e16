#pragma once
#include "platform/Engine.h"

namespace water_glass {

// A trigger around the glass: a counted drop that leaves the glass falls at full gravity again.
class GlassOut : public platform::Behaviour {
public:
    void OnTriggerEnter2D(platform::Collider2D* other) override;
};

}  // namespace water_glass
