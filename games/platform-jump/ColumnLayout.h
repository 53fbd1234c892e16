#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

namespace platform_jump {

// Stacks a panel's shown rows from its top and fits the panel's height to them, so a row that a host
// switch hides leaves no hole. A row marked `spread` lays its shown children side by side, centred, and
// counts only while one of them shows. Arranged when the panel shows and again each frame it is shown.
class ColumnLayout : public platform::Behaviour {
public:
    struct Row {
        platform::Ref<platform::RectTransform> rect;
        float gapAbove = 0;
        bool spread = false;
    };
    std::vector<Row> rows;  // top to bottom
    float padTop = 40, padBottom = 40;
    float spreadGap = 30;  // between the children of a spread row

    void OnEnable() override;
    void LateUpdate() override;
    void Arrange();
};

}  // namespace platform_jump
