// The content kit's icons, drawn by the renderer: each stays inside its rect, stands out from light
// and dark grounds, and differs from every other one by its shape alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "content/kit/Icons.h"
#include "games/ball-shooter/tests/BallFixture.h"
#include "platform/desktop/Offscreen.h"
#include "platform/render/Graphics.h"

namespace ball_shooter::test {

namespace {

// The two grounds are close to white and black but not pure, like real screen backgrounds.
const Color kLight(0.97f, 0.97f, 0.95f), kDark(0.08f, 0.09f, 0.11f);

// The sRGB curve turned back into linear light, for a channel from 0 to 1: a straight line near
// black, a power above it.
float Lin(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
// The weights add up to 1, so white has luminance 1 and black 0.
float Lum(Color c) { return 0.2126f * Lin(c.r) + 0.7152f * Lin(c.g) + 0.0722f * Lin(c.b); }
// The lighter colour goes on top, so the order of the arguments does not matter. The result runs
// from 1 for equal colours to 1.05 / 0.05 = 21 for white on black.
float Contrast(Color a, Color b) {
    float x = Lum(a), y = Lum(b);
    return (std::max(x, y) + 0.05f) / (std::min(x, y) + 0.05f);
}
Color Rgb(uint32_t p) { return Color::FromRGBA8((p >> 16) & 255, (p >> 8) & 255, p & 255); }

// One icon centred on the screen over a full-screen ground, rendered; the pixels of its rect and a
// margin around it.
struct Shot {
    int side = 0, margin = 6;
    std::vector<Color> px;  // (side + 2 margin)^2, rows from the top
    // No bounds check: x and y must lie in 0 .. side + 2 * margin - 1, or the index runs into
    // another row or past the end.
    Color at(int x, int y) const { return px[y * (side + 2 * margin) + x]; }
    // For side 40 the rect covers 6 to 45 on both axes.
    bool inside(int x, int y) const { return x >= margin && y >= margin && x < side + margin && y < side + margin; }
};

class IconsTest : public BallTest {
protected:
    // Draws one icon and reads it back. The ground is added before the icon so that it lies
    // beneath, and one step lets the new objects into the frame before it is rendered. The canvas
    // is destroyed and stepped away at the end, so that the next call does not draw over this one.
    Shot Render(kit::IconKind kind, Color ground, int side) {
        GameObject* canvas = kit::Canvas(nullptr, {.name = "IconCanvas"});
        kit::Image(canvas->transform(), {.name = "Ground", .fill = true, .color = ground});
        kit::Icon(canvas->transform(), {.kind = kind, .size = {float(side), float(side)}});
        Step(1);
        EXPECT_TRUE(frame_.ok());
        frame_.Render(Graphics::frame());
        Shot s;
        s.side = side;
        // (360, 640) is the centre of the 720 x 1280 screen. For side 40, n is 52 and the copied
        // square starts at (334, 614).
        int n = side + 2 * s.margin, x0 = 360 - side / 2 - s.margin, y0 = 640 - side / 2 - s.margin;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) s.px.push_back(Rgb(frame_.PixelRGB(x0 + x, y0 + y)));
        Destroy(canvas);
        Step(1);
        return s;
    }
    platform::desktop::OffscreenFrame frame_;
};

}  // namespace

TEST_F(IconsTest, EachIconDrawsInsideItsRectAndStandsOutOnLightAndDark) {
    for (kit::IconKind kind : kit::kAllIcons)
        for (Color ground : {kLight, kDark})
            for (int side : {40, 64, 120}) {
                SCOPED_TRACE(std::string(kit::IconName(kind)) + " at " + std::to_string(side) +
                             (ground == kLight ? " on light" : " on dark"));
                Shot s = Render(kind, ground, side);
                int outside = 0, strong = 0, n = side + 2 * s.margin;
                for (int y = 0; y < n; ++y)
                    for (int x = 0; x < n; ++x) {
                        Color c = s.at(x, y);
                        // A pixel counts as ink when its channels differ from the ground by more
                        // than 0.02 in total. Rounding to 8 bits moves a channel by at most about
                        // 0.002, so plain ground stays below that.
                        bool ink =
                            std::fabs(c.r - ground.r) + std::fabs(c.g - ground.g) + std::fabs(c.b - ground.b) > 0.02f;
                        if (!s.inside(x, y)) outside += ink;
                        else if (Contrast(c, ground) >= 3.0f) ++strong;
                    }
                EXPECT_EQ(outside, 0);
                // Its outline or its body stands out at 3:1 over a good part of the square.
                EXPECT_GT(strong, side * side / 10) << strong;
            }
}

TEST_F(IconsTest, IconsDifferByShapeNotColourAlone) {
    // Each icon's silhouette (every pixel off the ground) against every other's.
    std::vector<std::vector<bool>> masks;
    for (kit::IconKind kind : kit::kAllIcons) {
        // One ground and one size for all icons, so the masks have equal length and can be
        // compared index by index.
        Shot s = Render(kind, kDark, 64);
        std::vector<bool> m;
        for (const Color& c : s.px) m.push_back(std::fabs(c.r - kDark.r) + std::fabs(c.g - kDark.g) > 0.02f);
        masks.push_back(m);
    }
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            // Shared pixels divided by the pixels in either mask: 300 shared out of 400 gives 0.75
            // and passes, 340 out of 400 gives 0.85 and fails. Identical shapes would give 1
            // whatever their colours.
            int both = 0, either = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) {
                both += masks[a][i] && masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            EXPECT_LT(float(both) / float(either), 0.8f)
                << kit::IconName(kit::kAllIcons[a]) << " and " << kit::IconName(kit::kAllIcons[b]) << " look alike";
        }
}

// CG_ICON_SHEET=file.png writes every icon at 40, 64 and 120 px on a light and a dark ground.
TEST_F(IconsTest, Sheet) {
    const char* path = std::getenv("CG_ICON_SHEET");
    if (!path) GTEST_SKIP() << "CG_ICON_SHEET not set";
    GameObject* canvas = kit::Canvas(nullptr, {.name = "IconCanvas"});
    // The first pass fills the upper half with the light ground, the second the lower half with
    // the dark one.
    for (int half = 0; half < 2; ++half) {
        kit::Image(canvas->transform(), {.name = "Ground",
                                         .anchor = {0.5f, half ? 0.25f : 0.75f},
                                         .size = {720, 640},
                                         .color = half ? kDark : kLight});
        // Positions count from the bottom left corner, so 1240 belongs to the upper half and 600
        // to the lower, 640 apart like the grounds.
        float top = half ? 600 : 1240;
        int i = 0;
        for (kit::IconKind kind : kit::kAllIcons) {
            float x = 45 + 90 * i;
            kit::Icon(canvas->transform(), {.kind = kind, .anchor = {0, 0}, .pos = {x, top - 30}, .size = {40, 40}});
            kit::Icon(canvas->transform(), {.kind = kind, .anchor = {0, 0}, .pos = {x, top - 110}, .size = {64, 64}});
            // The large icons wrap after four: centres at x = 90, 270, 450 and 630, with the fifth
            // back at 90 and 140 lower, which leaves 20 between the 120 px rows.
            float bx = 90 + 180 * (i % 4), by = top - (i < 4 ? 260 : 400);
            kit::Icon(canvas->transform(), {.kind = kind, .anchor = {0, 0}, .pos = {bx, by}, .size = {120, 120}});
            ++i;
        }
    }
    Step(1);
    ASSERT_TRUE(frame_.Render(Graphics::frame()));
    ASSERT_TRUE(frame_.WritePng(path));
}

}  // namespace ball_shooter::test
