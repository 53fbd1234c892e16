#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// A video offer window whose decline button appears 1.5 s after it opens.
class rewardedWindow : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> b_nothx;
    float timer = 0;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Reset();
};

}  // namespace hook_arena
