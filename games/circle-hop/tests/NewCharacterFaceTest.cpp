#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "games/circle-hop/tests/CircleHopFixture.h"
#include "platform/headless/FrameRaster.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Graphics.h"
#include "shell/GlobalValue.h"

namespace circle_hop::test {

namespace {

const std::vector<std::string> kCharacters = {"MovedEye", "Chick", "Frog", "Piggy", "Owl", "Bunny"};

// A picture as the player sees it: the frame's pixels on a grid over a screen rect, each either the
// ground just beside the rect (-1) or a colour packed as 0xRRGGBB.
std::vector<int> Drawing(const Rect& r) {
    auto& raster = headless::FrameRaster::Shared();
    raster.RenderFrame(Graphics::frame());
    const int h = Screen::height();
    auto pixel = [&](float x, float y) {
        const Color c = raster.FramePixel(static_cast<int>(x), h - 1 - static_cast<int>(y));
        return (static_cast<int>(c.r * 255 + 0.5f) << 16) | (static_cast<int>(c.g * 255 + 0.5f) << 8) |
               static_cast<int>(c.b * 255 + 0.5f);
    };
    const int ground = pixel(r.xMin() - 4, r.center().y);
    auto near = [](int a, int b) {
        for (int shift : {0, 8, 16})
            if (std::abs(((a >> shift) & 255) - ((b >> shift) & 255)) > 10) return false;
        return true;
    };
    const int n = 40;
    std::vector<int> out;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const int p = pixel(r.xMin() + (i + 0.5f) * r.width / n, r.yMin() + (j + 0.5f) * r.height / n);
            out.push_back(near(p, ground) ? -1 : p);
        }
    return out;
}

// Share of grid points where two drawings differ (a colour channel off by more than 12).
float Mismatch(const std::vector<int>& a, const std::vector<int>& b) {
    int off = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        bool same = (a[i] < 0) == (b[i] < 0);
        for (int shift : {0, 8, 16})
            if (same && a[i] >= 0 && std::abs(((a[i] >> shift) & 255) - ((b[i] >> shift) & 255)) > 12) same = false;
        off += same ? 0 : 1;
    }
    return static_cast<float>(off) / static_cast<float>(a.size());
}

}  // namespace

// The end panel's new character is drawn as the character panel draws it: its body and its face.
TEST_F(CircleHopTest, TheNewCharacterShowsTheFaceTheCharacterPanelShowsForIt) {
    for (int switches : {0, 1}) {
        for (size_t k = 1; k < kCharacters.size(); ++k) {
            SCOPED_TRACE(kCharacters[k] + " switches " + std::to_string(switches));
            shell::GlobalValue::SetVideoAppear(switches);
            shell::GlobalValue::SetCommentAppear(switches);
            Store::SetInt("SessionCount", 1);
            Store::SetInt("acorns", 100);
            for (size_t i = 0; i < k; ++i) Store::SetInt("IsEarned" + kCharacters[i], 1);
            LoadGame();
            player()->GameOver();
            Step(2);
            ASSERT_TRUE(Active("Canvas/PanelEnd/btnNewCharacter"));
            ASSERT_EQ(menu()->imgNewCharacter->sprite, "circle-hop/characters/" + kCharacters[k]);
            EXPECT_TRUE(HasText("新角色! 点击选择"));
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            EXPECT_TRUE(findings.empty()) << findings.front();
            const std::vector<int> unlocked = Drawing(ScreenBox("Canvas/PanelEnd/btnNewCharacter/ImgNewCharacter"));

            ASSERT_TRUE(TapObject("Canvas/PanelEnd/BtnCharacterChoose"));
            Step(1);
            const std::vector<int> slot = Drawing(ScreenBox("Canvas/PanelCharacters/Char" + std::to_string(k)));

            // A body with a face on it: more than one colour, not a plain disc or square.
            std::set<int> colours;
            for (int p : unlocked)
                if (p >= 0) colours.insert(p);
            EXPECT_GE(colours.size(), 3u);
            EXPECT_LT(Mismatch(unlocked, slot), 0.04f);
            Store::DeleteAll();
        }
    }
}

}  // namespace circle_hop::test
