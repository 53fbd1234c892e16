#include <cmath>
#include <limits>
#include <string>

#include "content/kit/Kit.h"
#include "games/ragdoll-duel/CoinNumber.h"
#include "games/ragdoll-duel/ScoringSystem.h"
#include "games/ragdoll-duel/tests/DuelFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/headless/FrameRaster.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UI.h"

namespace ragdoll_duel::test {

using namespace platform;

namespace {

// The frame's colour at the middle of an object's screen box, as the player sees it.
Color PixelAt(const Rect& r) {
    auto& raster = headless::FrameRaster::Shared();
    raster.RenderFrame(Graphics::frame());
    return raster.FramePixel(static_cast<int>(r.center().x), Screen::height() - 1 - static_cast<int>(r.center().y));
}

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
}

void ExpectReadable() {
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
    EXPECT_TRUE(findings.empty()) << findings.front();
}

}  // namespace

// Both sides start on character 1 (a blue body): each preview wears its side's colour on the chest, the
// head band and the sole, as its fighter does on the stage, so the left one reads red.
TEST_F(DuelTest, EachSidesPreviewWearsItsSidesColour) {
    const Color blue = Color::FromRGBA8(66, 133, 244), red = Color::FromRGBA8(234, 67, 53);
    for (int video : {0, 1}) {
        SCOPED_TRACE(video);
        SetInt("videoAppear", video);
        SetInt("commentAppear", video);
        SetInt("CurrentPlayerOne", 1);
        SetInt("CurrentPlayerTwo", 1);
        Open("2PlayerModeMenu");
        Step();
        // Each part at its middle; the sole beside the leg that stands on it.
        auto at = [](const std::string& path, bool beside) {
            const Rect r = ScreenBox(path);
            const float x = r.center().x + (beside ? 0.35f * r.width : 0);
            return PixelAt(Rect::MinMax({x - 1, r.center().y - 1}, {x + 1, r.center().y + 1}));
        };
        for (const char* part : {"Stripe", "Band", "Sole"}) {
            SCOPED_TRACE(part);
            const bool beside = std::string(part) == "Sole";
            EXPECT_TRUE(Near(at(std::string("Canvas/PlayerTwoImage/Figure1/") + part, beside), red));
            EXPECT_TRUE(Near(at(std::string("Canvas/PlayerOneImage/Figure1/") + part, beside), blue));
        }
        // The character's own colour still shows on the torso below the stripe.
        const Rect body = ScreenBox("Canvas/PlayerTwoImage/Figure1/UpBody");
        EXPECT_TRUE(
            Near(PixelAt(Rect::MinMax({body.center().x - 1, body.yMin() + 4}, {body.center().x + 1, body.yMin() + 6})),
                 blue));
        ExpectReadable();
    }
}

// The buy button looks out of reach (greyed) while the coins are below the price, and green once they
// suffice; a refusal's flash returns to the grey.
TEST_F(DuelTest, TheBuyButtonLooksOutOfReachBelowThePrice) {
    const Color green = kit::colors::accept;
    for (int video : {0, 1}) {
        SCOPED_TRACE(video);
        SetInt("videoAppear", video);
        SetInt("commentAppear", video);
        SetInt("Coin", 80);
        SetInt("CurrentPlayerOne", 2);
        Open("1PlayerModeMenu");
        Step();
        auto* image = GameObject::Find("Canvas/BuyAndPriceButton")->GetComponent<Image>();
        const Color grey = image->color;
        EXPECT_FALSE(Near(grey, green));
        EXPECT_LT(grey.g - grey.r, 0.1f);  // no green cast
        EXPECT_TRUE(HasText("购买"));
        EXPECT_TRUE(HasText("100"));
        ASSERT_TRUE(TapObject("Canvas/BuyAndPriceButton"));
        Seconds(3.5f);
        EXPECT_TRUE(Near(image->color, grey));
        // 200 for character 3: still out of reach.
        global()->NextPlayerOneChar();
        Step();
        EXPECT_TRUE(Near(image->color, grey));
        SetInt("Coin", 200);
        Step();
        EXPECT_TRUE(Near(image->color, green));
        global()->PreviousPlayerOneChar();
        Step();
        EXPECT_TRUE(Near(image->color, green));
        ExpectReadable();
        Store::DeleteAll();
    }
}

}  // namespace ragdoll_duel::test

namespace ragdoll_duel::test {

namespace {

// The text at `path` is drawn whole inside its own box, and that box inside the plate at `plate`.
void ExpectFits(const std::string& path, const std::string& plate) {
    GameObject* go = GameObject::Find(path);
    ASSERT_NE(go, nullptr) << path;
    auto* text = go->GetComponent<Text>();
    ASSERT_NE(text, nullptr) << path;
    const Vector2 box = go->GetComponent<RectTransform>()->rect().size();
    const float drawn = Text::Measure(text->text, text->FittedSize(box)).x;
    EXPECT_LE(drawn, box.x) << path << " \"" << text->text << "\"";
    GameObject* holder = GameObject::Find(plate);
    ASSERT_NE(holder, nullptr) << plate;
    const Rect inner = go->GetComponent<RectTransform>()->ScreenRect(),
               outer = holder->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(inner.xMin() >= outer.xMin() && inner.xMax() <= outer.xMax() && inner.yMin() >= outer.yMin() &&
                inner.yMax() <= outer.yMax())
        << path << " leaves " << plate;
}

}  // namespace

// Stored numbers are outside input: at either end of what an int holds, the coin label, the price on
// the buy button and the match end's coin counter each stay whole on their plate, and the screen reads.
TEST_F(DuelTest, NumbersAtTheIntLimitsStayOnTheirPlates) {
    desktop::InstallTextMeasurer();  // best fit measures as the frame draws
    for (int v : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(v);
        SetInt("Coin", v);
        SetInt("CurrentPlayerOne", 12);  // locked: the buy button shows its price
        for (const char* menu : {"1PlayerModeMenu", "2PlayerModeMenu"}) {
            Open(menu);
            SetInt("Coin", v);
            OnCamera<Global>()->CoinNumber->GetComponent<CoinNumber>()->RefreshMoney();
            Step();
            EXPECT_EQ(LabelText("Canvas/CoinNumber"), std::to_string(v));
            ExpectFits("Canvas/CoinNumber", "Canvas");
            if (std::string(menu) == "1PlayerModeMenu") {
                auto* price = GameObject::Find("Canvas/BuyAndPriceButton/Price")->GetComponent<Text>();
                price->text = std::to_string(v);  // a price as long as a stored number makes it
                Step();
                ExpectFits("Canvas/BuyAndPriceButton/Price", "Canvas/BuyAndPriceButton");
            }
            ExpectReadable();
        }
        SetInt("mode", 1);
        SetInt("PlayerOneScore", 4);
        SetInt("PlayerTwoScore", 0);
        Open("S2-1");
        Global::GameStart = false;
        OnCamera<ScoringSystem>()->PlayerOneWinRound();
        Seconds(5);  // the counter settles
        ExpectFits("Canvas/CoinSystemOnParty/CoinCount", "Canvas/CoinSystemOnParty");
        ExpectReadable();
    }
    SetInt("CurrentPlayerOne", 1);
    SetInt("PlayerOneScore", 0);
    Text::SetMeasurer({});
}

}  // namespace ragdoll_duel::test
