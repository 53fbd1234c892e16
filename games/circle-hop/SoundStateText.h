#pragma once
#include <string>

#include "platform/Engine.h"

namespace circle_hop::Pellory {

// The sound button's caption: says whether sound is on, so the state reads without its icon's colour.
class SoundStateText : public platform::Behaviour {
public:
    std::string onText = "音效: 开", offText = "音效: 关";

    void Update() override;
};

}  // namespace circle_hop::Pellory
