#pragma once
#include <string>

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace toss_climb {

// The result card's outline for what stands on it: the run's texts and, while the host shows video
// buttons, the video button under them; without it the card ends under the texts.
class ResultCardFit : public platform::Behaviour {
public:
    std::string withVideo, withoutVideo;  // sprite names

    void Awake() override;
    void LateUpdate() override;

private:
    void Fit();
    platform::Ref<platform::SpriteRenderer> sr_;  // the card's, found once
};

}  // namespace toss_climb
