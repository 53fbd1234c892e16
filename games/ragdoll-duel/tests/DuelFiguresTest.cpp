// Figures of play over many seeded runs: mirror images, kicks that land on their feet, idle and skilled
// players, and what the round end shows. Each case prints what it measured and asserts the figure the
// game is to reach (test_ragdoll_duel --gtest_filter='FiguresTest.*': about 40 s).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "games/ragdoll-duel/CameraFollow3.h"
#include "games/ragdoll-duel/KVPlayerController.h"
#include "games/ragdoll-duel/PlayerTwoController.h"
#include "games/ragdoll-duel/tests/DuelFixture.h"
#include "platform/input/Input.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Renderer.h"

namespace ragdoll_duel::test {

using namespace platform;

namespace {

const char* const kStages[] = {"S1-1", "S1-2", "S2-1", "S2-2", "S3-1", "S3-2", "S3-3"};
// A step or a mound lies where a lone kick lands.
bool Uneven(const std::string& stage) { return stage == "S1-2" || stage.rfind("S2-", 0) == 0; }

const char* Side(bool one) { return one ? "blue" : "red"; }
// The parts with a body, and the head.
const char* const kParts[] = {"UpBody", "UpLeg", "DownLeg", "UpBody/Head"};

class FiguresTest : public DuelTest {
protected:
    // A two-player stage after its first frame (the starts). `sameClock`: the stage loads at the same
    // phase of the fixed steps and on a clock started afresh, so that two runs compared frame by frame
    // take the same steps at the same frames and their kicks end at the same frame (the real-time clock
    // adds up float frames: how many frames a 0.3 s wait lasts depends on where the clock stands).
    void TwoPlayerStage(const std::string& stage, bool sameClock = false) {
        SetInt("mode", 2);
        // An earlier run's round end leaves slow motion for the next stage to ease out of: start each at
        // normal time. The phase is found on a menu, where no slow motion eases the time scale.
        if (sameClock) {
            ASSERT_TRUE(Load("PombleMainMenu"));
        }
        headless::ProcessValues{}.Restore();
        if (sameClock) {
            SameStepPhase();
            Time::ResetForTests();
        }
        ASSERT_TRUE(Load(stage));
        Step();
    }

    // Frames of 1/60 s run fixed steps of 0.02 s five frames in six; the frame that runs none fixes the
    // phase.
    void SameStepPhase() {
        for (int i = 0; i < 6; ++i) {
            float before = Time::fixedTime();
            Step();
            if (Time::fixedTime() == before) return;
        }
    }

    // A match on the stage choice under `seed`, started from the mode's menu after `menuFrames` there;
    // its first frame has run.
    void StartMatch(const std::string& menu, int choice, uint64_t seed, int menuFrames = 0) {
        Random::InitState(seed);
        SetInt("CurrentScene", choice);
        Open(menu);
        Step(menuFrames);
        global()->StartGameButton();
        Step();
    }
    // One one-player match on the stage choice under `seed`; `policy` runs every frame of the match and may
    // push player one. Returns true when player one won; `seconds` is the match's length in real time.
    template <class Policy>
    bool Match(int choice, uint64_t seed, Policy policy, float& seconds, int menuFrames = 0) {
        StartMatch("1PlayerModeMenu", choice, seed, menuFrames);
        int frames = 0;
        auto over = [] { return Int("PlayerOneScore") >= 5 || Int("PlayerTwoScore") >= 5; };
        while (!over() && frames < kMatchCapFrames) {
            policy(frames);
            Step();
            ++frames;
        }
        seconds = static_cast<float>(frames) / 60.0f;
        return Int("PlayerOneScore") >= 5;
    }
    struct ZoomedFall {
        bool ended = false;
        float out[2] = {0, 0};      // pixels of blue's and red's drawn parts outside the screen or under the tutorial
        float left = 0, right = 0;  // the fighters' leftmost and rightmost drawn x
        float frame = 0;            // the zoomed frame's width in metres
    };
    // A two-player round on `stage` in which one side tips over toward its own wall, seen 1.8 s after the
    // round end, when the zoom has settled. `walls` > 0 moves the walls first: their inner faces at +-walls
    // and the fighters' starts at +-(walls - 0.6).
    ZoomedFall RoundEndZoom(const std::string& stage, bool one, float walls) {
        ZoomedFall fall;
        SetInt("GameCourse", 0);
        // A round from 0:0, so that its end zooms in for the next round instead of ending the match.
        SetInt("PlayerOneScore", 0);
        SetInt("PlayerTwoScore", 0);
        TwoPlayerStage(stage);
        if (walls > 0) {
            for (int side : {-1, 1}) {
                Transform* wall = GameObject::Find(side < 0 ? "WallLeft" : "WallRight")->transform();
                float half = wall->localScale().x / 2;
                wall->setPosition(Vector3(side * (walls + half), wall->position().y, 0));
                Transform* fighter = GameObject::Find(side > 0 ? "PlayerOne" : "PlayerTwo")->transform();
                fighter->setPosition(Vector3(side * (walls - 0.6f), fighter->position().y, 0));
            }
        }
        // The whole fighter at once, hard enough that its round sole does not roll it back up.
        for (const char* part : {"UpBody", "UpLeg", "DownLeg"}) {
            auto* body =
                GameObject::Find(std::string(one ? "PlayerOne/" : "PlayerTwo/") + part)->GetComponent<Rigidbody2D>();
            body->setAngularVelocity(one ? -300.0f : 300.0f);
            body->setVelocity({one ? 3.0f : -3.0f, 0});
        }
        fall.ended = StepUntil([] { return !Global::GameStart; }, 600);
        Seconds(1.8f);
        float stripTop = ScreenBox("Canvas/GmCourse").yMax();
        Camera* cam = Camera::main();
        float perMetre = cam->pixelHeight() / (2 * cam->orthographicSize);
        fall.frame = cam->pixelWidth() / perMetre;
        float lo = 1e9f, hi = -1e9f;
        const char* const drawn[] = {"UpBody", "UpBody/Head", "UpLeg", "DownLeg"};
        for (int i = 0; i < 2; ++i)
            for (const char* part : drawn) {
                Rect r = ScreenBox(std::string(i == 0 ? "PlayerOne/" : "PlayerTwo/") + part);
                fall.out[i] = std::max({fall.out[i], -r.xMin(), r.xMax() - cam->pixelWidth(), stripTop - r.yMin(),
                                        r.yMax() - cam->pixelHeight()});
                lo = std::min(lo, r.xMin());
                hi = std::max(hi, r.xMax());
            }
        float camX = cam->transform()->position().x;
        fall.left = camX + (lo - cam->pixelWidth() / 2) / perMetre;
        fall.right = camX + (hi - cam->pixelWidth() / 2) / perMetre;
        return fall;
    }

    static constexpr int kMatchCapFrames = 150 * 60;
    static constexpr int kSeeds = 20;
};

}  // namespace

TEST_F(FiguresTest, MirroredKicksMoveAsMirrorImages) {
    // Each side alone on the stage, given the same kicks at the same frames: player two's parts follow the
    // mirror images of player one's.
    const std::vector<std::vector<int>> schedules = {{0}, {1}, {5}, {9}, {30}, {0, 60}, {4, 64}, {12, 72, 132}};
    for (const char* stage : kStages) {
        float worst = 0;
        int worstSchedule = 0;
        for (size_t s = 0; s < schedules.size(); ++s) {
            const std::vector<int>& kicks = schedules[s];
            int end = kicks.back() + 180;
            std::vector<Vector2> path[2];
            for (bool one : {true, false}) {
                TwoPlayerStage(stage, true);
                Destroy(Fighter(!one)->gameObject());
                for (int frame = 0; frame <= end; ++frame) {
                    for (int k : kicks)
                        if (k == frame) Fighter(one)->Push();
                    Step();
                    for (const char* part : kParts) {
                        Vector3 at = GameObject::Find(std::string(one ? "PlayerOne/" : "PlayerTwo/") + part)
                                         ->transform()
                                         ->position();
                        path[one ? 0 : 1].push_back(one ? Vector2(at.x, at.y) : Vector2(-at.x, at.y));
                    }
                }
            }
            for (size_t i = 0; i < path[0].size(); ++i) {
                float d = glm::length(path[0][i] - path[1][i]);
                if (d > worst) {
                    worst = d;
                    worstSchedule = static_cast<int>(s);
                }
            }
        }
        std::printf("mirror %s: worst part %.6f m from its mirror (schedule %d)\n", stage, worst, worstSchedule);
        // Rounding only: a mirrored hinge solved in its own order parted them by centimetres.
        EXPECT_LT(worst, 0.001f) << stage;
    }
}

// One case per stage, so that the stages run side by side.
class KickFiguresTest : public FiguresTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KickFiguresTest, AKickFromStandingLandsOnItsFeet) {
    const std::string stage = GetParam();
    for (bool one : {true, false})
        for (int kicks = 1; kicks <= 3; ++kicks) {
            int upright = 0, runs = 0;
            std::string fallen;
            for (int start = 0; start <= 72; ++start) {
                TwoPlayerStage(stage);
                Destroy(Fighter(!one)->gameObject());
                Step(start);
                for (int k = 0; k < kicks; ++k) {
                    if (k > 0) Step(60);
                    Fighter(one)->Push();
                }
                Seconds(3);
                ++runs;
                if (Global::GameStart) ++upright;
                else if (fallen.size() < 40) fallen.append(" ").append(std::to_string(start));
            }
            std::printf("kick %s %s x%d: upright %d/%d%s%s\n", stage.c_str(), Side(one), kicks, upright, runs,
                        fallen.empty() ? "" : ", fell from frames", fallen.c_str());
            if (Uneven(stage)) EXPECT_GE(upright * 100, runs * 95) << stage << " " << Side(one) << " x" << kicks;
            else EXPECT_EQ(upright, runs) << stage << " " << Side(one) << " x" << kicks;
        }
}

INSTANTIATE_TEST_SUITE_P(EveryStage, KickFiguresTest, ::testing::ValuesIn(kStages),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST_F(FiguresTest, AnIdlePlayerLosesEveryMatchWithinAMinute) {
    for (int choice = 1; choice <= 3; ++choice) {
        int won = 0;
        float longest = 0, total = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            float seconds = 0;
            if (Match(
                    choice, static_cast<uint64_t>(seed), [](int) {}, seconds))
                ++won;
            longest = std::max(longest, seconds);
            total += seconds;
        }
        std::printf("idle, stage choice %d: player won %d/%d, matches %.1f s on average, longest %.1f s\n", choice, won,
                    kSeeds, total / kSeeds, longest);
        EXPECT_EQ(won, 0) << choice;
        EXPECT_LE(longest, 60.0f) << choice;
    }
}

TEST_F(FiguresTest, EveryIdleOnePlayerMatchEnds) {
    // The frames spent on the menu before the start shift where the stages' steps fall against the
    // computer's delays: a push made before its landing foot was reported down only swung the legs, and
    // the computer then stood still for good.
    int ended = 0, matches = 0;
    float longest = 0;
    for (int choice = 1; choice <= 3; ++choice)
        for (int seed = 11; seed <= 40; ++seed)
            for (int menuFrames = 0; menuFrames < 6; ++menuFrames) {
                float seconds = 0;
                Match(
                    choice, static_cast<uint64_t>(seed), [](int) {}, seconds, menuFrames);
                bool over = Int("PlayerOneScore") >= 5 || Int("PlayerTwoScore") >= 5;
                ++matches;
                if (over) ++ended;
                else
                    ADD_FAILURE() << "stage choice " << choice << ", seed " << seed << ", " << menuFrames
                                  << " menu frames: " << Int("PlayerOneScore") << ":" << Int("PlayerTwoScore")
                                  << " after " << seconds << " s";
                longest = std::max(longest, seconds);
            }
    std::printf("idle: %d/%d matches ended, longest %.1f s\n", ended, matches, longest);
}

TEST_F(FiguresTest, MirroredPlayOverConsecutiveRoundsFavoursNeitherSide) {
    // Two players tapping their buttons on the same frames in a steady rhythm, round after round as the
    // match deals the stages (each round its own stage load, slow motion eased into the next): most rounds
    // are drawn and played again, neither side takes more than two thirds of the decided ones, and every
    // stage comes up.
    std::set<std::string> seen;
    int rounds = 0, blue = 0, red = 0;
    for (int choice = 1; choice <= 3; ++choice)
        for (float rhythm : {0.3f, 0.5f, 1.0f})
            for (int seed = 1; seed <= 8; ++seed) {
                StartMatch("2PlayerModeMenu", choice, static_cast<uint64_t>(seed));
                const int period = static_cast<int>(rhythm * 60 + 0.5f);
                std::string stage = Scene();
                seen.insert(stage);
                for (int frame = 0; frame < 60 * 60; ++frame) {
                    GameObject* one = Active("Canvas/Push");
                    GameObject* two = Active("Canvas/ButtonPlayerTwo");
                    if (frame % period == 0 && one && two) {
                        ASSERT_NO_FATAL_FAILURE(PushBoth(one, two));
                    }
                    Step();
                    if (Scene() != stage) {
                        stage = Scene();
                        seen.insert(stage);
                        ++rounds;
                    }
                }
                blue += Int("PlayerOneScore");
                red += Int("PlayerTwoScore");
            }
    std::printf("mirrored rounds: %d played, blue won %d, red won %d, stages seen %zu\n", rounds, blue, red,
                seen.size());
    EXPECT_EQ(seen.size(), std::size(kStages));
    EXPECT_LT((blue + red) * 4, rounds);
    EXPECT_LE(blue * 3, (blue + red) * 2);
    EXPECT_LE(red * 3, (blue + red) * 2);
}

TEST_F(FiguresTest, AReactivePlayerWinsTwoThirdsAndMoreThanARandomKicker) {
    // Looks every 0.1 s: kicks when the opponent is within reach and its own foot is down.
    auto reactive = [](int frame) {
        if (frame % 6 != 0 || !Global::GameStart) return;
        FighterController* me = Fighter(true);
        FighterController* him = Fighter(false);
        if (!me || !him || !me->InContact) return;
        float gap = me->transform()->GetChild(0)->position().x - him->transform()->GetChild(0)->position().x;
        if (gap > 0.9f && gap < 1.6f) me->Push();
    };
    int reactiveWins = 0, randomWins = 0, matches = 0;
    for (int choice = 1; choice <= 3; ++choice) {
        int r = 0, n = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            float seconds = 0;
            if (Match(choice, static_cast<uint64_t>(seed), reactive, seconds)) ++r;
            std::mt19937 moments(static_cast<unsigned>(seed));
            auto random = [&moments](int frame) {
                if (frame % 6 != 0 || moments() % 8 != 0) return;
                if (FighterController* f = Fighter(true)) f->Push();
            };
            if (Match(choice, static_cast<uint64_t>(seed), random, seconds)) ++n;
        }
        std::printf("stage choice %d: reactive player won %d/%d, random kicker %d/%d\n", choice, r, kSeeds, n, kSeeds);
        reactiveWins += r;
        randomWins += n;
        matches += kSeeds;
    }
    std::printf("all: reactive player won %d/%d, random kicker %d/%d\n", reactiveWins, matches, randomWins, matches);
    EXPECT_GE(reactiveWins * 3, matches * 2);
    EXPECT_GT(reactiveWins, randomWins);
}

TEST_F(FiguresTest, MashingLosesToTheComputerWhileAnsweringItsKickWins) {
    // A masher presses on every frame; an answering player presses 0.1 to 0.3 s after each kick of the
    // computer's. The masher takes under a third of the matches on every stage choice, the answering
    // player most of them.
    constexpr int kMatches = 20;
    int answerWins = 0, answered = 0;
    for (int choice = 1; choice <= 3; ++choice) {
        int mash = 0, answer = 0;
        for (int seed = 1; seed <= kMatches; ++seed) {
            float seconds = 0;
            if (Match(
                    choice, static_cast<uint64_t>(seed),
                    [](int) {
                        if (FighterController* f = Fighter(true)) f->Push();
                    },
                    seconds))
                ++mash;
            std::mt19937 delays(static_cast<unsigned>(seed));
            bool kicking = false;
            int due = -1;
            auto answering = [&](int frame) {
                FighterController* him = Fighter(false);
                bool now = him && him->UpperLegJoint && him->UpperLegJoint->limits().min != 0;
                if (now && !kicking) due = frame + 6 + static_cast<int>(delays() % 13);  // 0.1 .. 0.3 s
                kicking = now;
                if (frame == due)
                    if (FighterController* me = Fighter(true)) me->Push();
            };
            if (Match(choice, static_cast<uint64_t>(seed), answering, seconds)) ++answer;
        }
        std::printf("stage choice %d: masher won %d/%d, answering player %d/%d\n", choice, mash, kMatches, answer,
                    kMatches);
        EXPECT_LT(mash * 3, kMatches) << choice;
        answerWins += answer;
        answered += kMatches;
    }
    EXPECT_GT(answerWins * 2, answered);
}

TEST_F(FiguresTest, TheBeatenFighterSlumpsBeforeTheNextRound) {
    // Rounds against the computer, answered as a player does: a second (real time) after each decided
    // round, in its slow motion, the loser's head is below where it stood at the start, and by the time
    // the next round comes (1.8 s) well below it, slumped on the floor or sitting against its wall. (One
    // struck in the middle of a hop first flies on up.)
    int rounds = 0;
    float highest = -1e9f;
    for (int choice = 1; choice <= 3; ++choice)
        for (int seed = 1; seed <= 25; ++seed) {
            StartMatch("1PlayerModeMenu", choice, static_cast<uint64_t>(seed));
            std::mt19937 delays(static_cast<unsigned>(seed));
            bool kicking = false;
            int due = -1;
            float standing = 0;
            std::string stage;
            for (int frame = 0; frame < 150 * 60 && Int("PlayerOneScore") < 5 && Int("PlayerTwoScore") < 5; ++frame) {
                if (Scene() != stage && Fighter(true)) {
                    stage = Scene();
                    standing = GameObject::Find("PlayerOne/UpBody/Head")->transform()->position().y;
                }
                FighterController* him = Fighter(false);
                bool now = him && him->UpperLegJoint && him->UpperLegJoint->limits().min != 0;
                if (now && !kicking) due = frame + 6 + static_cast<int>(delays() % 13);
                kicking = now;
                if (frame == due)
                    if (FighterController* me = Fighter(true)) me->Push();
                const int one = Int("PlayerOneScore"), two = Int("PlayerTwoScore");
                Step();
                if (Int("PlayerOneScore") == one && Int("PlayerTwoScore") == two) continue;
                const bool oneLost = Int("PlayerTwoScore") != two;
                auto head = [oneLost] {
                    return GameObject::Find(oneLost ? "PlayerOne/UpBody/Head" : "PlayerTwo/UpBody/Head")
                        ->transform()
                        ->position()
                        .y;
                };
                Seconds(1);
                EXPECT_LT(head(), standing) << stage << ", " << Side(!oneLost) << " won, seed " << seed;
                Seconds(0.8f);
                frame += 108;
                highest = std::max(highest, head() - standing);
                ++rounds;
                EXPECT_LT(head(), standing - 0.4f) << stage << ", " << Side(!oneLost) << " won, seed " << seed;
            }
        }
    std::printf("beaten fighters: %d rounds, the highest head 1.8 s on %.2f m from where it stood\n", rounds, highest);
    EXPECT_GT(rounds, 50);
}

TEST_F(FiguresTest, EveryStageShowsTheInnerFacesOfItsWalls) {
    for (const char* stage : kStages) {
        TwoPlayerStage(stage);
        Camera* cam = Camera::main();
        float halfWidth = cam->orthographicSize * cam->aspect();
        float camX = cam->transform()->position().x;
        float left = GameObject::Find("WallLeft")->GetComponent<Renderer>()->bounds().max().x;
        float right = GameObject::Find("WallRight")->GetComponent<Renderer>()->bounds().min().x;
        std::printf("view %s: walls' inner faces %.2f and %.2f, view %.2f..%.2f\n", stage, left, right,
                    camX - halfWidth, camX + halfWidth);
        EXPECT_GE(left, camX - halfWidth) << stage;
        EXPECT_LE(right, camX + halfWidth) << stage;
    }
}

TEST_F(FiguresTest, EveryStageIsItsOwnMirrorImage) {
    // Each piece of foreground (floor, walls, ledges, shelves, mounds, steps) has a twin across the
    // middle, or is its own: same size and shape, position and tilt mirrored. Mirrored play is fair only
    // on such a stage.
    struct Piece {
        std::string name;
        Vector2 at, size;
        float angle;
        bool round;
    };
    auto angle = [](float a) {
        a = std::fmod(a, 360.0f);
        if (a > 180) a -= 360;
        if (a < -180) a += 360;
        return a;
    };
    for (const char* stage : kStages) {
        TwoPlayerStage(stage);
        std::vector<Piece> pieces;
        for (Collider2D* c : GameObject::FindObjectsOfType<Collider2D>()) {
            if (!c->gameObject()->CompareTag("ForeGround")) continue;
            Transform* t = c->transform();
            pieces.push_back({c->gameObject()->name(), Vector2(t->position()), Vector2(t->lossyScale()),
                              angle(t->eulerAngles().z), c->GetComponent<CircleCollider2D>() != nullptr});
        }
        ASSERT_GE(pieces.size(), 3u) << stage;  // the floor and two walls at least
        for (const Piece& p : pieces) {
            bool twin = false;
            for (const Piece& q : pieces)
                twin = twin || (q.round == p.round && std::fabs(q.at.x + p.at.x) < 1e-4f &&
                                std::fabs(q.at.y - p.at.y) < 1e-4f && glm::length(q.size - p.size) < 1e-4f &&
                                std::fabs(angle(q.angle + p.angle)) < 1e-3f);
            EXPECT_TRUE(twin) << stage << ": " << p.name << " at (" << p.at.x << ", " << p.at.y << ") tilted "
                              << p.angle << " has no mirror image";
        }
    }
}

TEST_F(FiguresTest, TheRoundEndZoomKeepsBothFightersInFrameAboveTheTutorial) {
    for (const char* stage : kStages)
        for (bool one : {true, false}) {
            ZoomedFall fall = RoundEndZoom(stage, one, 0);
            float out = std::max(fall.out[0], fall.out[1]);
            std::printf(
                "view %s, %s falls: at the round end's zoom a fighter lies %.0f px outside the frame or "
                "under the tutorial\n",
                stage, Side(one), out);
            EXPECT_TRUE(fall.ended) << stage;
            EXPECT_LE(out, 0.0f) << stage << " " << Side(one);
        }
}

TEST_F(FiguresTest, OnAStageWiderThanTheZoomTheFallenFighterIsShownWhole) {
    // With the walls moved out to +-3, the two can lie wider apart than the zoomed frame: the fallen one
    // stays whole in it above the tutorial, and the standing one is what is left out.
    for (const char* stage : kStages)
        for (bool one : {true, false}) {
            ZoomedFall fall = RoundEndZoom(stage, one, 3.0f);
            int fallen = one ? 0 : 1;
            std::printf(
                "zoom %s widened, %s falls: fighters drawn from x %.2f to %.2f (%.2f m) in a frame of %.2f m; "
                "out of it blue %.0f px, red %.0f px\n",
                stage, Side(one), fall.left, fall.right, fall.right - fall.left, fall.frame, fall.out[0], fall.out[1]);
            ASSERT_TRUE(fall.ended) << stage;
            EXPECT_LE(fall.out[fallen], 0.0f) << stage << " " << Side(one);
        }
}

}  // namespace ragdoll_duel::test
