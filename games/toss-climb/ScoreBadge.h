#pragma once
#include "platform/Engine.h"

namespace platform {
class Text;
}

namespace toss_climb {

// The dark plate under the live height: it shows while the height does, so the white figures read on
// the pale day sky as on the night one.
class ScoreBadge : public platform::Behaviour {
public:
    platform::Ref<platform::Text> Follow;

    void LateUpdate() override;
};

}  // namespace toss_climb
