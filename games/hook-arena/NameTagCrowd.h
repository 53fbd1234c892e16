#pragma once
#include <vector>

#include "games/hook-arena/textName.h"
#include "platform/Engine.h"

namespace hook_arena {

// Keeps crowded name tags apart, after every label has followed its fighter: the nearest fighter's tag
// keeps its place, each farther one moves up (or else down) the screen just clear of the tags placed
// before it and of the HUD's boxes, inside the screen and within a few tag heights of its fighter; one
// with no such place left hides for that frame.
class NameTagCrowd : public platform::Behaviour {
public:
    float gap = 3;  // screen pixels between two tags
    int executionOrder() const override { return 100; }
    void LateUpdate() override;
    // A label that has started following its fighter; labels start in the order they are made.
    void Add(textName* label) { labels_.emplace_back(label); }

private:
    struct Box {
        textName* label;  // null for a HUD box
        float depth;
        float x0, y0, x1, y1;
    };
    std::vector<platform::Ref<textName>> labels_;
    // Kept between frames so that a steady frame allocates nothing.
    std::vector<Box> tags_, placed_;
    std::vector<float> shifts_;
    void AddHudBoxes(float screenArea);
};

}  // namespace hook_arena
