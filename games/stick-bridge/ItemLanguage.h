#pragma once
#include "games/stick-bridge/DataManager.h"
#include "platform/Engine.h"

namespace stick_bridge {

// A language button: switches to its language and returns to the home panel.
class ItemLanguage : public platform::Behaviour {
public:
    DataManager::Language myLanguage = DataManager::Language::en;
    void OnClick();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace stick_bridge
