#pragma once
#include <vector>

#include "platform/Engine.h"

namespace stick_bridge {

class HeroSelectionView;

// The hero panel's large picture of the shown hero: of its pictures (one per hero, in hero order) the
// one whose hero model is shown is active.
class HeroPreview : public platform::Behaviour {
public:
    platform::Ref<HeroSelectionView> view;
    std::vector<platform::Ref<platform::GameObject>> pictures;
    void OnEnable() override { Sync(); }
    void LateUpdate() override { Sync(); }
    void Sync();
};

}  // namespace stick_bridge
