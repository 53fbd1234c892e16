#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The parent of every ball in flight.
class BallsContainer : public platform::Behaviour {
public:
    static inline platform::Ref<BallsContainer> instance;
    void Awake() override;
    void Update() override;
    int childCount() const;
    void Reset();
};

}  // namespace ball_shooter
