#pragma once
#include "games/toss-climb/MoveDash.h"
#include "platform/Engine.h"

namespace toss_climb {

// What stands on the result card (the run's texts, the video button) stays clear and untouchable until
// the card has slid in under it, so it never shows on the bare sky.
class ShowWithCard : public platform::Behaviour {
public:
    void LateUpdate() override;

private:
    platform::Ref<MoveDash> card;
};

}  // namespace toss_climb
