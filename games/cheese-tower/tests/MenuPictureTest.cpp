// The menu as the renderer paints it: the ball bouncing on the tower under the title shows whole at
// every moment of its bounce, neither behind the title's plate nor under its own trail.
#include <gtest/gtest.h>

#include "games/cheese-tower/tests/CheeseFixture.h"
#include "platform/desktop/FrameRenderer.h"
#include "platform/desktop/Offscreen.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace cheese_tower::test {

using namespace platform;

namespace {

// The pixels whose last paint came from the item at `at` of the frame's order.
int PixelsOf(desktop::OffscreenFrame& out, const DrawList& frame, size_t at) {
    desktop::PixelOwners owners;
    if (!out.Render(frame, &owners)) return -1;
    int n = 0;
    for (uint32_t o : owners.owner) n += o == at + 1;
    return n;
}

}  // namespace

TEST_F(CheeseTest, TheMenuBallShowsWholeOverItsBounce) {
    LoadMain();
    ASSERT_EQ(Game_Controller::gameState, State::MENU);
    const auto* sprite = ball()->GetComponent<SpriteRenderer>();
    const auto* trail = ball()->GetComponentInChildren<TrailRenderer>();
    desktop::OffscreenFrame out;
    ASSERT_TRUE(out.ok());
    int frames = 0, trailed = 0, highest = 1 << 30;
    // A bounce takes about 80 frames; two of them, every other frame.
    for (int i = 0; i < 80; ++i, Step(2)) {
        DrawList frame = Graphics::frame();
        size_t at = frame.order.size();
        for (size_t k = 0; k < frame.order.size(); ++k) {
            const DrawItem& it = frame.order[k];
            if (it.kind == DrawItem::Kind::Sprite && frame.sprites[it.index].source == sprite) at = k;
            if (it.kind == DrawItem::Kind::Line && frame.lines[it.index].source == trail) ++trailed;
        }
        ASSERT_LT(at, frame.order.size()) << "the ball is not drawn at frame " << i;
        const int shown = PixelsOf(out, frame, at);
        // The ball alone on its cameras' clears: its whole disc.
        DrawList alone = frame;
        alone.order = {frame.order[at]};
        const int whole = PixelsOf(out, alone, 0);
        ASSERT_GT(whole, 500) << "frame " << i;
        EXPECT_EQ(shown, whole) << "of the ball's pixels, something else painted over " << whole - shown << " at frame "
                                << i;
        for (int y = 0; y < out.height() && y < highest; ++y)
            for (int x = 0; x < out.width(); ++x)
                if (out.PixelRGB(x, y) != out.PixelRGB(0, 0)) {
                    highest = std::min(highest, y);
                    break;
                }
        ++frames;
    }
    EXPECT_EQ(frames, 80);
    EXPECT_GT(trailed, 40) << "the trail is drawn while the ball moves";
    // The bounce reaches up close under the title's plate (its bottom row is 230).
    EXPECT_LT(highest, 280) << "the ball's highest pixel row";
}

}  // namespace cheese_tower::test
