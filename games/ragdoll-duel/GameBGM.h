#pragma once
#include "platform/Engine.h"

namespace ragdoll_duel {

// The duel's music object: the first copy is kept across the duel's scenes, later copies go at once.
class GameBGM : public platform::Behaviour {
public:
    static inline platform::Ref<GameBGM> instance;

    void Awake() override;
    void DeclareMethods(platform::Methods& m) override;
    // Audible in the three menus, silent on the stages.
    void Music();
};

}  // namespace ragdoll_duel
