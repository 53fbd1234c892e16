#include "games/toss-climb/ResultCardFit.h"

#include "shell/GlobalValue.h"

namespace toss_climb {

using namespace platform;

void ResultCardFit::Awake() { Fit(); }

// The switch is a host answer and may arrive while the card is up.
void ResultCardFit::LateUpdate() { Fit(); }

void ResultCardFit::Fit() {
    if (!sr_) sr_ = GetComponent<SpriteRenderer>();
    SpriteRenderer* sr = sr_.get();
    if (!sr) return;
    const std::string& want = shell::GlobalValue::VideoAppear() == 1 ? withVideo : withoutVideo;
    if (!want.empty() && sr->sprite() != want) sr->setSprite(want);
}

}  // namespace toss_climb
