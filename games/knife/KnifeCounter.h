#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace knife {

// The column of knife icons that shows how many knives are left for the current log.
class KnifeCounter : public platform::Behaviour {
public:
    static inline platform::Ref<KnifeCounter> intance;

    platform::Ref<platform::GameObject> knifeIcon;
    platform::Color activeColor = platform::Color::white();
    platform::Color deactiveColor{0.2f, 0.2f, 0.2f, 1};
    std::vector<platform::Ref<platform::Image>> iconList;
    float iconSpacing = 44;  // icons stack upwards from the counter's origin

    void Awake() override;
    void setUpCounter(int totalKnife);
    void setHitedKnife(int val);
};

}  // namespace knife
