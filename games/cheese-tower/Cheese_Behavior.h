#pragma once
#include "platform/Engine.h"

namespace cheese_tower {

// One slice of the tower. Its children are segments; a segment's first child is its piece (tagged
// "Cheese" or "Enemy"). Once the ball has fallen a unit below it, the slice leaves the tower and its
// pieces fly apart.
class Cheese_Behavior : public platform::Behaviour {
public:
    float forceMagnitude = 200;
    platform::Ref<platform::Transform> player;
    bool didExplode = false;

    void Start() override;
    void FixedUpdate() override;
    void Explode();
    void ManageScore();
    void DisableMeshColliders();
    void AddRigidbodies();
    void SplitCheese();
    void ThrowPart(platform::Transform* cheesePart);
    void TurnCheeseColored(const platform::Color& c);

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace cheese_tower
