// Whole levels played headless over many seeds by careless, purposeful and random players, from the
// level's start to its win or the pen's end and on twice more (the panel's restart, then the level's
// menu or the hub), the back key on the menu, mid-play and on the end panels, then the shop with coins
// short or enough. The watch judges what a player relies on; the coins and stars shown are checked
// against the store.
#include <algorithm>
#include <random>

#include "games/pen-levels/BezierSpline.h"
#include "games/pen-levels/CharacterInfoN.h"
#include "games/pen-levels/CharacterScrollerN.h"
#include "games/pen-levels/tests/PenFixture.h"
#include "platform/core/Random.h"
#include "platform/host/Bridge.h"
#include "shell/GlobalValue.h"
#include "shell/testing/Soak.h"

namespace pen_levels::test {
namespace {

using namespace platform;

using Policy = shell::testing::SoakPolicy;
constexpr int kGamesPerRun = 3;  // the first level, then again twice: by the panel's restart, then by a menu

class PenSoak : public PenTest {
protected:
    static long long Progress() {
        Pen* p = ThePen();
        if (!p) return 0;
        const Vector3 at = p->transform()->position();
        return (static_cast<long long>(at.z * 100) * 100003 + static_cast<long long>(at.x * 100)) * 1000 +
               static_cast<long long>(p->health);
    }

    void Play(Policy policy, uint32_t seed, shell::testing::SoakWatch& watch, shell::testing::SoakHand& hand) {
        Store::DeleteAll();
        const int coins = seed % 2 ? 5 : 500;  // short of the cheapest pen's price, or enough
        Store::SetInt("TotalCoins", coins);
        VarnelGames::CoinManagerN::Instance = nullptr;
        shell::GlobalValue::SetVideoAppear(seed % 3 == 0);
        Random::InitState(seed);
        std::mt19937 rng(seed);
        auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng) == 0; };
        const std::string level = "PX" + std::to_string(1 + seed % ButtonCanvasN::kLevels);
        // The back key, as the player presses it: the scene it leaves the player in.
        const auto back = [&] {
            hand.Cancel();
            host::BackKey();
            hand.Acted();
            Step(3);
            return Scene();
        };
        // From the level's menu: play (and the tutorial, the first time it shows).
        const auto play = [&] {
            if (!Canvas()->start && Active("Canvas/MainMenu")) TapObject("Canvas/MainMenu/Play"), Step();
            if (Active("Canvas/Tutorial")) TapObject("Canvas/Tutorial/Card/TutorialScreen"), Step();
            hand.Acted();
            return Canvas()->start;
        };
        // From the hub: the game's entry on its second page, then its loading screen into the level.
        const auto fromHub = [&](const std::string& how) {
            if (Scene() != "Mainmenu") return watch.Fail(how + " opened " + Scene() + ", not the hub"), false;
            Step(2);
            if (!TapObject("Canvas/toMore") || !TapObject("Canvas/game6/Game14")) return false;
            if (!StepUntil([&] { return Scene() == level && Canvas(); }, 60 * 5)) {
                return watch.Fail("the hub's entry did not lead back into " + level), false;
            }
            Step(2);
            return true;
        };
        if (seed % 3 == 0) {
            // The level's menu first, and the back key on it: to the hub, and in again.
            Store::SetInt("MenuOn", 0);
            LoadLevel(level);
            if (!Active("Canvas/MainMenu")) return watch.Fail("no menu on the level");
            if (!fromHub(std::string("the back key on the menu (") + back() + ")")) return;
            if (!play()) return watch.Fail("the menu's play button did not start the run");
        } else {
            LoadLive(level);
        }
        const Vector2 pressAt(360, 300);
        for (int game = 0; game < kGamesPerRun; ++game) {
            hand.Forget();
            const int starsBefore = Store::GetInt(level + "stars", 0);
            Pen* pen = ThePen();
            auto* spline = GameObject::Find("Path")->GetComponent<BezierSpline>();
            const float side = static_cast<float>(-BlockSide());
            bool pressed = false, midBack = false;
            float drift = 0;
            const int backAt = std::uniform_int_distribution<int>(30, 60 * 20)(rng);
            for (int frame = 0; frame < 60 * 60 && pen && !pen->dead && !pen->win; ++frame) {
                watch.Frame(Canvas()->start && !pen->dead && !pen->win && !hand.idling(), Progress());
                const Vector3 p = pen->transform()->position();
                // A swept tap after each change the player sees (the run starting, coins picked up),
                // while the player's own finger is up.
                const long long seen = Canvas()->start ? 1 : 0;
                if (!pressed) hand.Frame(seen + 2LL * Store::GetInt("TotalCoins", 0), seen, pressAt);
                if (!pressed && !hand.busy() && !midBack && frame >= backAt) {
                    // The back key mid-play: its route acts only on the menu, so the run goes on.
                    midBack = true;
                    const std::string to = back();
                    const bool ended = ThePen() == pen && (pen->dead || pen->win);  // in the frames the key took
                    if (to != level || !Canvas() || (!Canvas()->start && !ended) || ThePen() != pen)
                        return watch.Fail("the back key mid-play (game " + std::to_string(game) + ", frame " +
                                          std::to_string(frame) + ") opened " + to +
                                          (ThePen() != pen ? " afresh" : "") +
                                          (Canvas() && Canvas()->start ? ", in play" : ", not in play"));
                    continue;
                }
                if (hand.busy() || (!pressed && policy != Policy::Purposeful && chance(300) && hand.Untidy(pressAt))) {
                    Step();
                    pen = ThePen();
                    continue;
                }
                switch (policy) {
                    case Policy::Purposeful: {
                        if (!pressed) runner().Press(pressAt), pressed = true;
                        const float want = TrackX(*spline, p.z + pen->forwardSpeed * 0.1f) + side * 1.3f;
                        runner().Move(
                            Vector2(pressAt.x + std::clamp((want - p.x) * 60.0f, -340.0f, 340.0f), pressAt.y));
                        break;
                    }
                    case Policy::Careless:
                        // Steers roughly, late and too far, now and then letting go.
                        if (chance(20)) drift = std::uniform_real_distribution<float>(-200, 200)(rng);
                        if (!pressed && chance(10)) runner().Press(pressAt), pressed = true;
                        else if (pressed && chance(90)) runner().Release(), pressed = false;
                        if (pressed) {
                            const float want = TrackX(*spline, p.z) + drift / 100;
                            runner().Move(Vector2(pressAt.x + std::clamp((want - p.x) * 30.0f + drift, -340.0f, 340.0f),
                                                  pressAt.y));
                        }
                        break;
                    case Policy::Random:
                        if (chance(8)) {
                            const Vector2 at(std::uniform_real_distribution<float>(20, 700)(rng),
                                             std::uniform_real_distribution<float>(100, 900)(rng));
                            if (pressed) runner().Move(at);
                            else runner().Press(at), pressed = true;
                        } else if (pressed && chance(20)) {
                            runner().Release(), pressed = false;
                        }
                        break;
                }
                Step();
                pen = ThePen();
            }
            if (pressed) runner().Release();
            hand.Cancel();                                  // the finger off before the panels' buttons
            if (!pen || (!pen->dead && !pen->win)) return;  // never ended: the watch says so
            const bool won = pen->win;
            Seconds(2);
            // The coins shown are the coins stored; a win stores the level open and its stars.
            const int stored = Store::GetInt("TotalCoins", -1);
            if (Canvas() && Canvas()->coinText && Canvas()->coinText->text != std::to_string(stored) + "     ")
                watch.Fail("coins shown \"" + Canvas()->coinText->text + "\", stored " + std::to_string(stored));
            if (VarnelGames::CoinManagerN::Instance && VarnelGames::CoinManagerN::Instance->Coins() != stored)
                watch.Fail("the coin manager holds other coins than the store");
            if (stored < coins) watch.Fail("coins fell during a level");
            if (won && Store::GetInt(level, 0) != 1) watch.Fail("a won level is not stored open");
            // Fewer stars never overwrite more.
            if (won && Store::GetInt(level + "stars", 0) != std::max(starsBefore, Store::GetInt("CurrentStars", 0)))
                watch.Fail("stars stored " + std::to_string(Store::GetInt(level + "stars", 0)) + " after " +
                           std::to_string(starsBefore) + " and a win with " +
                           std::to_string(Store::GetInt("CurrentStars", 0)));
            // The back key on the panel: its route acts only on the menu, so the panel stays.
            const char* panel = won ? "Canvas/WinPanel1" : "Canvas/LosePanel";
            if (!Active(panel)) return watch.Fail(std::string("no ") + panel + " at the level's end");
            if (back() != level || !Active(panel)) return watch.Fail(std::string("the back key closed ") + panel);
            if (game == kGamesPerRun - 1) break;
            if (won) {
                TapObject("Canvas/WinPanel1/Card/Done");
                Seconds(1);
                if (!Active("Canvas/WinPanel2")) return watch.Fail("no second win panel after Done");
            }
            if (game == 0) {  // again, by the panel's restart: the run starts at once
                TapObject(won ? "Canvas/WinPanel2/Card/Restart" : "Canvas/LosePanel/Card/Restart");
                Step(3);
                if (Scene() != level || !Canvas() || !Canvas()->start)
                    return watch.Fail("the restart did not start the level again");
            } else if (won) {  // again, through the hub
                TapObject("Canvas/WinPanel2/Card/BacktoMenu");
                Step(3);
                if (!fromHub("the win panel's way out")) return;
                if (!play()) return watch.Fail("no run after coming back from the hub");
            } else {  // again, through the level's menu
                TapObject("Canvas/LosePanel/Card/Backto");
                Step(3);
                if (Scene() != level || !Active("Canvas/MainMenu")) return watch.Fail("the lose panel's menu button");
                if (!play()) return watch.Fail("the menu's play button did not start the run");
            }
        }
        watch.Ended();
        // The shop: the next pen bought with coins enough, refused when short.
        Canvas()->Shop();
        Step(3);
        GameObject* row = GameObject::Find("CharacterScroller");
        auto* scroller = row ? row->GetComponent<CharacterScrollerN>() : nullptr;
        if (!scroller || !Active("Canvas/unlockButton")) {
            if (!scroller) watch.Fail("no shop row");
            return;
        }
        CharacterInfoN* info = scroller->CurrentInfo();
        const int before = Store::GetInt("TotalCoins", -1), price = info ? info->characterPrice : 0;
        TapObject("Canvas/unlockButton");
        Step();
        const bool bought = before >= price;
        if (Store::GetInt("TotalCoins", -1) != (bought ? before - price : before))
            watch.Fail("coins " + std::to_string(Store::GetInt("TotalCoins", -1)) + " after a buy at " +
                       std::to_string(price) + " from " + std::to_string(before));
        if (LabelAt("Canvas/CoinBar/totalCoinsTxt") != std::to_string(Store::GetInt("TotalCoins", -1)))
            watch.Fail("shop shows " + LabelAt("Canvas/CoinBar/totalCoinsTxt") + " coins");
        // The back key in the shop has no route: the shop stays.
        if (const std::string to = back(); to != "ShopCharacter") watch.Fail("the back key in the shop opened " + to);
    }
};

// Every level ends, the pen keeps moving while in play, and the coins and stars agree with the store.
TEST_F(PenSoak, WholeLevelsOverManySeeds) {
    shell::testing::SoakOverSeeds("pen-levels", shell::testing::SoakSeeds(12), 8.f,
                                  [&](shell::testing::SoakTurn& t) { Play(t.policy, t.seed, t.watch, t.hand); });
}

}  // namespace
}  // namespace pen_levels::test
