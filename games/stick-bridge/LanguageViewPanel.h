#pragma once
#include "platform/Engine.h"

namespace stick_bridge {

// The language panel's back button.
class LanguageViewPanel : public platform::Behaviour {
public:
    void OnBack();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace stick_bridge
