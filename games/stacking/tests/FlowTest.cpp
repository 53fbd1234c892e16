#include <limits>

#include "games/stacking/tests/StackingFixture.h"
#include "platform/headless/ScriptUi.h"
#include "platform/store/Store.h"
#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"

namespace stacking::test {

using namespace platform;

// "HIGHSCORE" is shared with the ball shooter: each game writes it only when its running score passes
// the stored value, and the game-over screen shows the best as it stood before this game.
TEST_F(StackingTest, BestScoreIsStoredWhenPassedAndShownAsItStoodBefore) {
    struct Case {
        int stored;
        int drops;
        int expectStored;
    };
    for (const Case& c : {Case{0, 3, 3}, Case{2, 3, 3}, Case{10, 3, 10}}) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        Store::SetInt("HIGHSCORE", c.stored);
        Store::SetInt("Coin", 7);
        StartPlaying();
        for (int i = 0; i < c.drops; ++i) {
            DropAt(0.01f);
            // Passing the stored best stores it at once, while the game runs.
            EXPECT_EQ(Store::GetInt("HIGHSCORE"), std::max(c.stored, i + 1));
        }
        DropAt(1.5f);
        Seconds(1.5f);
        EXPECT_EQ(Store::GetInt("HIGHSCORE"), c.expectStored);
        EXPECT_EQ(LabelText("GUI/GameOverGui/RankScore"), std::to_string(c.drops));
        EXPECT_EQ(LabelText("GUI/GameOverGui/TotalRankScore"), "历史最高得分: " + std::to_string(c.stored));
        EXPECT_EQ(LabelText("GUI/GameOverGui/AwardText"), "获得" + std::to_string(c.drops) + "金币");
        EXPECT_EQ(Store::GetInt("Coin"), 7 + c.drops);
        EXPECT_TRUE(HasText("历史最高得分"));
    }
}

TEST_F(StackingTest, SharedCountersAreLoadedAndNeverRaised) {
    Store::SetInt("SPECIALPOINTS", 41);
    Store::SetInt("NUMBEROFGAMES", 5);
    StartPlaying();
    EXPECT_EQ(scores()->specialPoints, 41);
    EXPECT_EQ(scores()->numberOfGames, 5);
    DropAt(0);
    DropAt(2);
    Seconds(1);
    EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), 41);
    EXPECT_EQ(Store::GetInt("NUMBEROFGAMES"), 5);
}

TEST_F(StackingTest, TheShareOfPlayersBeatenFollowsTheScoreBands) {
    struct Case {
        int score;
        const char* text;
    };
    // 525 lands on 90.25 exactly and rounds to even; 535 is 90.3499.. in single precision.
    const Case cases[] = {
        {0, "超越了全国0% 的玩家"},      {1, "超越了全国0.7% 的玩家"},   {100, "超越了全国72% 的玩家"},
        {150, "超越了全国76% 的玩家"},   {500, "超越了全国90% 的玩家"},  {525, "超越了全国90.2% 的玩家"},
        {535, "超越了全国90.3% 的玩家"}, {1000, "超越了全国95% 的玩家"}, {1001, "超越了全国99.2% 的玩家"}};
    StartPlaying();
    GameOverGUI* over = nullptr;
    for (const Case& c : cases) {
        scores()->score = c.score;
        manager()->gameOver();
        Step(2);
        if (!over) over = Find<GameOverGUI>("GUI/GameOverGui");
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(LabelText("GUI/GameOverGui/RankText"), c.text) << c.score;
        manager()->guiManager->gameOverGUI->deactivateCanvas();
        Step(30);
    }
}

TEST_F(StackingTest, CoinsArePaidOncePerGameAndBackStartsAFreshPile) {
    Store::SetInt("Coin", 0);
    StartPlaying();
    DropAt(0);
    DropAt(0.2f);
    Block* base = pile()->startLastBlockAI;
    DropAt(3);
    Seconds(1.5f);
    ASSERT_TRUE(screenActive("GameOverGui"));
    EXPECT_EQ(host().CountCalls("show_Inter_Ad"), 1);  // one interstitial per game over
    EXPECT_EQ(Store::GetInt("Coin"), 2);
    // The same screen closed and opened again pays nothing more.
    manager()->guiManager->gameOverGUI->deactivateCanvas();
    Seconds(1);
    ASSERT_FALSE(screenActive("GameOverGui"));
    manager()->guiManager->gameOverGUI->activateCanvas();
    Seconds(1);
    EXPECT_EQ(Store::GetInt("Coin"), 2);

    ASSERT_TRUE(TapObject("GUI/GameOverGui/BackBtn"));
    Seconds(1);
    EXPECT_TRUE(screenActive("MainMenuGui"));
    EXPECT_FALSE(screenActive("GameOverGui"));
    EXPECT_FALSE(player()->GameEnabled);
    EXPECT_FALSE(player()->dead);
    EXPECT_EQ(placed()->placedBlocks, 0);
    EXPECT_TRUE(FallingBlocks().empty());
    // Only the two scene blocks and one fresh sliding block remain, on the base.
    EXPECT_EQ(GameObject::FindObjectsOfType<Block>().size(), 3u);
    EXPECT_EQ(pile()->lastBlockAI.get(), base);
    EXPECT_TRUE(pile()->currentBlockAI->enableMovement);
    EXPECT_FLOAT_EQ(pile()->currentBlockAI->transform()->position().y,
                    base->transform()->position().y + pile()->yOffset);

    // The next game pays its own coins.
    ASSERT_TRUE(TapObject("GUI/MainMenuGui/TapToStart"));
    Step(30);
    DropAt(0);
    DropAt(-2);
    Seconds(1.5f);
    EXPECT_EQ(Store::GetInt("Coin"), 3);
    EXPECT_EQ(LabelText("GUI/GameOverGui/RankScore"), "1");
}

TEST_F(StackingTest, RetryReloadsTheSceneAndTheBackKeyLeavesFromTheStartScreen) {
    StartPlaying();
    DropAt(5);
    Seconds(1.5f);
    Back();  // the game-over screen ignores the back key
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game5");
    ASSERT_TRUE(TapObject("GUI/GameOverGui/RetryBtn"));
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Game5");
    EXPECT_TRUE(screenActive("MainMenuGui"));
    EXPECT_EQ(scores()->score, 0);
    Back();
    Step(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
}

// Whichever of the video and rating buttons the host's switches show stand in one column under "返回",
// as wide as it and without a gap, and the screen reads once they have slid in.
TEST_F(StackingTest, VideoAndRatingButtonsFollowTheHostSwitches) {
    struct Case {
        int video, comment;
    };
    for (const Case& c : {Case{0, 0}, Case{0, 1}, Case{1, 0}, Case{1, 1}}) {
        SCOPED_TRACE(testing::Message() << "video " << c.video << ", rating " << c.comment);
        shell::GlobalValue::SetVideoAppear(c.video);
        shell::GlobalValue::SetCommentAppear(c.comment);
        StartPlaying();
        DropAt(5);
        Seconds(2);
        EXPECT_EQ(screenActive("GameOverGui/VideoBtn"), c.video == 1);
        EXPECT_EQ(screenActive("GameOverGui/CommentBtn"), c.comment == 1);
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
        Rect above = ScreenBox("GUI/GameOverGui/BackBtn");
        for (const char* name : {"VideoBtn", "CommentBtn"}) {
            GameObject* button = Active(std::string("GUI/GameOverGui/") + name);
            if (!button) continue;
            Rect box = ScreenBox(button);
            EXPECT_NEAR(box.center().x, above.center().x, 0.5f) << name;
            EXPECT_NEAR(box.width, above.width, 0.5f) << name;
            EXPECT_GT(box.yMin(), 0) << name;
            const float gap = above.yMin() - box.yMax();
            EXPECT_GT(gap, 5) << name;
            EXPECT_LT(gap, 40) << name;
            above = box;
        }
    }
    host().Clear();
    ASSERT_TRUE(TapObject("GUI/GameOverGui/VideoBtn"));
    EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "1"));
    ASSERT_TRUE(TapObject("GUI/GameOverGui/CommentBtn"));
    EXPECT_TRUE(host().HasCall("show_Cm_Dialog", "1"));
}

// The game finds the shared player by name. Coming from a hub, the scene's own copy destroys itself in
// its first frame; the lookup must give the kept copy, which takes over the game's sources it lacks.
TEST_F(StackingTest, TheSharedAudioIsTheKeptCopyAndPlaysTheGameSounds) {
    ASSERT_TRUE(Load("MainMenu"));
    Step(2);
    Ref<shell::AudioController> kept = shell::AudioController::instance;
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->game5Bgm);
    SceneManager::LoadScene("Game5");
    Step(2);
    ASSERT_EQ(SceneManager::GetActiveScene().name, "Game5");
    EXPECT_EQ(GameObject::FindObjectsOfType<shell::AudioController>().size(), 1u);
    EXPECT_EQ(PlacedBlockScore::FindAudioController(), kept.get());
    EXPECT_EQ(placed()->audioController.get(), kept.get());
    ASSERT_TRUE(kept->game5Bgm && kept->dropSound && kept->wrongDropSound);
    EXPECT_TRUE(kept->game5Bgm->isPlaying());
    Step(2);
    ASSERT_TRUE(TapObject("GUI/MainMenuGui/TapToStart"));
    Step(30);
    AudioLog::Clear();
    DropAt(0);
    DropAt(0.3f);
    std::vector<std::string> clips;
    for (const AudioLogEntry& e : AudioLog::Entries()) clips.push_back(e.clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"stacking/drop", "stacking/wrongdrop"}));
    // Leaving the game stops its music.
    SceneManager::LoadScene("MainMenu");
    Step(2);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(kept->game5Bgm->isPlaying());
}

namespace {
// Starts after the shared players (they start first) and looks the player up in that same frame.
struct LookupProbe : Behaviour {
    static inline Ref<shell::AudioController> later, found;
    static inline bool secondPending = false;
    void Start() override {
        found = PlacedBlockScore::FindAudioController();
        secondPending = later && later->gameObject()->isPendingDestroy();
    }
};
}  // namespace

TEST_F(StackingTest, TheLookupSkipsACopyPendingDestruction) {
    SceneManager::Register("StackingAudioKept",
                           [] { GameObject::Create("AudioController")->AddComponent<shell::AudioController>(); });
    SceneManager::Register("StackingAudioLater", [] {
        LookupProbe::later = GameObject::Create("AudioController")->AddComponent<shell::AudioController>();
        GameObject::Create("Probe")->AddComponent<LookupProbe>();
    });
    ASSERT_TRUE(Load("StackingAudioKept"));
    Step();
    Ref<shell::AudioController> kept = shell::AudioController::instance;
    ASSERT_TRUE(kept);
    SceneManager::LoadScene("StackingAudioLater");
    Step(2);
    // In the frame the later copy marked itself for destruction, the lookup gave the kept one.
    EXPECT_TRUE(LookupProbe::secondPending);
    EXPECT_EQ(LookupProbe::found.get(), kept.get());
    EXPECT_EQ(GameObject::FindObjectsOfType<shell::AudioController>(true).size(), 1u);
    // The kept object is created before the later one, so the order of objects alone would not hide it:
    // with the kept one pending destruction as well, there is nothing to find.
    Destroy(kept->gameObject());
    EXPECT_EQ(PlacedBlockScore::FindAudioController(), nullptr);
}

TEST_F(StackingTest, BlockColoursStepAlongThePaletteAndAPaletteOfOneColourDoesNotHang) {
    StartPlaying();
    ColorsHandler* colors = Find<ColorsHandler>("ColorsHandler");
    for (int round = 0; round < 3; ++round) {
        const Color to = colors->targetColor;
        for (int i = 1; i <= 8; ++i) {
            DropAt(0);
            Color shown = pile()->currentBlockMesh->materialColor();
            EXPECT_EQ(shown, colors->currentColor);
            if (i < 8) {
                EXPECT_EQ(colors->targetColor, to);
            }
        }
        // Every eighth placement lands exactly on the target and draws a different one.
        EXPECT_EQ(colors->currentColor, to);
        EXPECT_FALSE(colors->targetColor == colors->currentColor);
    }
    for (const std::vector<Color>& palette :
         {std::vector<Color>{Color::red()}, std::vector<Color>{Color::red(), Color::red()}, std::vector<Color>{}}) {
        colors->colorList = palette;
        colors->currentColor = colors->targetColor = Color::red();
        colors->lerper = 0;
        for (int i = 0; i < 9; ++i) colors->ShiftOnCubePlacement();
        EXPECT_EQ(colors->currentColor, Color::red());
    }
}

// The start screen's way back is a button as well as the back key, and it offers no empty shop: a tap
// on it leaves for the hub without starting a game, with either host switch setting.
TEST_F(StackingTest, TheStartScreenHasABackButtonAndNoShop) {
    for (int on : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "switches " << on);
        shell::GlobalValue::SetVideoAppear(on);
        shell::GlobalValue::SetCommentAppear(on);
        ASSERT_TRUE(Load("Game5"));
        Seconds(1.5f);
        EXPECT_TRUE(HasText("返回"));
        EXPECT_FALSE(HasText("商店"));
        std::vector<std::string> findings;
        std::string error;
        ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
        EXPECT_TRUE(findings.empty()) << findings.front();
        ASSERT_TRUE(TapObject("GUI/MainMenuGui/Back"));
        // The tap reaches the back button, not the start button under it.
        EXPECT_TRUE(player() == nullptr || !player()->GameEnabled);
        Step(2);
        EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    }
}

// A screen opened again while it is still closing shows its texts whole, not frozen part-way through
// their fade; a closing screen's buttons keep their look.
TEST_F(StackingTest, AScreenReopenedWhileClosingShowsItsTextsWhole) {
    StartPlaying();
    DropAt(3);
    Seconds(1.5f);
    ASSERT_TRUE(screenActive("GameOverGui"));
    TGUICanvas* over = manager()->guiManager->gameOverGUI;
    over->deactivateCanvas();
    Step(4);  // the texts are half faded
    ASSERT_TRUE(screenActive("GameOverGui"));
    over->activateCanvas();
    Seconds(1);
    for (const char* name : {"Caption", "RankScore", "TotalRankScore", "AwardText", "RankText"}) {
        SCOPED_TRACE(name);
        auto* text = Find<Text>(std::string("GUI/GameOverGui/") + name);
        ASSERT_NE(text, nullptr);
        EXPECT_FLOAT_EQ(text->GetAlpha(), 1.0f);
    }
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
    EXPECT_TRUE(findings.empty()) << findings.front();
}

// A screen closed during its entrance leaves nothing standing part-grown for the moment it still
// shows: an element caught growing goes back to before its entrance.
TEST_F(StackingTest, AScreenClosedDuringItsEntranceLeavesNothingPartGrown) {
    shell::GlobalValue::SetVideoAppear(1);
    shell::GlobalValue::SetCommentAppear(1);
    StartPlaying();
    DropAt(3);
    auto* video = GameObject::Find("GUI/GameOverGui/VideoBtn");
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(StepUntil([&] { return video->transform()->localScale().x > 0.2f; }, 180));
    ASSERT_LT(video->transform()->localScale().x, 0.9f);
    manager()->guiManager->gameOverGUI->deactivateCanvas();
    Step(2);
    ASSERT_TRUE(screenActive("GameOverGui"));  // still closing
    for (const char* name : {"VideoBtn", "CommentBtn", "BackBtn", "RetryBtn"}) {
        SCOPED_TRACE(name);
        const float scale = GameObject::Find(std::string("GUI/GameOverGui/") + name)->transform()->localScale().x;
        EXPECT_TRUE(scale == 0 || scale == 1) << scale;
    }
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
    for (const std::string& f : findings)
        if (f.find("too small") != std::string::npos) ADD_FAILURE() << f;
}

// Counters stored at the int limits stay there: the game-over award, the special points and the game
// count neither wrap round nor move the other way.
TEST_F(StackingTest, StoredCountersStopAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    for (int stored : {kMax, kMin}) {
        SCOPED_TRACE(stored);
        Store::SetInt("Coin", stored);
        Store::SetInt("SPECIALPOINTS", stored);
        Store::SetInt("NUMBEROFGAMES", stored);
        StartPlaying();
        DropAt(0.01f);
        DropAt(1.5f);
        Seconds(1.5f);
        EXPECT_EQ(Store::GetInt("Coin"), stored == kMax ? kMax : kMin + 1);
        ScoreHandler1* s = scores();
        if (stored == kMax) {
            s->increaseSpecialPoints();
            s->incrementNumberOfGames();
        } else {
            s->removeSpecialPoints(5);
        }
        EXPECT_EQ(Store::GetInt("NUMBEROFGAMES"), stored);
        EXPECT_EQ(s->specialPoints, stored);
        if (stored == kMax) {
            EXPECT_EQ(Store::GetInt("SPECIALPOINTS"), kMax);
        }
    }
}

}  // namespace stacking::test
