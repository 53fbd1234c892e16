// The level menu's "关 卡 N" stands where the road runs off into the distance, with its red blocks
// passing behind it: the ground right behind the glyphs, as the renderer draws it, keeps the text
// readable in every level's menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "games/pen-levels/tests/PenFixture.h"
#include "platform/desktop/Offscreen.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Text.h"

namespace pen_levels::test {
namespace {

using namespace platform;

float Luminance(uint32_t rgb) {
    auto lin = [](uint32_t c) {
        const float v = static_cast<float>(c & 0xff) / 255.0f;
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(rgb >> 16) + 0.7152f * lin(rgb >> 8) + 0.0722f * lin(rgb);
}
float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

class MenuTitleTest : public PenTest, public testing::WithParamInterface<const char*> {};

TEST_P(MenuTitleTest, TheLevelNumberReadsOverTheRoadBehindIt) {
    LoadLevel(GetParam());
    Step(58);  // a second in, as the menu first rests
    // The frame without the menu's level label (the in-game one is hidden): what lies right behind its
    // glyphs.
    DrawList frame = Graphics::frame();
    DrawText* drawn = nullptr;
    for (DrawText& t : frame.texts)
        if (t.source && t.source->gameObject()->name() == "LevelNumber") drawn = &t;
    ASSERT_NE(drawn, nullptr) << "the level label is not drawn";
    const auto* label = static_cast<const Text*>(drawn->source);
    EXPECT_EQ(label->text, std::string("关 卡 ") + (GetParam() + 2));
    drawn->color.a = 0;
    desktop::OffscreenFrame offscreen(720, 1280);
    ASSERT_TRUE(offscreen.ok());
    ASSERT_TRUE(offscreen.Render(frame));
    // The glyphs' box: the text's width, a line high, centred in its rect (screen y up, image y down).
    const float cx = 0.5f * (drawn->rectMin.x + drawn->rectMax.x), cy = 0.5f * (drawn->rectMin.y + drawn->rectMax.y);
    const float half = 0.5f * label->preferredWidth(), line = 0.5f * drawn->fontSize;
    const Color c = label->color;
    const uint32_t ink = static_cast<uint32_t>(c.r * 255) << 16 | static_cast<uint32_t>(c.g * 255) << 8 |
                         static_cast<uint32_t>(c.b * 255);
    ASSERT_GT(half, 40);
    float worst = 1e9f;
    for (int y = static_cast<int>(cy - line); y <= static_cast<int>(cy + line); ++y)
        for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x)
            worst = std::min(worst, Contrast(Luminance(ink), Luminance(offscreen.PixelRGB(x, 1280 - 1 - y))));
    EXPECT_GE(worst, 4.5f) << "the worst ground right behind the glyphs";
}

INSTANTIATE_TEST_SUITE_P(Levels, MenuTitleTest, testing::Values("PX2", "PX15", "PX30"));

}  // namespace
}  // namespace pen_levels::test
