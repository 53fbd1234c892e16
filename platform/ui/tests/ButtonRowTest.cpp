#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {

// Three buttons of widths 100, 200 and 60 in a row with gaps of 20: whatever is hidden, the shown ones
// stand side by side, centred on the parent's middle, at their own heights.
TEST(ButtonRow, CentresTheShownButtonsSideBySide) {
    struct Case {
        bool shown[3];
        std::vector<float> xs;  // the shown ones' centres, left to right
    };
    const Case cases[] = {
        {{true, true, true}, {-150, 20, 170}},
        {{true, false, true}, {-40, 60}},
        {{false, true, false}, {0}},
        {{false, false, false}, {}},
    };
    for (const Case& c : cases) {
        World::Get().Reset();
        GameObject* holder = GameObject::CreateWith<RectTransform>("Row");
        auto* row = holder->AddComponent<ButtonRow>();
        row->gap = 20;
        const float widths[3] = {100, 200, 60};
        std::vector<RectTransform*> rts;
        for (int i = 0; i < 3; ++i) {
            GameObject* b =
                GameObject::CreateWith<RectTransform>(std::string("B").append(std::to_string(i)), holder->transform());
            auto* rt = static_cast<RectTransform*>(b->transform());
            rt->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {500, 10.0f * i}, {widths[i], 50});
            b->SetActive(c.shown[i]);
            row->items.emplace_back(rt);
            rts.push_back(rt);
        }
        World::Get().Tick(1.0f / 60.0f);
        std::vector<float> xs;
        for (int i = 0; i < 3; ++i) {
            if (!c.shown[i]) continue;
            xs.push_back(rts[size_t(i)]->anchoredPosition().x);
            EXPECT_EQ(rts[size_t(i)]->anchoredPosition().y, 10.0f * i);
        }
        EXPECT_EQ(xs, c.xs);
    }
    World::Get().Reset();
}

}  // namespace
