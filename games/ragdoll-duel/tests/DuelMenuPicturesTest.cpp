#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "games/ragdoll-duel/tests/DuelFixture.h"
#include "platform/headless/FrameRaster.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Graphics.h"

namespace ragdoll_duel::test {

using namespace platform;

namespace {

int Pack(Color c) {
    return (static_cast<int>(c.r * 255 + 0.5f) << 16) | (static_cast<int>(c.g * 255 + 0.5f) << 8) |
           static_cast<int>(c.b * 255 + 0.5f);
}

// The frame's pixels on a grid over a screen rect, as the player sees them.
std::vector<int> Drawing(const Rect& r, int n = 40) {
    auto& raster = headless::FrameRaster::Shared();
    raster.RenderFrame(Graphics::frame());
    std::vector<int> out;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const float x = r.xMin() + (i + 0.5f) * r.width / n, y = r.yMin() + (j + 0.5f) * r.height / n;
            out.push_back(Pack(raster.FramePixel(static_cast<int>(x), Screen::height() - 1 - static_cast<int>(y))));
        }
    return out;
}

bool Near(int a, int b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(((a >> shift) & 255) - ((b >> shift) & 255)) > tolerance) return false;
    return true;
}

// Share of grid points where two drawings differ.
float Mismatch(const std::vector<int>& a, const std::vector<int>& b) {
    int off = 0;
    for (size_t i = 0; i < a.size(); ++i) off += Near(a[i], b[i], 12) ? 0 : 1;
    return static_cast<float>(off) / static_cast<float>(a.size());
}

void ExpectReadable() {
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
    EXPECT_TRUE(findings.empty()) << findings.front();
}

// The torso's middle, where each character's own colour shows.
int TorsoPixel(const Rect& r) {
    const Rect torso = Rect::MinMax({r.center().x - 2, r.center().y + r.height * 0.07f - 2},
                                    {r.center().x + 2, r.center().y + r.height * 0.07f + 2});
    return Drawing(torso, 1).front();
}

}  // namespace

// A locked fighter stays in sight under its lock: each one's own torso colour shows through, the
// padlock takes a corner, and the caption says it is locked.
TEST_F(DuelTest, ALockedFighterShowsDimmedUnderASmallLock) {
    for (int video : {0, 1}) {
        for (const char* scene : {"1PlayerModeMenu", "2PlayerModeMenu"}) {
            SCOPED_TRACE(std::string(scene) + " switches " + std::to_string(video));
            SetInt("videoAppear", video);
            SetInt("commentAppear", video);
            SetInt("CurrentPlayerOne", 1);
            SetInt("CurrentPlayerTwo", 1);
            Open(scene);
            Step();
            const int owned = TorsoPixel(ScreenBox("Canvas/PlayerOneImage"));
            std::set<int> torsos;
            for (int n = 2; n <= 10; ++n) {
                global()->NextPlayerOneChar();
                Step();
                ASSERT_TRUE(Shown("Canvas/PadLock"));
                EXPECT_TRUE(HasText("未解锁"));
                torsos.insert(TorsoPixel(ScreenBox("Canvas/PlayerOneImage")));
            }
            EXPECT_EQ(torsos.size(), 9u);  // every locked fighter is told apart through the lock
            EXPECT_EQ(torsos.count(owned), 0u);
            // Dimmed, not hidden: the torso keeps most of its light.
            const Rect lock = ScreenBox("Canvas/PadLock/Badge"), portrait = ScreenBox("Canvas/PadLock");
            EXPECT_LT(lock.width * lock.height, 0.12f * portrait.width * portrait.height);
            const Rect torso = ScreenBox("Canvas/PlayerOneImage/Figure10/UpBody");
            EXPECT_FALSE(Overlap(lock, torso));
            ExpectReadable();
        }
    }
}

// The title's two sides are the figures the mode menus draw for characters 1 (blue, player one's side)
// and 2 (red, player two's side).
TEST_F(DuelTest, TheTitleDrawsItsSidesAsTheMenusDrawTheFighters) {
    SetInt("Char2", 1);
    std::vector<int> menu[2];
    Open("1PlayerModeMenu");
    Step();
    menu[0] = Drawing(ScreenBox("Canvas/PlayerOneImage"));
    Open("2PlayerModeMenu");
    Step();
    global()->NextPlayerTwoChar();
    Step();
    ASSERT_FALSE(Shown("Canvas/PadLockP2"));
    menu[1] = Drawing(ScreenBox("Canvas/PlayerTwoImage"));
    for (int video : {0, 1}) {
        SCOPED_TRACE(video);
        SetInt("videoAppear", video);
        SetInt("commentAppear", video);
        Open("PombleMainMenu");
        Step();
        const std::vector<int> blue = Drawing(ScreenBox("Canvas/BlueFighter"));
        const std::vector<int> red = Drawing(ScreenBox("Canvas/RedFighter"));
        // Rounded corners show each screen's own ground; the rest is the same picture.
        EXPECT_LT(Mismatch(blue, menu[0]), 0.05f);
        EXPECT_LT(Mismatch(red, menu[1]), 0.05f);
        EXPECT_GT(Mismatch(blue, red), 0.05f);
        ExpectReadable();
    }
}

// Both sides may wear one character (both choices start at character 1): each body carries its side's
// colour across the chest, as the head band and the sole do, so that the two read apart at a glance.
TEST_F(DuelTest, EachFighterWearsItsSidesColourOnTheBody) {
    const int blue = Pack(Color::FromRGBA8(66, 133, 244)), red = Pack(Color::FromRGBA8(234, 67, 53));
    for (int video : {0, 1}) {
        SCOPED_TRACE(video);
        SetInt("videoAppear", video);
        SetInt("commentAppear", video);
        SetInt("mode", 2);
        SetInt("CurrentPlayerOne", 1);
        SetInt("CurrentPlayerTwo", 1);
        Open("S1-1");
        Step();
        const Rect one = ScreenBox("PlayerOne/UpBody"), two = ScreenBox("PlayerTwo/UpBody");
        // The same character: the bodies' own colour, above the stripe, is one.
        auto above = [](const Rect& r) {
            return Rect::MinMax({r.center().x - 2, r.yMax() - 12}, {r.center().x + 2, r.yMax() - 8});
        };
        EXPECT_EQ(Drawing(above(one), 1).front(), Drawing(above(two), 1).front());
        auto chest = [](const std::string& path) {
            const Rect r = ScreenBox(path);
            return Drawing(Rect::MinMax({r.center().x - 2, r.center().y - 2}, {r.center().x + 2, r.center().y + 2}), 1)
                .front();
        };
        EXPECT_TRUE(Near(chest("PlayerOne/UpBody/Stripe"), blue, 12));
        EXPECT_TRUE(Near(chest("PlayerTwo/UpBody/Stripe"), red, 12));
        // The stripe lies on the chest, inside the body's outline.
        const Rect stripe = ScreenBox("PlayerTwo/UpBody/Stripe");
        EXPECT_GE(stripe.xMin(), two.xMin() - 1);
        EXPECT_LE(stripe.xMax(), two.xMax() + 1);
        EXPECT_GT(stripe.yMin(), two.yMin());
        EXPECT_LT(stripe.yMax(), two.yMax());
    }
}

}  // namespace ragdoll_duel::test
