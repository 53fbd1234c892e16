#pragma once
#include "games/ball-shooter/GUIEffect.h"

namespace ball_shooter {

// A spring-like slide: fast toward a point, slowing as it nears it, then over to its final place.
class ElasticSpawnFromSide : public GUIEffect {
public:
    platform::Vector3 startPoint{0, 0, 0};
    float elasticPower = 100;
    platform::Vector3 pointToReachWhenResistanceEqualPower{0, 0, 0};
    float distanceToCover = 0;
    platform::Vector2 finalPosition{0, 0};
    float returningPower = 1;

    void Initialize() override;
    platform::Routine effect() override;
};

}  // namespace ball_shooter
