// What the revive offer, the result screen and the menu show, with each setting of the host's switches.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "games/platform-jump/tests/JumpFixture.h"
#include "platform/desktop/Desktop.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"
#include "shell/testing/OfferPicture.h"

namespace platform_jump::test {

using namespace platform;
using shell::testing::Picture;
using shell::testing::PictureIn;
using shell::testing::PictureName;

class ScreensTest : public JumpTest {
protected:
    // The visible texts of the frame that contain `part`.
    std::vector<std::string> Showing(const std::string& part) {
        std::vector<std::string> out;
        for (const std::string& t : Texts())
            if (t.find(part) != std::string::npos) out.push_back(t);
        return out;
    }
};

TEST_F(ScreensTest, TheReviveOfferNamesOnlyTheWayTheTapPays) {
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "video allowed" : "coins");
        UseVideo(video);
        shell::GlobalValue::SetRecordSlot(1, 0);
        Store::SetInt("Coin", 250);
        StartRun();
        Fall();
        Seconds(2.1f);
        ASSERT_TRUE(PanelActive("RelifePanel"));
        Seconds(0.2f);
        EXPECT_EQ(Showing("复活").size(), 2u);  // the button and the line under it
        EXPECT_EQ(Active("Canvas/RelifePanel/Box/RelifeButton/VideoIcon") != nullptr, video);
        EXPECT_EQ(Active("Canvas/RelifePanel/Box/RelifeButton/CoinIcon") != nullptr, !video);
        if (video) {
            EXPECT_EQ(Showing("看完视频免费复活一次").size(), 1u);
            EXPECT_TRUE(Showing("金币").empty());
            EXPECT_TRUE(Showing("250").empty());
        } else {
            EXPECT_EQ(Showing("花200金币复活一次").size(), 1u);
            EXPECT_EQ(TextAt("RelifePanel/Box/Balance/gameReliveCoin"), "250");
            EXPECT_EQ(Showing("250").size(), 1u);
            EXPECT_TRUE(Showing("视频").empty());
        }
        // And the tap does what the screen says.
        host().Clear();
        ASSERT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
        Step();
        EXPECT_EQ(host().HasCall("show_Inter_Video_Ad", "15"), video);
        EXPECT_EQ(Store::GetInt("Coin"), video ? 250 : 50);
        TearDown();
        SetUp();
    }
}

TEST_F(ScreensTest, TheResultPanelFitsTheButtonsEachSwitchSettingShows) {
    for (int video : {0, 1})
        for (int comment : {0, 1}) {
            SCOPED_TRACE("video " + std::to_string(video) + ", rating " + std::to_string(comment));
            shell::GlobalValue::SetVideoAppear(video);
            shell::GlobalValue::SetCommentAppear(comment);
            shell::GlobalValue::SetRecordSlot(1, 1);
            StartRun();
            Fall();
            Seconds(2.5f);
            ASSERT_TRUE(PanelActive("RankPanel"));
            const Rect box = ScreenBox(Active("Canvas/RankPanel/Box"));
            std::vector<std::string> shown = {"RestartButton", "BackStartButton"};
            if (video) shown.push_back("Offers/VideoBtn");
            if (comment) shown.push_back("Offers/CommentBtn");
            float lowest = 1e9f;
            std::vector<Rect> rects;
            for (const std::string& name : shown) {
                GameObject* b = Active("Canvas/RankPanel/Box/" + name);
                ASSERT_TRUE(b) << name;
                Rect r = ScreenBox(b);
                EXPECT_GE(r.xMin(), box.xMin() + 40) << name;
                EXPECT_LE(r.xMax(), box.xMax() - 40) << name;
                for (const Rect& o : rects) EXPECT_FALSE(Overlap(r, o)) << name;
                rects.push_back(r);
                lowest = std::min(lowest, r.yMin());
            }
            EXPECT_EQ(Active("Canvas/RankPanel/Box/Offers/VideoBtn") != nullptr, video == 1);
            EXPECT_EQ(Active("Canvas/RankPanel/Box/Offers/CommentBtn") != nullptr, comment == 1);
            // The box ends a margin below the lowest button shown: no empty band.
            EXPECT_GE(lowest - box.yMin(), 40);
            EXPECT_LE(lowest - box.yMin(), 80);
            // A lone offer sits in the middle, in line with the buttons above it.
            if (video + comment == 1) {
                Rect lone = rects.back(), back = rects[1];
                EXPECT_NEAR((lone.xMin() + lone.xMax()) / 2, (back.xMin() + back.xMax()) / 2, 1);
            }
            TearDown();
            SetUp();
        }
}

TEST_F(ScreensTest, TheMenuCubeShowsAboveTheStartButton) {
    ASSERT_TRUE(Load("StartJump"));
    Step(2);
    Camera* cam = Camera::main();
    ASSERT_TRUE(cam);
    // The cube's eight corners on the screen.
    Bounds b = GameObject::Find("MenuStage")->GetComponent<Renderer>()->bounds();
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 8; ++i) {
        Vector3 c(i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y, i & 4 ? b.max().z : b.min().z);
        Vector3 s = cam->WorldToScreenPoint(c);
        low = std::min(low, s.y);
        high = std::max(high, s.y);
    }
    const Rect start = ScreenBox("Canvas/StartGame"), hint = ScreenBox("Canvas/Hint");
    EXPECT_GT(low, start.yMax() + 20);
    EXPECT_LT(high, hint.yMin());
}

// The offer's first frame and the one a second later, with each switch setting: the button shows the
// picture of the way the tap pays, judged by its pixels, and the panel's lines name that way alone.
TEST_F(ScreensTest, TheOfferShowsOnlyItsWayFromItsFirstFrame) {
    for (bool video : {false, true}) {
        SCOPED_TRACE(video ? "video allowed" : "coins");
        UseVideo(video);
        shell::GlobalValue::SetRecordSlot(1, 0);
        Store::SetInt("Coin", 250);
        StartRun();
        Fall();
        ASSERT_TRUE(StepUntil([&] { return PanelActive("RelifePanel"); }, 300));
        for (const char* moment : {"first frame", "a second later"}) {
            SCOPED_TRACE(moment);
            const Rect button = ScreenBox(Active("Canvas/RelifePanel/Box/RelifeButton"));
            EXPECT_STREQ(PictureName(PictureIn(button)), PictureName(video ? Picture::Video : Picture::Coin));
            std::string all;
            for (const std::string& t : Texts()) all += " \"" + t + "\"";
            if (video) {
                EXPECT_FALSE(Showing("视频").empty()) << all;
                EXPECT_TRUE(Showing("金币").empty()) << all;
                EXPECT_TRUE(Showing("200").empty()) << all;
            } else {
                EXPECT_FALSE(Showing("200金币").empty()) << all;
                EXPECT_TRUE(Showing("视频").empty()) << all;
            }
            std::vector<std::string> findings;
            std::string error;
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            EXPECT_TRUE(findings.empty()) << findings.front();
            Seconds(1);
        }
        TearDown();
        SetUp();
    }
}

}  // namespace platform_jump::test

namespace platform_jump::test {

using namespace platform;

// A long run's score, up to the largest int the score stops at, reads on the running label and on the
// result panel, measured with the fonts the app draws with.
TEST_F(ScreensTest, ALongRunsScoreStaysReadableInPlayAndOnTheResult) {
    platform::desktop::InstallTextMeasurer();
    for (int score : {9, 99999, INT_MAX}) {
        SCOPED_TRACE(score);
        World::Get().Reset();
        shell::GlobalValue::SetRecordSlot(1, 1);  // straight to the result at the fall
        StartRun();
        player()->_score = score - 1;
        ASSERT_TRUE(JumpToTarget());  // one landing more: the score reaches `score` (one more at the centre)
        const std::string shown = std::to_string(player()->_score);
        ASSERT_GE(player()->_score, score);
        Seconds(1.5f);
        EXPECT_EQ(TextAt("TotalScoreText"), shown);
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
        Fall();
        Seconds(3);
        ASSERT_TRUE(PanelActive("RankPanel"));
        EXPECT_EQ(TextAt("RankPanel/Box/RankScore"), shown);
        findings.clear();
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
    }
}

}  // namespace platform_jump::test
