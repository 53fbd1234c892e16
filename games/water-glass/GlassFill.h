#pragma once
#include "platform/Engine.h"

namespace water_glass {

class GameManager2;

// The trigger inside a level's glass: counts the drops that fall in; the 71st wins the level.
class GlassFill : public platform::Behaviour {
public:
    int trigCont = 0;
    platform::Ref<GameManager2> gm;
    int Star = 0;

    static constexpr int kWinDrops = 71;

    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;
    void DeclareMethods(platform::Methods& m) override;
    void nextScene();

    // Stars for an ink percentage: above 75 three, above 50 two, above 25 one; else `keep`.
    static int StarsFor(int inkPercent, int keep);
};

}  // namespace water_glass
