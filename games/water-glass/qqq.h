#pragma once
#include <string>

#include "platform/Engine.h"

namespace water_glass {

// The menu's glass: counts the drops of the menu's tap; full at the 50th.
class qqq : public platform::Behaviour {
public:
    std::string SurpriseGlass, JovelGlass;
    int trigCont = 0;

    static constexpr int kFullDrops = 50;

    void OnTriggerEnter2D(platform::Collider2D* other) override;
};

}  // namespace water_glass
