#pragma once
#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace jump_splash {

// Fills the result screen: the run's score and the best score (raised only when beaten), then the
// interstitial when the main camera carries the bridge.
class gameOver : public platform::Behaviour {
public:
    platform::Ref<platform::Text> score, Hscore;

    void gameOverVoid();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace jump_splash
