// Best fit: a label draws at the largest size from its font size down to its floor at which its text
// fits its rect; without it, or when the text fits, at its font size.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UI.h"

using namespace platform;

TEST(BestFit, ALabelShrinksToItsRectDownToItsFloor) {
    Screen::SetSize(720, 1280);
    Text::SetMeasurer({});  // the estimate: a digit is 0.55 em wide, a line 1.15 em high
    const struct {
        const char* text;
        bool fit;
        int floor;
        float drawn;
    } cases[] = {
        {"123", true, 18, 34},          // fits at its size
        {"2147483647", false, 18, 34},  // no best fit: drawn as set
        {"2147483647", true, 18, 25},   // 10 x 0.55 x 25 = 137.5 <= 140 < 10 x 0.55 x 26
        {"2147483647", true, 30, 30},   // never below the floor
        {"2\n1", true, 18, 26},         // two lines of 1.15 em within 60
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        World::Get().Reset();
        GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* g = GameObject::CreateWith<RectTransform>("Count", canvas->transform());
        static_cast<RectTransform*>(g->transform())->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 60});
        auto* t = g->AddComponent<Text>();
        t->text = c.text;
        t->fontSize = 34;
        t->resizeTextForBestFit = c.fit;
        t->resizeTextMinSize = c.floor;
        World::Get().Tick(1.0f / 60.0f);
        ASSERT_EQ(Graphics::frame().texts.size(), 1u);
        EXPECT_FLOAT_EQ(Graphics::frame().texts[0].fontSize, c.drawn);
        // A text that changes is fitted again.
        t->text = std::string("1");
        World::Get().Tick(1.0f / 60.0f);
        EXPECT_FLOAT_EQ(Graphics::frame().texts[0].fontSize, 34);
    }
    World::Get().Reset();
}

// Lines drawn farther apart need more height: a fitted label is measured again when its spacing
// changes, and grows back when it returns.
TEST(BestFit, ALineSpacingChangeFitsTheLabelAgain) {
    Screen::SetSize(720, 1280);
    Text::SetMeasurer({});
    World::Get().Reset();
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* g = GameObject::CreateWith<RectTransform>("Count", canvas->transform());
    static_cast<RectTransform*>(g->transform())->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 60});
    auto* t = g->AddComponent<Text>();
    t->text = std::string("1");
    t->fontSize = 34;
    t->resizeTextForBestFit = true;
    t->resizeTextMinSize = 10;
    const struct {
        float spacing;
        float drawn;
    } steps[] = {{1, 34}, {2, 26}, {1, 34}};  // 1.15 x 34 <= 60; 2 x 1.15 x 26 <= 60 < 2 x 1.15 x 27
    for (const auto& s : steps) {
        t->lineSpacing = s.spacing;
        World::Get().Tick(1.0f / 60.0f);
        ASSERT_EQ(Graphics::frame().texts.size(), 1u);
        EXPECT_FLOAT_EQ(Graphics::frame().texts[0].fontSize, s.drawn) << "spacing " << s.spacing;
    }
    World::Get().Reset();
}
