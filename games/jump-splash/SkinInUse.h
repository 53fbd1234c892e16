#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace jump_splash {

// Marks the skin in use on the selector row: the entry whose image shows its "-selected" ring gets its
// colour filled in the middle and the tag under it; with none in use, the tag hides.
class SkinInUse : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Image>> entries;
    std::vector<platform::Ref<platform::GameObject>> fills;  // per entry, shown while it is in use
    platform::Ref<platform::RectTransform> tag;
    float tagDrop = 52;  // how far under the entry's centre the tag stands

    void LateUpdate() override;
};

}  // namespace jump_splash
