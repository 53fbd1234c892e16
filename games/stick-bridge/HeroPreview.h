#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace stick_bridge {

class HeroSelectionView;

// What the hero panel shows of the shown hero: of its pictures (one per hero, in hero order) the one
// whose hero model is shown is active; the in-use mark shows while the shown hero is the selected one;
// the title is the language's word for the heroes (as on the home panel's button).
class HeroPreview : public platform::Behaviour {
public:
    platform::Ref<HeroSelectionView> view;
    std::vector<platform::Ref<platform::GameObject>> pictures;
    platform::Ref<platform::GameObject> inUse;
    platform::Ref<platform::Text> title;
    void OnEnable() override { Sync(); }
    void LateUpdate() override { Sync(); }
    void Sync();
};

}  // namespace stick_bridge
