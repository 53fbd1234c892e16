#pragma once
#include "platform/Engine.h"

namespace hook_arena {

// A thrown hook: out to its range and back along a chain, dragging what it caught.
class OnHook : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> hook;   // the flying head
    platform::Ref<platform::GameObject> chain;  // two-point line
    platform::Ref<platform::GameObject> Player;
    int team = 0;
    platform::Ref<platform::GameObject> Hooked;
    float speed = 40;
    float maxDist = 30;
    float timer = 0;
    platform::Vector3 targetVector{0, 0, 0};

    void StartHook(int tm);
    void Update() override;
    void HookCatch(platform::GameObject* plr);
    void HookCatchNull(platform::GameObject* plr);
    void ClearHook();
};

}  // namespace hook_arena
