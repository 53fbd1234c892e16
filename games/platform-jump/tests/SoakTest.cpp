#include <algorithm>
#include <cmath>
#include <string>

#include "games/platform-jump/tests/JumpFixture.h"
#include "platform/host/Bridge.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "shell/testing/Soak.h"

namespace platform_jump::test {

using namespace platform;

namespace {
using Policy = shell::testing::SoakPolicy;
// How the revive offer is answered.
enum class Offer { Coins, CoinsShort, Video, VideoClosed, Decline };
// What the player sees, as the untidy hand tells states apart.
enum Seen { kInputOn, kInputOff, kFallen, kReviveOffer, kResult };
// A change from one seen state to another, as the hand's sweep keeps them apart.
long long Change(Seen from, Seen to) { return from * 8 + to; }
std::string ChangeName(long long change) {
    const Seen from = static_cast<Seen>(change / 8), to = static_cast<Seen>(change % 8);
    if (to == kInputOn) return from == kInputOff ? "landing" : "input back";
    if (to == kInputOff) return from == kInputOn ? "jump" : "revive taken";
    if (to == kFallen) return from == kReviveOffer ? "revive taken" : "fall";
    return to == kReviveOffer ? "revive offer shown" : "result shown";
}
constexpr int kGamesPerRun = 3;  // the first game, then a retry from the result twice
const Vector2 kMiddle(360, 640), kBesidePanels(60, 60);
}  // namespace

// Whole runs from the first stage to the result and on through two retries, as people play them:
// holds of any length up to five seconds at any moment (in flight too), aimed holds a little off,
// drags off the screen's edges, thirty seconds without touching, the back key in play and on each
// panel, every way of answering the revive offer, and a tap swept over the first frames after every
// landing, revive and panel.
TEST_F(JumpTest, SoakPlayersReachTheResultAndThePlayNeverStandsStill) {
    shell::testing::SoakOverSeeds(
        "platform-jump", shell::testing::SoakSeeds(15), 8.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const uint32_t seed = turn.seed;
            shell::testing::SoakWatch& watch = turn.watch;
            shell::testing::SoakHand& hand = turn.hand;
            hand.NameKinds(ChangeName);
            const Offer offer = static_cast<Offer>(seed % 5);
            SCOPED_TRACE(testing::Message() << "offer " << static_cast<int>(offer));
            Store::DeleteAll();
            Random::InitState(static_cast<uint64_t>(seed) * 15485863u + static_cast<uint64_t>(policy));
            shell::testing::SoakDice dice{static_cast<uint64_t>(seed) * 2654435761u + static_cast<uint64_t>(policy)};
            const int coinsBefore = offer == Offer::CoinsShort ? 120 : 600;
            Store::SetInt("Coin", coinsBefore);
            Store::SetInt("TheBestScore", seed % 3 == 0 ? 4 : 0);
            UseVideo(offer == Offer::Video || offer == Offer::VideoClosed);
            StartRun();
            Player* p = player();
            int paid = 0, awarded = 0, inputOffStanding = 0, best = Store::GetInt("TheBestScore"), games = 0,
                landings = 0;
            int nextHold = Random::Range(10, 60), carefulUntil = 0, videoWait = 0;
            Seen prevSeen = kInputOn;
            bool answered = false, resultBack = false, offerBack = false, wasInput = p->_enableInput;
            for (int frame = 0; frame < 60 * 600; ++frame) {
                ASSERT_EQ(p, player());
                const bool offerUp = PanelActive("RelifePanel"), resultUp = PanelActive("RankPanel");
                if (p->_enableInput && !wasInput) ++landings;
                wasInput = p->_enableInput;
                const Seen seen = resultUp          ? kResult
                                  : offerUp         ? kReviveOffer
                                  : p->gameOver     ? kFallen
                                  : p->_enableInput ? kInputOn
                                                    : kInputOff;
                if ((seen == kFallen || seen == kReviveOffer) && (prevSeen == kInputOn || prevSeen == kInputOff)) {
                    hand.Cancel();  // a player lets go on seeing the fall
                }
                const bool swept = hand.Frame(static_cast<long long>(seen) + 8LL * landings, Change(prevSeen, seen),
                                              seen == kReviveOffer || seen == kResult ? kBesidePanels : kMiddle);
                if (swept && seen == kInputOn && dice.Chance(0.6f)) {
                    // A tap just after touching down, then a look at the screen before the next hold.
                    nextHold = std::max(nextHold, frame + static_cast<int>(dice.Range(150, 300)));
                }
                prevSeen = seen;
                if (resultUp && !hand.busy()) {
                    // The result: the texts agree with the run and the store, then the player goes on.
                    Step(10);
                    const int score = p->_score;
                    EXPECT_EQ(TextAt("RankPanel/Box/RankScore"), std::to_string(score));
                    EXPECT_EQ(TextAt("RankPanel/Box/AwardText"), "获得" + std::to_string(score) + "金币");
                    awarded += score;
                    best = std::max(best, score);
                    EXPECT_EQ(Store::GetInt("TheBestScore"), best);
                    EXPECT_EQ(Store::GetInt("Coin"), coinsBefore - paid + awarded);
                    if (++games == kGamesPerRun) {
                        watch.Ended();
                        break;
                    }
                    if (!resultBack) {  // the back key on the result changes nothing
                        resultBack = true;
                        host::BackKey();
                        Step(5);
                        ASSERT_TRUE(PanelActive("RankPanel"));
                    }
                    Step(static_cast<int>(dice.Range(20, 120)));
                    if (games == 1) {
                        ASSERT_TRUE(TapObject("Canvas/RankPanel/Box/RestartButton"));
                    } else {  // through the menu this time
                        ASSERT_TRUE(TapObject("Canvas/RankPanel/Box/BackStartButton"));
                        Step(2);
                        ASSERT_TRUE(TapObject("Canvas/StartGame"));
                    }
                    ASSERT_TRUE(StepUntil(
                        [&] {
                            return !PanelActive("RankPanel") && player() && player()->_targetStage &&
                                   !player()->gameOver;
                        },
                        120));
                    p = player();
                    hand.Forget();
                    prevSeen = kInputOn;
                    answered = resultBack = offerBack = false;
                    wasInput = p->_enableInput;
                    nextHold = frame + static_cast<int>(dice.Range(30, 90));
                    continue;
                }
                const bool inPlay = seen == kInputOn || seen == kInputOff;
                if (inPlay && !hand.busy() && frame >= nextHold) {
                    const bool careful = policy == Policy::Purposeful || frame < carefulUntil;
                    const float untidy = dice.Range(0, 1);
                    if (!careful && untidy < 0.02f) {
                        hand.Idle(30 * 60);  // the phone put down for half a minute
                    } else if (!careful && untidy < 0.08f) {
                        // A drag that leaves the screen over an edge before the finger lifts.
                        const Vector2 edges[] = {{-80, 640}, {800, 640}, {360, -80}, {360, 1360}};
                        hand.Drag(kMiddle, edges[dice.Next() % 4], static_cast<int>(dice.Range(10, 90)));
                    } else {
                        float seconds = 0;
                        if (careful) {
                            if (p->_enableInput && p->_targetStage) seconds = HoldFor(p) * Random::Range(0.9f, 1.1f);
                        } else if (policy == Policy::Careless) {
                            seconds = untidy < 0.12f ? Random::Range(3.f, 5.f) : Random::Range(0.1f, 1.5f);
                        } else {
                            seconds = Random::Range(0.f, 5.f);
                        }
                        if (seconds > 0 || !careful) {
                            const Vector2 at = policy == Policy::Random
                                                   ? Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 1280.f))
                                                   : kMiddle;
                            hand.Hold(at, std::max(1, static_cast<int>(seconds * 60)));
                        }
                        if (seconds > 0 && !careful && dice.Chance(0.05f)) {
                            host::BackKey();  // back mid-play: the game has no route for it and plays on
                        }
                    }
                    nextHold =
                        frame + (careful ? 1 : static_cast<int>(dice.Range(policy == Policy::Random ? 0 : 20, 100)));
                }
                if (offerUp && !answered && !hand.busy()) {
                    answered = true;
                    if (offer == Offer::Coins || offer == Offer::CoinsShort) {  // the balance the tap pays from
                        EXPECT_EQ(TextAt("RelifePanel/Box/Balance/gameReliveCoin"),
                                  std::to_string(Store::GetInt("Coin")));
                    }
                    if (!offerBack && dice.Chance(0.5f)) {  // the back key on the offer changes nothing
                        offerBack = true;
                        host::BackKey();
                        Step(1);
                        EXPECT_TRUE(PanelActive("RelifePanel"));
                    }
                    Step(static_cast<int>(
                        dice.Range(5, 90)));  // the player reads the offer (it counts down five seconds)
                    if (offer != Offer::Decline) {
                        const int coins = Store::GetInt("Coin");
                        EXPECT_TRUE(TapObject("Canvas/RelifePanel/Box/RelifeButton"));
                        hand.Acted();
                        if (offer == Offer::Video || offer == Offer::VideoClosed) {
                            videoWait = 30;
                        } else if (Store::GetInt("Coin") == coins - 200) {  // short of coins: only a toast
                            paid += 200;
                            watch.ReviveTaken();
                            nextHold = frame + 150;  // the player looks before the next hold
                            carefulUntil = frame + 60 * 6;
                        } else {
                            EXPECT_EQ(Store::GetInt("Coin"), coins);
                            EXPECT_LT(coins, 200);
                        }
                    }
                    continue;
                }
                if (videoWait > 0 && --videoWait == 0) {
                    HostAnswer("GetVideoCallback", offer == Offer::Video ? "true" : "false");
                    hand.Acted();
                    if (offer == Offer::Video) {
                        watch.ReviveTaken();
                        nextHold = frame + 150;
                        carefulUntil = frame + 60 * 6;
                    }
                }
                // Standing with input off and nothing on the way (no offer, no result) is a lock: a
                // flight lasts under two seconds.
                inputOffStanding = seen == kInputOff ? inputOffStanding + 1 : 0;
                if (inputOffStanding == 8 * 60) {
                    watch.Fail(
                        "input stayed off for 8 s with no fall, no offer and no result: every press does nothing");
                }
                Step(1);
                // What the player sees move: the score, each landing, each new stage, and the stage under
                // the figure sinking while a press charges. A look of a few seconds and then a hold of up
                // to five is play; a press that charges nothing, or a figure that never lands, is not.
                const long long sunk =
                    p->_currentStage ? std::lround((0.5f - p->_currentStage->transform()->localScale().y) * 1000.f) : 0;
                watch.Frame(
                    inPlay && !hand.idling(),
                    ((p->_score * 1000LL + landings) * 1000LL + static_cast<long long>(p->stageList.size())) * 1000LL +
                        sunk);
            }
        });
}

}  // namespace platform_jump::test
