#pragma once
#include "platform/Engine.h"

namespace path_runner::VarnelGames {

// A share button's target that does nothing. Kept across loads.
class FacebookManager : public platform::Behaviour {
public:
    static inline platform::Ref<FacebookManager> Instance;
    void FacebookShare() {}
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace path_runner::VarnelGames
