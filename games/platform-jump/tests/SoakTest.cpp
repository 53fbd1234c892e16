#include <algorithm>
#include <string>

#include "games/platform-jump/tests/JumpFixture.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "shell/testing/Soak.h"

namespace platform_jump::test {

using namespace platform;

namespace {
using Policy = shell::testing::SoakPolicy;
// How the revive offer is answered.
enum class Offer { Coins, CoinsShort, Video, VideoClosed, Decline };
}  // namespace

// Whole runs from the first stage to the result, as people play them: holds of any length at any
// moment (in flight too), aimed holds a little off, every way of answering the revive offer.
TEST_F(JumpTest, SoakPlayersReachTheResultAndThePlayNeverStandsStill) {
    shell::testing::SoakOverSeeds(
        "platform-jump", shell::testing::SoakSeeds(15), 8.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
            shell::testing::SoakWatch& watch = turn.watch;
            const Offer offer = static_cast<Offer>(seed % 5);
            SCOPED_TRACE(testing::Message() << "offer " << static_cast<int>(offer));
            Store::DeleteAll();
            Random::InitState(static_cast<uint64_t>(seed) * 15485863u + static_cast<uint64_t>(policy));
            const int coinsBefore = offer == Offer::CoinsShort ? 120 : 600;
            Store::SetInt("Coin", coinsBefore);
            Store::SetInt("TheBestScore", seed % 3 == 0 ? 4 : 0);
            UseVideo(offer == Offer::Video || offer == Offer::VideoClosed);
            StartRun();
            Player* p = player();
            int nextHold = Random::Range(10, 60), holdLeft = 0, carefulUntil = 0, videoWait = 0, paid = 0;
            bool answered = false;
            for (int frame = 0; frame < 60 * 180; ++frame) {
                ASSERT_EQ(p, player());
                if (PanelActive("RankPanel")) {
                    watch.Ended();
                    break;
                }
                const bool offerUp = PanelActive("RelifePanel");
                const bool inPlay = !p->gameOver && !offerUp;
                if (holdLeft > 0 && --holdLeft == 0) Input::PointerUp(0, Vector2(360, 640));
                if (inPlay && holdLeft == 0 && frame >= nextHold) {
                    const bool careful = policy == Policy::Purposeful || frame < carefulUntil;
                    float seconds = 0;
                    if (careful) {
                        if (p->_enableInput && p->_targetStage) seconds = HoldFor(p) * Random::Range(0.9f, 1.1f);
                    } else if (policy == Policy::Careless) {
                        seconds = Random::Range(0.1f, 1.5f);
                    } else {
                        seconds = Random::Range(0.f, 3.f);
                    }
                    if (seconds > 0 || !careful) {
                        Vector2 at = policy == Policy::Random
                                         ? Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 1280.f))
                                         : Vector2(360, 640);
                        Input::PointerDown(0, at);
                        holdLeft = std::max(1, static_cast<int>(seconds * 60));
                    }
                    nextHold = frame + holdLeft +
                               (careful ? (seconds > 0 ? Random::Range(30, 80) : 1)
                                        : Random::Range(policy == Policy::Random ? 0 : 20, 100));
                }
                if (offerUp && !answered) {
                    answered = true;
                    if (holdLeft > 0) {
                        Input::PointerUp(0, Vector2(360, 640));
                        holdLeft = 0;
                    }
                    if (offer == Offer::Coins || offer == Offer::CoinsShort) {  // the balance the tap pays from
                        EXPECT_EQ(TextAt("RelifePanel/Box/Balance/gameReliveCoin"),
                                  std::to_string(Store::GetInt("Coin")));
                    }
                    Step(Random::Range(5, 90));  // the player reads the offer (it counts down five seconds)
                    if (offer != Offer::Decline) {
                        const int coins = Store::GetInt("Coin");
                        EXPECT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
                        if (offer == Offer::Video || offer == Offer::VideoClosed) {
                            videoWait = 30;
                        } else if (offer == Offer::Coins) {
                            EXPECT_EQ(Store::GetInt("Coin"), coins - 200);
                            paid = 200;
                            watch.ReviveTaken();
                            nextHold = frame + 150;  // the player looks before the next hold
                            carefulUntil = frame + 60 * 6;
                        }
                    }
                    continue;
                }
                if (videoWait > 0 && --videoWait == 0) {
                    HostAnswer("GetVideoCallback", offer == Offer::Video ? "true" : "false");
                    if (offer == Offer::Video) {
                        watch.ReviveTaken();
                        nextHold = frame + 150;
                        carefulUntil = frame + 60 * 6;
                    }
                }
                Step(1);
                watch.Frame(inPlay, p->_score * 1000LL + static_cast<long long>(p->stageList.size()));
            }
            if (holdLeft > 0) Input::PointerUp(0, Vector2(360, 640));
            if (watch.ended()) {
                Step(10);
                const int score = p->_score;
                EXPECT_EQ(TextAt("RankPanel/Box/RankScore"), std::to_string(score));
                EXPECT_EQ(TextAt("RankPanel/Box/AwardText"), "获得" + std::to_string(score) + "金币");
                EXPECT_GE(Store::GetInt("TheBestScore"), score);
                EXPECT_EQ(Store::GetInt("Coin"), coinsBefore - paid + score);
            }
        });
}

}  // namespace platform_jump::test
