#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "games/knife/tests/KnifeFixture.h"
#include "platform/host/Bridge.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/testing/Soak.h"

namespace knife::test {

using namespace platform;
using shell::testing::SoakWatch;

namespace {

using Policy = shell::testing::SoakPolicy;

constexpr int kGamesPerRun = 3;  // the first game, then the result's restart, then home and play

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

// Whole games from the first throw to the result and on through two more (the result's restart, then
// home to the menu), as people play them: throws at any moment or only at a knife that waits, taps
// anywhere on the screen, the back key on the menu, mid-play, on the continue offer and on the result,
// every way of answering the offer.
TEST_F(KnifeTest, SoakPlayersReachTheResultAndThePlayNeverStandsStill) {
    shell::testing::SoakOverSeeds("knife", shell::testing::SoakSeeds(20), 8.f, [&](shell::testing::SoakTurn& turn) {
        const Policy policy = turn.policy;
        const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
        shell::testing::SoakWatch& watch = turn.watch;
        shell::testing::SoakHand& hand = turn.hand;
        const Offer offer = static_cast<Offer>(seed % 5);
        SCOPED_TRACE(testing::Message() << "offer " << static_cast<int>(offer));
        Store::DeleteAll();
        Random::InitState(static_cast<uint64_t>(seed) * 7919u + static_cast<uint64_t>(policy));
        shell::testing::SoakDice dice{static_cast<uint64_t>(seed) * 2654435761u + static_cast<uint64_t>(policy)};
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
        // The back key, as the player presses it: the scene it leaves the player in.
        const auto back = [&] {
            hand.Cancel();
            host::BackKey();
            hand.Acted();
            Step(3);
            return SceneManager::GetActiveScene().name;
        };
        for (int game = 0; game < kGamesPerRun; ++game) {
            if (game != 1) {
                // The menu: now and then the back key (to the hub), and in again by the game's entry.
                if ((seed + game) % 3 == 0) {
                    const std::string to = back();
                    if (to != "MainMenu") return watch.Fail("the back key on the menu opened " + to + ", not the hub");
                    Step(2);
                    ASSERT_TRUE(TapObject("Canvas/MenuPanel/Game2Btn"));
                    Step(3);
                    ASSERT_EQ(SceneManager::GetActiveScene().name, "Home2");
                }
                ASSERT_TRUE(TapObject("Canvas/PlayBtn"));
                hand.Acted();
                Step(3);
            }
            ASSERT_EQ(SceneManager::GetActiveScene().name, "TGame2");
            hand.Forget();
            const int coinsBefore = Store::GetInt("Coin", 0);
            int nextTap = 10, held = 0;
            bool answered = false, videoAsked = false, revived = false, over = false, offerBack = false,
                 midBack = false;
            int videoWait = 0, carefulUntil = 0, waitingSince = INT_MAX;
            const int backAt = static_cast<int>(dice.Range(60, 60 * 15));
            // After a continue the player first looks at the log for a while (the game alone must not
            // end the continued run), then aims with care.
            auto AfterRevive = [&](int frame) {
                revived = true;
                nextTap = frame + 150;
                carefulUntil = frame + 60 * 5;
                waitingSince = INT_MAX;
            };
            for (int frame = 0; frame < 60 * 240; ++frame) {
                GamePlayManager* g = gm();
                ASSERT_NE(g, nullptr);
                const bool offerUp = g->continueOffered();
                over = g->gameOverShown();
                const bool inPlay = !offerUp && !over && !Game2Manager::isGameOver;
                const bool afterContinue = revived && frame < carefulUntil;
                // A swept tap after each change the player sees (a knife ready, the offer, the result),
                // not while his own tap is down, nor while he aims with care after a continue (a tap
                // there is a throw).
                const long long seen = (inPlay ? 1 : 0) + (offerUp ? 2 : 0) + (over ? 4 : 0) +
                                       (g->currentKnife && !g->currentKnife->isFire ? 8 : 0);
                if (held == 0 && !afterContinue) {
                    hand.Frame(seen, seen, offerUp || over ? Vector2(360, 1230) : Vector2(360, 300));
                }
                if (held > 0 && --held == 0) Input::PointerUp(0, Vector2(360, 300));
                if (inPlay && held == 0 && !hand.busy() && !midBack && frame >= backAt) {
                    midBack = true;
                    // The back key mid-play has no route in the game's scene: the throws go on.
                    const int knives = g->totalSpawnKnife;
                    if (back() != "TGame2" || gm() != g || g->totalSpawnKnife < knives)
                        return watch.Fail("the back key mid-play changed the game");
                }
                if (inPlay && held == 0 && !hand.busy() && frame >= nextTap && policy != Policy::Purposeful &&
                    !afterContinue && hand.Untidy(Vector2(360, 300))) {
                    nextTap = frame + 1;
                }
                if (inPlay && held == 0 && !hand.busy() && frame >= nextTap) {
                    const bool ready = g->currentKnife && !g->currentKnife->isFire;
                    Vector2 at(360, 300);
                    if (policy == Policy::Random) at = Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 1280.f));
                    // A player who paid for a continue aims with care for a while, as does the purposeful one.
                    const bool careful = policy == Policy::Purposeful || afterContinue;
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
                    if (!offerBack && dice.Chance(0.5f)) {
                        // The back key on the offer has no route: the offer stays.
                        offerBack = true;
                        if (back() != "TGame2" || !gm() || !gm()->continueOffered())
                            return watch.Fail("the back key on the continue offer closed it");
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
                        } else if (coinsBefore >= 200) {  // the balance pays: a later game's may not
                            EXPECT_EQ(Store::GetInt("Coin", 0), coinsBefore - 200);
                            watch.ReviveTaken();
                            AfterRevive(frame);
                        } else {  // short of coins: only a toast
                            EXPECT_EQ(Store::GetInt("Coin", 0), coinsBefore);
                            EXPECT_TRUE(gm()->continueOffered());
                        }
                    }
                    hand.Acted();
                    continue;
                }
                if (videoAsked && --videoWait == 0) {
                    videoAsked = false;
                    HostAnswer("GetVideoCallback", offer == Offer::Video ? "true" : "false");
                    hand.Acted();
                    if (offer == Offer::Video) {
                        watch.ReviveTaken();
                        AfterRevive(frame);
                    }
                }
                if (over) break;
                Step(1);
                watch.Frame(inPlay && !hand.idling(),
                            Game2Manager::score() * 1000LL + Game2Manager::Stage() * 10LL + g->totalSpawnKnife);
            }
            if (held > 0) Input::PointerUp(0, Vector2(360, 300));
            hand.Cancel();
            if (!over) return;  // never ended: the watch says so
            // The result pays the score once; the balance shown on the offer was the stored one.
            Step(30);
            const int score = Game2Manager::score();
            const int paid = (!video && revived) ? 200 : 0;
            EXPECT_EQ(Store::GetInt("Coin", 0), coinsBefore - paid + score);
            EXPECT_EQ(LabelText("Canvas/GameOverView/GameOverScore"), std::to_string(score));
            EXPECT_GE(Store::GetInt("Player's HighScore", 0), score);
            EXPECT_TRUE(HasText("获得奖励：" + std::to_string(score) + "金币"));
            // The back key on the result has no route: the result stays.
            if (back() != "TGame2" || !gm() || !gm()->gameOverShown())
                return watch.Fail("the back key on the result closed it");
            if (game == kGamesPerRun - 1) break;
            // Again: the result's restart, then home to the menu and its play button.
            ASSERT_TRUE(TapObject(game == 0 ? "Canvas/GameOverView/RestartBtn" : "Canvas/GameOverView/HomeBtn"));
            hand.Acted();
            Step(3);
            ASSERT_EQ(SceneManager::GetActiveScene().name, game == 0 ? "TGame2" : "Home2");
        }
        watch.Ended();
    });
}

}  // namespace knife::test
