#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "games/knife/tests/KnifeFixture.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/testing/Soak.h"

namespace knife::test {

using namespace platform;
using shell::testing::SoakWatch;

namespace {

using Policy = shell::testing::SoakPolicy;

// How a continue offer is answered: coins (enough or short), a watched video, a closed video, declined.
enum class Offer { Coins, CoinsShort, Video, VideoClosed, Decline };

// True when nothing on the log's rim stands within `degrees` of straight below its centre, where a
// thrown knife lands.
bool ClearBelow(Circle* c, float degrees) {
    if (!c) return false;
    const Vector3 centre = c->transform()->position();
    for (Knife* k : c->GetComponentsInChildren<Knife>(false)) {
        const Vector3 d = k->transform()->position() - centre;
        const float angle = glm::degrees(std::atan2(d.y, d.x));  // -90 is straight below
        if (std::abs(angle + 90.f) < degrees) return false;
    }
    return true;
}

}  // namespace

// Whole games from the first throw to the result, as people play them: throws at any moment or only
// at a knife that waits, taps anywhere on the screen, every way of answering the continue offer.
TEST_F(KnifeTest, SoakPlayersReachTheResultAndThePlayNeverStandsStill) {
    shell::testing::SoakOverSeeds("knife", shell::testing::SoakSeeds(20), 8.f, [&](shell::testing::SoakTurn& turn) {
        const Policy policy = turn.policy;
        const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
        shell::testing::SoakWatch& watch = turn.watch;
        const Offer offer = static_cast<Offer>(seed % 5);
        SCOPED_TRACE(testing::Message() << "offer " << static_cast<int>(offer));
        Store::DeleteAll();
        Random::InitState(static_cast<uint64_t>(seed) * 7919u + static_cast<uint64_t>(policy));
        Store::SetInt("Coin", offer == Offer::CoinsShort ? 150 : 500);
        const bool video = offer == Offer::Video || offer == Offer::VideoClosed;
        Store::SetInt("videoAppear", video ? 1 : 0);
        // The shop first: a random knife drawn with apples short of its price or enough.
        const int apples = seed % 2 ? 100 : 600;
        shell::GlobalValue::SetApple(apples);  // as the game stores them, so the kept corner follows
        ASSERT_TRUE(Load("Home2"));
        Step(2);
        ASSERT_TRUE(TapObject("Canvas/ShopBtn"));
        ASSERT_TRUE(TapObject("GeneralFunction/ShopUI/ParentBG/UnlockRandomBtn"));
        Seconds(5);  // the draw runs its rounds
        EXPECT_EQ(Store::GetInt("apple", 0), apples >= 250 ? apples - 250 : apples);
        EXPECT_EQ(LabelText("GeneralFunction/TopRightCorner/Text"), std::to_string(Store::GetInt("apple", 0)));
        ASSERT_TRUE(TapObject("GeneralFunction/ShopUI/ParentBG/CloseBtn"));
        ASSERT_TRUE(TapObject("Canvas/PlayBtn"));
        Step(3);
        ASSERT_EQ(SceneManager::GetActiveScene().name, "TGame2");
        int coinsBefore = Store::GetInt("Coin", 0);
        int nextTap = 10, held = 0;
        bool answered = false, videoAsked = false;
        int videoWait = 0, carefulUntil = 0, waitingSince = INT_MAX;
        // After a continue the player first looks at the log for a while (the game alone must not
        // end the continued run), then aims with care.
        auto AfterRevive = [&](int frame) {
            nextTap = frame + 150;
            carefulUntil = frame + 60 * 5;
            waitingSince = INT_MAX;
        };
        for (int frame = 0; frame < 60 * 240 && !watch.ended(); ++frame) {
            GamePlayManager* g = gm();
            ASSERT_NE(g, nullptr);
            const bool offerUp = g->continueOffered();
            const bool over = g->gameOverShown();
            const bool inPlay = !offerUp && !over && !Game2Manager::isGameOver;
            shell::testing::SoakHand& hand = turn.hand;
            const bool afterContinue = watch.revivesTaken() > 0 && frame < carefulUntil;
            // A swept tap after each change the player sees (a knife ready, the offer, the result),
            // not while his own tap is down, nor while he aims with care after a continue (a tap
            // there is a throw).
            const long long seen = (inPlay ? 1 : 0) + (offerUp ? 2 : 0) + (over ? 4 : 0) +
                                   (g->currentKnife && !g->currentKnife->isFire ? 8 : 0);
            if (held == 0 && !afterContinue) {
                hand.Frame(seen, seen, offerUp || over ? Vector2(360, 1230) : Vector2(360, 300));
            }
            if (held > 0 && --held == 0) Input::PointerUp(0, Vector2(360, 300));
            if (inPlay && held == 0 && !hand.busy() && frame >= nextTap && policy != Policy::Purposeful &&
                !afterContinue && hand.Untidy(Vector2(360, 300))) {
                nextTap = frame + 1;
            }
            if (inPlay && held == 0 && !hand.busy() && frame >= nextTap) {
                const bool ready = g->currentKnife && !g->currentKnife->isFire;
                Vector2 at(360, 300);
                if (policy == Policy::Random) at = Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 1280.f));
                // A player who paid for a continue aims with care for a while, as does the purposeful one.
                const bool careful = policy == Policy::Purposeful || (watch.revivesTaken() > 0 && frame < carefulUntil);
                // Waiting for a gap gives up after a second and a half: a crowded log has none.
                const bool gap = ready && (ClearBelow(g->currentCircle.get(), 25.f) || frame - waitingSince > 90);
                if (!careful || gap) {
                    waitingSince = INT_MAX;
                    Input::PointerDown(0, at);
                    held = 1 + (policy == Policy::Random ? Random::Range(0, 20) : 0);
                }
                if (careful && !gap) {
                    nextTap = frame + 1;
                    if (ready) waitingSince = std::min(waitingSince, frame);
                } else
                    nextTap = frame + (policy == Policy::Careless     ? Random::Range(6, 30)
                                       : policy == Policy::Purposeful ? Random::Range(30, 90)
                                                                      : Random::Range(1, 120));
            }
            if (offerUp && !answered && !hand.busy()) {
                answered = true;
                if (held > 0) {
                    Input::PointerUp(0, Vector2(360, 300));
                    held = 0;
                }
                Step(Random::Range(5, 60));  // the player reads the offer
                if (offer == Offer::Decline) {
                    EXPECT_TRUE(TapObject("Canvas/AdsShowView/NoThanksBtn"));
                } else {
                    EXPECT_TRUE(TapObject("Canvas/AdsShowView/ContinueBtn"));
                    if (video) {
                        EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", "16"));
                        videoAsked = true;
                        videoWait = 30;
                    } else if (offer == Offer::Coins) {
                        EXPECT_EQ(Store::GetInt("Coin", 0), coinsBefore - 200);
                        watch.ReviveTaken();
                        AfterRevive(frame);
                    }
                }
                continue;
            }
            if (videoAsked && --videoWait == 0) {
                videoAsked = false;
                HostAnswer("GetVideoCallback", offer == Offer::Video ? "true" : "false");
                if (offer == Offer::Video) {
                    watch.ReviveTaken();
                    AfterRevive(frame);
                    waitingSince = INT_MAX;
                }
            }
            if (over) {
                watch.Ended();
                break;
            }
            Step(1);
            watch.Frame(inPlay && !hand.idling(),
                        Game2Manager::score() * 1000LL + Game2Manager::Stage() * 10LL + g->totalSpawnKnife);
        }
        if (held > 0) Input::PointerUp(0, Vector2(360, 300));
        if (watch.ended()) {
            // The result pays the score once; the balance shown on the offer was the stored one.
            Step(30);
            const int score = Game2Manager::score();
            const int paid = (offer == Offer::Coins && watch.revivesTaken() > 0) ? 200 : 0;
            EXPECT_EQ(Store::GetInt("Coin", 0), coinsBefore - paid + score);
            EXPECT_EQ(LabelText("Canvas/GameOverView/GameOverScore"), std::to_string(score));
            EXPECT_GE(Store::GetInt("Player's HighScore", 0), score);
            EXPECT_TRUE(HasText("获得奖励：" + std::to_string(score) + "金币"));
        }
    });
}

}  // namespace knife::test
