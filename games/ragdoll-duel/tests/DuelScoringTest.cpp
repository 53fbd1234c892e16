/*
 * Checks how a duel's score turns into stars, coins, banners and buttons on a scene run without a
 * player. A test first writes the stored values, then opens a stage, which reads them as it
 * starts, then reports a round's winner straight to the ScoringSystem instead of playing the
 * fight. After some frames or seconds it compares the stored values with what is on screen:
 * sprites, labels, shown objects and their screen boxes. The order matters, since a value stored
 * after the stage is opened comes too late for what the stage sets up at its start.
 */
#include <limits>
#include <string>

#include "games/ragdoll-duel/IncreaseToCoinNumber.h"
#include "games/ragdoll-duel/ScoringSystem.h"
#include "games/ragdoll-duel/tests/DuelFixture.h"
#include "platform/ui/UI.h"

namespace ragdoll_duel::test {

using namespace platform;

namespace {

std::string StarSprite(const std::string& name) {
    GameObject* go = GameObject::Find("Canvas/" + name);
    return go ? go->GetComponent<Image>()->sprite : "";
}

// The ScoringSystem is looked up afresh on each call and no pointer to it is kept, because a test
// may open several stages and each has its own.
class ScoringTest : public DuelTest {
protected:
    ScoringSystem* scoring() { return OnCamera<ScoringSystem>(); }
    // Mode 1 is against the computer, mode 2 two players. The default course of 3 is past the
    // tutorial, which shows up to 2, and is the lowest at which the match-end video button is
    // expected.
    void Stage(int mode, int one, int two, int course = 3) {
        SetInt("mode", mode);
        SetInt("PlayerOneScore", one);
        SetInt("PlayerTwoScore", two);
        SetInt("GameCourse", course);
        Open("S2-1");
        // A fatal assertion leaves only this helper; the test that called Stage runs on after it.
        ASSERT_NE(scoring(), nullptr);
    }
    // A round end as the detectors report it: pushes and further round ends stop first.
    void WinOne() {
        Global::GameStart = false;
        scoring()->PlayerOneWinRound();
    }
    void WinTwo() {
        Global::GameStart = false;
        scoring()->PlayerTwoWinRound();
    }
    bool VictoryShown() {
        GameObject* cam = GameObject::Find("Main Camera");
        // Takes the trophy to be the camera's first child, so another child placed ahead of it
        // would be judged in its stead.
        return cam->transform()->GetChild(0)->gameObject()->activeSelf();
    }
};

}  // namespace

TEST_F(ScoringTest, ARoundAfterThreeToTwoShowsThreeBlueAndTwoRedStarsGrowing) {
    Stage(2, 3, 2);
    Seconds(0.2f);
    // At 3:2 BlueStar3 must be filled and BlueStar4 empty, while on the red side the change comes
    // between 2 and 3.
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(StarSprite("BlueStar" + std::to_string(i)),
                  i <= 3 ? scoring()->BlueStars : "ragdoll-duel/star-empty");
        EXPECT_EQ(StarSprite("RedStar" + std::to_string(i)), i <= 2 ? scoring()->RedStars : "ragdoll-duel/star-empty");
    }
    // At 0.2 s an earned star is still well over its normal size, while an empty one does not grow
    // at all. A second later the earned one must have settled back to 1.
    EXPECT_GT(GameObject::Find("Canvas/BlueStar3")->transform()->localScale().x, 1.5f);
    EXPECT_EQ(GameObject::Find("Canvas/BlueStar4")->transform()->localScale().x, 1.0f);
    Seconds(1);
    EXPECT_NEAR(GameObject::Find("Canvas/BlueStar3")->transform()->localScale().x, 1.0f, 0.01f);
    EXPECT_TRUE(Active("Canvas/ButtonPlayerTwo"));  // two players
}

TEST_F(ScoringTest, AgainstTheComputerThePushButtonSaysKickAndTwoPlayersSeeTheirSides) {
    // One button against the computer, whatever look the player's fighter wears; two named sides else.
    struct Case {
        int mode, look;
        const char* one;  // player one's button's label; player two's: nullptr when it is not shown
        const char* two;
    };
    for (Case c : {Case{1, 1, "踢!", nullptr}, Case{1, 2, "踢!", nullptr}, Case{2, 2, "蓝方 踢!", "红方 踢!"}}) {
        // Stored before Stage, because the fighter's look has to be in place when the scene opens.
        SetInt("CurrentPlayerOne", c.look);
        Stage(c.mode, 0, 0);
        EXPECT_EQ(LabelText("Canvas/Push/Text"), c.one) << c.mode;
        // Active gives a pointer, so both sides are reduced to yes or no: the second button must
        // be there exactly when the case names a label for it.
        EXPECT_EQ(Active("Canvas/ButtonPlayerTwo") != nullptr, c.two != nullptr) << c.mode;
        if (c.two) {
            EXPECT_EQ(LabelText("Canvas/ButtonPlayerTwo/Text"), c.two);
        }
        EXPECT_EQ(HasText("蓝方"), c.mode == 2) << c.mode;
        EXPECT_EQ(HasText("红方"), c.mode == 2) << c.mode;
    }
    SetInt("CurrentPlayerOne", 1);
}

TEST_F(ScoringTest, TheNextRoundLoadsTwoRealSecondsLaterWithTheScoreKept) {
    // With this value the next round is expected on an S1 stage, so the scene's name alone tells a
    // loaded round from the S2-1 opened here.
    SetInt("CurrentScene", 3);
    Stage(2, 1, 1);
    WinOne();
    EXPECT_EQ(Int("PlayerOneScore"), 2);
    // 1.9 s and then 0.2 s more bracket the two-second wait: nothing may have loaded at 1.9, and
    // the next round must be there at 2.1.
    Seconds(1.9f);
    EXPECT_EQ(Scene(), "S2-1");
    Seconds(0.2f);
    EXPECT_EQ(Scene().rfind("S1-", 0), 0u);
    EXPECT_EQ(StarSprite("BlueStar2"), "ragdoll-duel/star-blue");
    EXPECT_FALSE(Active("Canvas/ContinueButton"));
}

TEST_F(ScoringTest, BeatingTheComputerPaysOneHundredAndShowsTheVictory) {
    SetInt("Coin", 40);
    SetInt("videoAppear", 1);
    // At 4:2 one more win makes five and ends the match, and the reward takes the coins from 40 to
    // 140.
    Stage(1, 4, 2);
    WinOne();
    Step();
    EXPECT_EQ(Int("Coin"), 140);
    EXPECT_TRUE(Shown("Canvas/P1Won"));
    EXPECT_FALSE(Shown("Canvas/P2Won"));
    EXPECT_TRUE(Shown("Canvas/ContinueButton"));
    EXPECT_TRUE(Shown("Canvas/CoinSystemOnParty"));
    EXPECT_TRUE(Shown("Canvas/VideoBtn"));
    EXPECT_TRUE(VictoryShown());
    EXPECT_TRUE(host().HasCall("show_Inter_Ad"));
    // No kick is left under the winner's banner.
    EXPECT_FALSE(Active("Canvas/Push"));
    EXPECT_FALSE(HasText("踢!"));
    Seconds(3);
    GameObject* count = GameObject::Find("Canvas/CoinSystemOnParty/CoinCount");
    ASSERT_NE(count, nullptr);
    ASSERT_NE(count->GetComponent<Text>(), nullptr);
    EXPECT_EQ(count->GetComponent<Text>()->text, "140");
    // Six seconds have now gone by, far beyond the two after which a next round would have loaded.
    Seconds(3);
    EXPECT_EQ(Scene(), "S2-1");  // no further round
    ASSERT_TRUE(TapObject("Canvas/ContinueButton"));
    Step();
    EXPECT_EQ(Scene(), "PombleMainMenu");
}

TEST_F(ScoringTest, TheRewardAtTheStoredCoinLimitsSaturatesAndTheCounterShowsTheBalance) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        int stored, after;
    };
    // The reward is 100. At kMax, or 40 below it, the sum would overflow and must stop at kMax; at
    // kMin and at -100 it is plain addition, giving kMin + 100 and 0.
    for (Case c : {Case{kMax, kMax}, Case{kMax - 40, kMax}, Case{kMin, kMin + 100}, Case{-100, 0}}) {
        SetInt("Coin", c.stored);
        Stage(1, 4, 0);
        WinOne();
        Seconds(6);
        EXPECT_EQ(Int("Coin"), c.after) << c.stored;
        // The counter climbs to the stored balance (a float holds these to within its 128-coin grain).
        std::string shown = LabelText("Canvas/CoinSystemOnParty/CoinCount");
        EXPECT_NEAR(std::stod(shown), static_cast<double>(c.after), 128.0) << c.stored << " shows " << shown;
        // The tolerance alone would let through 2147483648, which is what kMax becomes as a float.
        // Reading the text as a long long lets such a number be parsed and then caught by these
        // bounds.
        EXPECT_GE(std::stoll(shown), static_cast<long long>(kMin)) << shown;
        EXPECT_LE(std::stoll(shown), static_cast<long long>(kMax)) << shown;
    }
}

TEST_F(ScoringTest, TwoPlayerFifthWinPaysNothingButShowsTheVictory) {
    SetInt("Coin", 40);
    Stage(2, 2, 4);
    WinTwo();
    Step();
    EXPECT_EQ(Int("Coin"), 40);
    EXPECT_TRUE(Shown("Canvas/P2Won"));
    EXPECT_FALSE(Shown("Canvas/CoinSystemOnParty"));
    EXPECT_TRUE(VictoryShown());
    EXPECT_FALSE(Shown("Canvas/Push"));
    EXPECT_FALSE(Shown("Canvas/ButtonPlayerTwo"));

    // The coins are not set again, so the 40 must outlast a win by either side.
    Stage(2, 4, 0);
    WinOne();
    EXPECT_EQ(Int("Coin"), 40);
    EXPECT_TRUE(Shown("Canvas/P1Won"));
}

TEST_F(ScoringTest, ALostMatchShowsTheWinnerAndContinueButNoVictory) {
    SetInt("Coin", 10);
    SetInt("videoAppear", 1);
    // At 3:4 the computer's next win is its fifth. The trophy stays away here, although the same
    // side's fifth win in a two-player match shows it.
    Stage(1, 3, 4);
    WinTwo();
    Step();
    EXPECT_EQ(Int("Coin"), 10);
    EXPECT_TRUE(Shown("Canvas/P2Won"));
    EXPECT_TRUE(Shown("Canvas/ContinueButton"));
    EXPECT_TRUE(Shown("Canvas/VideoBtn"));
    EXPECT_FALSE(VictoryShown());
}

TEST_F(ScoringTest, MatchEndVideoWaitsForTheThirdMatch) {
    SetInt("videoAppear", 1);
    for (int course : {1, 2, 3}) {
        Stage(1, 4, 0, course);
        WinOne();
        EXPECT_EQ(Shown("Canvas/VideoBtn"), course > 2) << course;
    }
    // A late match is not enough by itself: at course 5 the button still stays hidden while
    // videoAppear is 0.
    SetInt("videoAppear", 0);
    Stage(1, 4, 0, 5);
    WinOne();
    EXPECT_FALSE(Shown("Canvas/VideoBtn"));
}

TEST_F(ScoringTest, AWinAtAStoredFiveEndsTheMatchWithoutASixthStar) {
    SetInt("Coin", 0);
    // The win takes the score from 5 to 6 and never lands on five, so the end of the match must
    // not hang on the score being exactly five.
    Stage(1, 5, 0);
    WinOne();
    EXPECT_EQ(Int("PlayerOneScore"), 6);
    EXPECT_TRUE(Shown("Canvas/P1Won"));
    EXPECT_TRUE(Shown("Canvas/ContinueButton"));
    Seconds(2.5f);
    EXPECT_EQ(Scene(), "S2-1");
    // A stage opened at six stars shows the five it has.
    Stage(2, 6, 7);
    EXPECT_EQ(StarSprite("BlueStar5"), scoring()->BlueStars);
    EXPECT_EQ(StarSprite("RedStar5"), scoring()->RedStars);
}

TEST_F(ScoringTest, TheMatchEndVideoAsksForOrder21) {
    SetInt("videoAppear", 1);
    Stage(1, 4, 0);
    WinOne();
    Step();
    ASSERT_TRUE(TapObject("Canvas/VideoBtn"));
    Step();
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "21"));
}

TEST_F(ScoringTest, AtAWonMatchsEndTheTrophyStandsClearOfTheBannerTheCoinsAndTheButtons) {
    SetInt("videoAppear", 1);
    Stage(1, 4, 0);
    WinOne();
    Step();
    ASSERT_TRUE(VictoryShown());
    ASSERT_TRUE(Shown("Canvas/VideoBtn"));
    Rect trophy = ScreenBox("Main Camera/Victory");
    // A box without width could pass the overlap checks below without proving anything.
    ASSERT_GT(trophy.width, 0);
    for (const char* path :
         {"Canvas/P1Won", "Canvas/CoinSystemOnParty", "Canvas/ContinueButton", "Canvas/VideoBtn", "Canvas/Push"})
        EXPECT_FALSE(Overlap(trophy, ScreenBox(path))) << path;
    // The column of the match end, top to bottom, one piece clear of the next.
    Rect banner = ScreenBox("Canvas/P1Won"), coins = ScreenBox("Canvas/CoinSystemOnParty"),
         go = ScreenBox("Canvas/ContinueButton"), video = ScreenBox("Canvas/VideoBtn");
    EXPECT_FALSE(Overlap(banner, coins));
    EXPECT_FALSE(Overlap(coins, go));
    EXPECT_FALSE(Overlap(go, video));
}

TEST_F(ScoringTest, TheMatchEndsButtonsAndCoinsStandClearOfTheFightersWhereThePlayWentOn) {
    // In a first match (the tutorial on screen while it is played) and a later one, the match end takes
    // the place of the push buttons and the tutorial below the ground, clear of both fighters.
    SetInt("videoAppear", 1);
    // Course 1 has the tutorial and no video button, course 3 the reverse, so the two passes cover
    // both layouts of the match end.
    for (int course : {1, 3}) {
        Stage(1, 4, 0, course);
        EXPECT_EQ(Shown("Canvas/GmCourse"), course <= 2);
        WinOne();
        Step();
        ASSERT_TRUE(Shown("Canvas/ContinueButton"));
        for (const char* gone : {"Canvas/Push", "Canvas/GmCourse"}) EXPECT_FALSE(Shown(gone)) << gone;
        std::vector<const char*> column = {"Canvas/CoinSystemOnParty", "Canvas/ContinueButton"};
        if (course > 2) column.push_back("Canvas/VideoBtn");
        for (const char* piece : column) {
            ASSERT_TRUE(Shown(piece)) << piece;
            for (const char* fighter : {"PlayerOne", "PlayerTwo"})
                for (const char* part : {"UpBody", "UpBody/Head", "UpLeg", "DownLeg", "DownLeg/Sole"})
                    EXPECT_FALSE(Overlap(ScreenBox(piece), ScreenBox(std::string(fighter) + "/" + part)))
                        << piece << " on " << fighter << "/" << part << ", course " << course;
        }
    }
}

// The trophy of a won match stands between the winner's banner and the fighters, over no one's head,
// through the zoom of the match end.
TEST_F(ScoringTest, TheVictoryTrophyCoversNeitherFighterNorTheBanner) {
    // Mode 1 with winner 2 is left out, since a match lost to the computer shows no trophy.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {2, 2}};  // mode, winner
    for (auto [mode, winner] : cases) {
        // At 4:4 either side's next win is the fifth, so one score serves every case.
        Stage(mode, 4, 4, 3);
        winner == 1 ? WinOne() : WinTwo();
        int shown = 0;
        // Boxes are measured anew each frame, because the zoom moves the fighters on the screen
        // while the trophy is up.
        for (int f = 0; f < 120; ++f) {
            Step();
            if (!VictoryShown()) continue;
            ++shown;
            GameObject* cam = GameObject::Find("Main Camera");
            Rect trophy = ScreenBox(cam->transform()->GetChild(0)->gameObject());
            ASSERT_GT(trophy.width, 0);
            EXPECT_FALSE(Overlap(trophy, ScreenBox(winner == 1 ? "Canvas/P1Won" : "Canvas/P2Won"))) << f;
            for (const char* fighter : {"PlayerOne", "PlayerTwo"})
                for (const char* part : {"UpBody", "UpBody/Head", "UpLeg", "DownLeg"})
                    EXPECT_FALSE(Overlap(trophy, ScreenBox(std::string(fighter) + "/" + part)))
                        << fighter << "/" << part << ", mode " << mode << ", winner " << winner << ", frame " << f;
        }
        if (mode == 1) {
            // Frames without the trophy are skipped above, so this makes sure that at least one
            // was really judged.
            EXPECT_GT(shown, 0);
        }
    }
}

TEST_F(ScoringTest, TheTutorialStripLeavesEveryStagesSceneryInView) {
    for (const char* scene : {"S1-1", "S1-2", "S2-1", "S2-2", "S3-1", "S3-2", "S3-3"}) {
        // A course of 0 brings up the tutorial strip, and mode 2 the second player's button, so
        // both are there to be compared.
        SetInt("GameCourse", 0);
        SetInt("mode", 2);
        Open(scene);
        ASSERT_TRUE(Shown("Canvas/GmCourse")) << scene;
        Rect strip = ScreenBox("Canvas/GmCourse");
        // It lies on the ground band: below the ground's top edge, so nothing above it (the sky's sun and
        // ledges, a mound or a step on the floor, the fighters) is under it.
        float groundTop = ScreenBox("Ground").yMax();
        // Confirms the direction of the y axis before the next check relies on it: a head standing
        // above the ground must have the larger y.
        ASSERT_GT(ScreenBox("PlayerOne/UpBody/Head").yMin(), groundTop);  // screen y grows upward
        EXPECT_LE(strip.yMax(), groundTop) << scene;
        for (const char* path : {"Sun", "LedgeLeft", "LedgeRight", "PlayerOne/UpBody/Head", "PlayerTwo/UpBody/Head",
                                 "Canvas/Push", "Canvas/ButtonPlayerTwo"})
            if (GameObject::Find(path)) {
                EXPECT_FALSE(Overlap(strip, ScreenBox(path))) << scene << " " << path;
            }
    }
}

}  // namespace ragdoll_duel::test

namespace ragdoll_duel::test {

TEST_F(ScoringTest, TheScoreLineReadsThroughAHitsSparksAtTheMatchEnd) {
    // The last round's fall sparks where it hit; on a zoomed view that can be right behind "VS".
    for (int stage : {1, 2, 3}) {
        // Set by hand rather than through Stage, which opens only S2-1, while this test goes
        // through three stages.
        SetInt("mode", 1);
        SetInt("PlayerOneScore", 4);
        SetInt("PlayerTwoScore", 0);
        Open("S" + std::to_string(stage) + "-1");
        WinOne();
        Step();
        Rect vs = ScreenBox("Canvas/VersusPlate/Versus");
        // Worked out after the win and a frame, so the point lies behind the label in the view of
        // that moment. The sparks themselves go on the plane z = 0.
        Vector3 behind = Camera::main()->ScreenToWorldPoint(Vector3(vs.center(), 10));
        for (int i = 0; i < 4; ++i)
            Instantiate(Templates::Get("ragdoll-duel/hit"), Vector3(behind.x, behind.y, 0), Quat::identity);
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            std::vector<std::string> findings;
            std::string error;
            // A false return means the reading check itself could not be done and stops the test.
            // Findings are a separate matter, and only those that mention "VS" count as failures
            // here.
            ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
            for (const std::string& f : findings)
                if (f.find("VS") != std::string::npos)
                    ADD_FAILURE() << "stage " << stage << ", frame " << frame << ": " << f;
        }
    }
}

}  // namespace ragdoll_duel::test
