#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

// The parent of every pop-up effect, so that a new game clears them.
class GraphicEffectsContainer : public platform::Behaviour {
public:
    static inline platform::Ref<GraphicEffectsContainer> instance;
    void Awake() override { instance = this; }
    void Reset();
};

}  // namespace ball_shooter
