#include <string>

#include "games/circle-hop/tests/CircleHopFixture.h"
#include "platform/input/Input.h"
#include "shell/GlobalValue.h"
#include "shell/testing/Soak.h"

namespace circle_hop::test {

namespace {
using Policy = shell::testing::SoakPolicy;
int Earned() {
    int n = 0;
    for (const char* name : {"Chick", "Frog", "Piggy", "Owl", "Bunny"})
        n += Store::GetInt(std::string("IsEarned") + name);
    return n;
}
constexpr int kGamesPerRun = 3;  // the first game, then a retry from the end panel twice
const Vector2 kField(360, 640);
// What the player sees, as the untidy hand tells changes apart.
enum Seen { kPrompt, kHopping, kFallen, kEndPanel };
std::string SeenName(long long kind) {
    static const char* names[] = {"tap prompt", "hop", "fall", "end panel shown"};
    return kind >= 0 && kind < 4 ? names[kind] : "kind " + std::to_string(kind);
}
}  // namespace

// Whole runs from the first hop to the end panel and on through two retries (the end panel's button
// or the back key once, home to the hub and in again once), as people play them: taps at any moment, anywhere (buttons
// too), hops kept to the middle of the screen, idle stretches, long holds and drags off the screen, a swept tap after
// every hop and panel, the back key on the tap prompt (to the hub and in again through its entry), in play and in the
// character panel, with acorns short of a character and enough.
TEST_F(CircleHopTest, SoakPlayersReachTheEndPanelAndThePlayNeverStandsStill) {
    shell::testing::SoakOverSeeds(
        "circle-hop", shell::testing::SoakSeeds(30), 8.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
            shell::testing::SoakWatch& watch = turn.watch;
            shell::testing::SoakHand& hand = turn.hand;
            hand.NameKinds(SeenName);
            Store::DeleteAll();
            Random::InitState(static_cast<uint64_t>(seed) * 104729u + static_cast<uint64_t>(policy));
            shell::testing::SoakDice dice{static_cast<uint64_t>(seed) * 2654435761u + static_cast<uint64_t>(policy)};
            shell::GlobalValue::SetCommentAppear(0);  // the hub's entry to the game is open
            Store::SetInt("SessionCount", 1);
            Store::SetInt("acorns", seed % 2 ? 40 : 260);
            Store::SetInt("BestScore", seed % 3 == 0 ? 5 : 0);
            LoadGame();
            int earnedBefore = Earned(), games = 0, held = 0, nextTap = Random::Range(10, 60);
            // Even a careful player stops after a while; the run must then end by itself.
            int givesUpAt = 60 * Random::Range(20, 60);
            bool promptBack = seed % 3 == 1, playBack = false;
            // Back into the game the way a player does: from the hub, through its entry.
            const auto comeBack = [&] {
                hand.Cancel();
                if (held > 0) Input::PointerUp(0, kField);
                held = 0;
                Step(2);
                ASSERT_EQ(SceneManager::GetActiveScene().name, "Mainmenu");
                ASSERT_TRUE(TapObject("Canvas/game1/BallPass"));
                Step(3);
                ASSERT_EQ(SceneManager::GetActiveScene().name, "game3");
                hand.Forget();
            };
            for (int frame = 0; frame < 60 * 120 * kGamesPerRun; ++frame) {
                if (SceneManager::GetActiveScene().name != "game3") {
                    // A random tap found the back button before the first hop.
                    ASSERT_NO_FATAL_FAILURE(comeBack());
                    continue;
                }
                GameManager* g = gm();
                MovePlayer* p = player();
                ASSERT_TRUE(g && p);
                if (promptBack && p->tapCount == 0 && !hand.busy()) {
                    // The back key on the tap prompt leaves for the hub.
                    promptBack = false;
                    hand.Cancel();
                    Back();
                    ASSERT_NO_FATAL_FAILURE(comeBack());
                    continue;
                }
                if (g->IsGameOver && Active("Canvas/PanelEnd") && !hand.busy()) {
                    hand.Cancel();
                    if (held > 0) Input::PointerUp(0, kField);
                    held = 0;
                    Seconds(1);  // past the new-record routine
                    const int score = gm()->Score;
                    const int best = Store::GetInt("BestScore");
                    EXPECT_GE(best, score);
                    EXPECT_EQ(LabelText("Canvas/PanelEnd/bestScoreEnd"), "最高分: " + std::to_string(best));
                    // The end panel reads the acorns before the unlock pass, a hundred for each character.
                    const int unlocked = Earned() - earnedBefore;
                    EXPECT_EQ(LabelText("Canvas/PanelEnd/acornQtyEnd"),
                              std::to_string(Store::GetInt("acorns") + 100 * unlocked) + "/100");
                    EXPECT_EQ(Active("Canvas/PanelEnd/btnNewCharacter") != nullptr, unlocked > 0);
                    if (++games == kGamesPerRun) {
                        watch.Ended();
                        break;
                    }
                    Step(static_cast<int>(dice.Range(20, 120)));
                    if (games == 1) {
                        // The characters, where back does nothing, then again from the end panel.
                        ASSERT_TRUE(TapObject("Canvas/PanelEnd/BtnCharacterChoose"));
                        Back();
                        Step(2);
                        ASSERT_EQ(SceneManager::GetActiveScene().name, "game3");
                        ASSERT_TRUE(Active("Canvas/PanelCharacters"));
                        ASSERT_TRUE(TapObject("Canvas/PanelCharacters/BtnClose"));
                        ASSERT_TRUE(Active("Canvas/PanelEnd"));
                        if (seed % 2) ASSERT_TRUE(TapObject("Canvas/PanelEnd/OnReStartPlay"));
                        else Back();  // the back key on the end panel plays again too
                        Step(2);
                        ASSERT_EQ(SceneManager::GetActiveScene().name, "game3");
                    } else {  // home to the hub this time, and in again
                        ASSERT_TRUE(TapObject("Canvas/PanelEnd/BackMain"));
                        ASSERT_NO_FATAL_FAILURE(comeBack());
                    }
                    ASSERT_TRUE(Active("Canvas/PanelGamePLay/tapToJump"));
                    ASSERT_FALSE(Active("Canvas/PanelEnd"));
                    hand.Forget();
                    earnedBefore = Earned();
                    givesUpAt = frame + 60 * Random::Range(20, 60);
                    nextTap = frame + Random::Range(10, 60);
                    playBack = false;
                    continue;
                }
                const bool inPlay = p->tapCount > 0 && !g->IsGameOver;
                if (inPlay && !playBack && !hand.busy() && held == 0 && g->Score >= 2) {
                    // The back key in play: no route, the run goes on.
                    playBack = true;
                    Back();
                    Step(2);
                    ASSERT_EQ(SceneManager::GetActiveScene().name, "game3");
                    ASSERT_FALSE(Active("Canvas/PanelGamePLay/tapToJump"));
                    ASSERT_GT(player()->tapCount, 0);
                    continue;
                }
                // A swept tap after the first hop, every landing, the fall and the end panel.
                const Seen seen = Active("Canvas/PanelEnd") ? kEndPanel
                                  : g->IsGameOver           ? kFallen
                                  : p->tapCount > 0         ? kHopping
                                                            : kPrompt;
                hand.Frame(seen + 4LL * g->Score, seen, kField);
                if (held > 0 && --held == 0) Input::PointerUp(0, kField);
                if (held == 0 && !hand.busy() && frame >= nextTap && frame < givesUpAt &&
                    (policy == Policy::Purposeful || !hand.Untidy(kField))) {
                    bool tap = true;
                    Vector2 at = kField;
                    if (policy == Policy::Purposeful) {
                        Vector3 screen = Camera::main()->WorldToScreenPoint(p->transform()->position());
                        tap = p->tapCount == 0 || screen.y < 560.f;
                    } else if (policy == Policy::Random) {
                        at = Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 1280.f));
                    }
                    if (tap) {
                        if (policy == Policy::Random && Random::value() < 0.2f) {
                            runner().Key(KeyCode::Space);
                        } else {
                            Input::PointerDown(0, at);
                            held = 1 + (policy == Policy::Random ? Random::Range(0, 15) : 0);
                        }
                    }
                    nextTap = frame + (policy == Policy::Careless     ? Random::Range(6, 40)
                                       : policy == Policy::Purposeful ? (tap ? 8 : 1)
                                                                      : Random::Range(1, 90));
                }
                Step(1);
                watch.Frame(inPlay && !hand.idling(),
                            g->Score * 100000LL + static_cast<long long>(p->transform()->position().x * 10));
            }
            if (held > 0) Input::PointerUp(0, kField);
        });
}

}  // namespace circle_hop::test
