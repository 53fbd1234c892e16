#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The back key and the back button lead to the hub, in every state.
class BBackManager : public platform::Behaviour {
public:
    void Start() override;
    void Update() override;
    void OnBackBtnClick();
    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace ball_shooter
