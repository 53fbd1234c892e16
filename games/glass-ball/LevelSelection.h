#pragma once
#include <vector>

#include "platform/Engine.h"

namespace glass_ball {

// The level grid: every level open, won ones with their best stars.
class LevelSelection : public platform::Behaviour {
public:
    // Level buttons in level order; each named by its number, with a label, a row of three empty
    // star slots and a row of three stars as its first three children.
    std::vector<platform::Ref<platform::GameObject>> levelsGO;

    void Start() override;
    void DeclareMethods(platform::Methods& m) override;

    void LevelButtonClick();
    void OnBackButton();
    void GettingAllLevelsGO();
};

}  // namespace glass_ball
