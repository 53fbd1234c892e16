#pragma once
#include "platform/Engine.h"

namespace platform {
class SpriteRenderer;
}

namespace ball_shooter {

// One ball skin of the shop, known by its object's name.
class BShopItem : public platform::Behaviour {
public:
    int price = 0;
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Vector2 originalScale{1, 1};
    bool unlocked = false;
    bool unlockedByDefault = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Buy();
};

}  // namespace ball_shooter
