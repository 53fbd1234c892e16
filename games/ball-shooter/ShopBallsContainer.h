#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The parent of the skins; its children's order is the shop order, the first the default skin.
class ShopBallsContainer : public platform::Behaviour {
public:
    static inline platform::Ref<ShopBallsContainer> instance;
    int executionOrder() const override { return -50; }  // the shop handler reads it when it wakes
    void Awake() override { instance = this; }
};

}  // namespace ball_shooter
