#pragma once
#include "platform/Engine.h"

namespace stick_bridge {

// The home panel's relive button says how the tap pays: its video caption while the host's video
// switch is on (the tap plays a video), else its coin caption (the tap costs 200 coins).
class ReliveOffer : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> byVideo, byCoins;
    void OnEnable() override { Sync(); }
    void LateUpdate() override { Sync(); }
    void Sync();
};

}  // namespace stick_bridge
