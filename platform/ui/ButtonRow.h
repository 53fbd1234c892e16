#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

// Lays the shown ones of a few buttons side by side, centred on their parent's middle, so a button
// that a host switch hides leaves no hole and a lone one does not sit off to one side. Only their x
// moves: each keeps its parent (and path) and its height. Arranged when the holder shows and every frame
// after, as the switches may be read late.
class ButtonRow : public Behaviour {
public:
    std::vector<Ref<RectTransform>> items;  // left to right
    float gap = 20;

    void OnEnable() override;
    void LateUpdate() override;
    void Arrange();
};

}  // namespace platform
