// The level-complete card is opaque: the drawn line, the water and the taps behind it do not show
// through it, with the host's switches off and on.
#include <string>

#include "games/water-glass/tests/WaterGlassFixture.h"
#include "platform/desktop/Offscreen.h"
#include "platform/render/Graphics.h"
#include "platform/ui/RectTransform.h"
#include "shell/GlobalValue.h"

namespace water_glass::testing {

class WinCard : public WaterGlassTest, public ::testing::WithParamInterface<int> {};

TEST_P(WinCard, NothingOfTheLevelShowsThroughTheWinCard) {
    shell::GlobalValue::SetVideoAppear(GetParam());
    shell::GlobalValue::SetCommentAppear(GetParam());
    ASSERT_TRUE(WinByHint(1));
    ASSERT_TRUE(StepUntil([&] { return Active("Canvas/LevComp") != nullptr; }, 60 * 3));
    Step(5);
    DrawList frame = Graphics::frame();
    ASSERT_FALSE(frame.lines.empty()) << "the drawn line is in the frame";
    desktop::OffscreenFrame shown(720, 1280), bare(720, 1280);
    ASSERT_TRUE(shown.ok() && bare.ok());
    ASSERT_TRUE(shown.Render(frame));
    // The same frame with the level itself left out: only the screen's own images and texts.
    for (DrawMesh& m : frame.meshes) m.color.a = 0;
    for (DrawSprite& s : frame.sprites) s.color.a = 0;
    for (DrawLine& l : frame.lines) l.startColor.a = l.endColor.a = 0;
    for (DrawText& t : frame.texts)
        if (t.camera >= 0) t.color.a = 0;
    ASSERT_TRUE(bare.Render(frame));
    // Inside the card, clear of its rounded corners, every pixel is the card's or its own content's.
    const Rect card = Active("Canvas/LevComp")->GetComponent<RectTransform>()->ScreenRect();
    const int inset = 60, x0 = static_cast<int>(card.xMin()) + inset, x1 = static_cast<int>(card.xMax()) - inset;
    const int y0 = 1280 - static_cast<int>(card.yMax()) + inset, y1 = 1280 - static_cast<int>(card.yMin()) - inset;
    ASSERT_LT(x0, x1);
    ASSERT_LT(y0, y1);
    int differ = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) differ += shown.PixelRGB(x, y) != bare.PixelRGB(x, y);
    EXPECT_EQ(differ, 0) << "pixels of the card where the level shows through";
}

INSTANTIATE_TEST_SUITE_P(Switches, WinCard, ::testing::Values(0, 1));

}  // namespace water_glass::testing
