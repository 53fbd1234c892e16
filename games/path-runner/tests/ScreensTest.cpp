/*
 * Checks what the player sees on the start screen and after a game over, by screen boxes and label
 * texts and not by game state alone. The host's switches and the stored best are set before the
 * scene is loaded, because its start takes them in. Both tests repeat their scene under different
 * switches and finish a pass with the shared readability check.
 */
#include <string>
#include <vector>

#include "games/path-runner/tests/PathRunnerFixture.h"
#include "platform/headless/ScriptUi.h"
#include "platform/ui/LayoutCheck.h"
#include "shell/GlobalValue.h"

namespace path_runner::test {

using namespace platform;

namespace {
// A failed ASSERT here leaves only this helper, and the calling test goes on. The call to front()
// is safe on an empty list because the message is built only when the check fails.
void ExpectReadable() {
    std::vector<std::string> findings;
    std::string error;
    ASSERT_TRUE(headless::ui::Readable(findings, error)) << error;
    EXPECT_TRUE(findings.empty()) << findings.front();
}
}  // namespace

// With either host switch, nothing of the start screen lies over the resting ball or the first tiles.
TEST_F(PathRunnerTest, TheStartScreenLeavesTheBallAndTheFirstTilesInView) {
    for (int video : {0, 1})
        for (int comment : {0, 1}) {
            SCOPED_TRACE("video " + std::to_string(video) + ", rating " + std::to_string(comment));
            shell::GlobalValue::SetVideoAppear(video);
            shell::GlobalValue::SetCommentAppear(comment);
            LoadGameplay();
            Step(30);
            std::vector<GameObject*> seen = {Ball()->gameObject()};
            std::vector<PathController*> tiles = Tiles();
            // Guards the indexing of the first four tiles just below.
            ASSERT_GE(tiles.size(), 4u);
            for (size_t i = 0; i < 4; ++i) seen.push_back(tiles[i]->gameObject());
            for (Graphic* g : GameObject::Find("Canvas/GameOverUI")->GetComponentsInChildren<Graphic>()) {
                // A graphic may be on while a parent is off, so the whole hierarchy is asked;
                // hidden graphics cannot cover anything.
                if (!g->gameObject()->activeInHierarchy() || !g->enabled()) continue;
                // The ball and tiles are measured in the same screen space, so interface and world
                // boxes can be compared directly.
                const Rect ui = ScreenBox(g->gameObject());
                for (GameObject* w : seen)
                    EXPECT_FALSE(Overlap(ui, ScreenBox(w)))
                        << LayoutCheck::PathOf(g->gameObject()) << " over " << w->name();
            }
            EXPECT_EQ(Active("Canvas/GameOverUI/VideoBtn") != nullptr, video == 1);
            EXPECT_EQ(Active("Canvas/GameOverUI/CommentBtn") != nullptr, comment == 1);
            ExpectReadable();
        }
}

// The game-over panel hides the in-game score, so it shows the run's score and the best itself.
TEST_F(PathRunnerTest, TheGameOverPanelShowsTheRunsScoreAndTheBest) {
    struct Case {
        int storedBest, points;
        const char *score, *best;
    };
    // In the first case 7 points leave the best at 42. In the second, 9 points pass the stored 5,
    // so both labels read 9.
    for (const Case& c : {Case{42, 7, "7", "42"}, Case{5, 9, "9", "9"}}) {
        SCOPED_TRACE(c.storedBest);
        for (int video : {0, 1}) {
            shell::GlobalValue::SetVideoAppear(video);
            // Written again on each pass, since the run before may have raised it: in the second
            // case it would already be 9.
            Store::SetInt("BESTSCORE1", c.storedBest);
            // The previous pass ended in a game over, which sets this flag. Left on, the scene
            // would start playing at once, and StartPlaying would find no PlayBtn to tap.
            GameManager1::isRestart = false;
            StartPlaying();
            EXPECT_EQ(Active("Canvas/GameOverUI/RunResult"), nullptr);
            // The points, then the ball drifts off the path so its first landing is a fall.
            Scores()->AddScore(c.points);
            Transform* ball = Ball()->transform();
            // Fifty units sideways is far beyond the path's half-width, so no tile lies under the
            // ball.
            ball->setPosition(ball->position() + Vector3(50, 0, 0));
            ASSERT_TRUE(StepUntil([] { return GameObject::Find("Canvas/GameOverUI/RunResult") != nullptr; }, 120));
            Step(2);
            ASSERT_NE(Active("Canvas/GameOverUI/RunResult"), nullptr);
            EXPECT_EQ(Active("Canvas/gameplayUI"), nullptr);
            EXPECT_EQ(LabelText("Canvas/GameOverUI/RunResult/runScoreTxt"), c.score);
            EXPECT_EQ(LabelText("Canvas/GameOverUI/RunResult/runBestScoreTxt"), c.best);
            EXPECT_TRUE(HasText("得分"));
            EXPECT_TRUE(HasText("最高分"));
            EXPECT_TRUE(HasText(c.best));
            ExpectReadable();
        }
    }
}

}  // namespace path_runner::test
