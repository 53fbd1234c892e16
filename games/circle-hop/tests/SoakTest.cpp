#include <string>

#include "games/circle-hop/tests/CircleHopFixture.h"
#include "platform/input/Input.h"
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
}  // namespace

// Whole runs from the first hop to the end panel, as people play them: taps at any moment, anywhere
// (buttons too), hops kept to the middle of the screen, with acorns short of a character and enough.
TEST_F(CircleHopTest, SoakPlayersReachTheEndPanelAndThePlayNeverStandsStill) {
    shell::testing::SoakOverSeeds(
        "circle-hop", shell::testing::SoakSeeds(30), 8.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
            shell::testing::SoakWatch& watch = turn.watch;
            Store::DeleteAll();
            Random::InitState(static_cast<uint64_t>(seed) * 104729u + static_cast<uint64_t>(policy));
            Store::SetInt("SessionCount", 1);
            Store::SetInt("acorns", seed % 2 ? 40 : 260);
            Store::SetInt("BestScore", seed % 3 == 0 ? 5 : 0);
            LoadGame();
            const int earnedBefore = Earned();
            int nextTap = Random::Range(10, 60), held = 0;
            // Even a careful player stops after a while; the run must then end by itself.
            const int givesUpAt = 60 * Random::Range(20, 60);
            bool left = false;
            for (int frame = 0; frame < 60 * 120; ++frame) {
                if (SceneManager::GetActiveScene().name != "game3") {
                    left = true;  // a random tap found the back button before the first hop
                    watch.Ended();
                    break;
                }
                GameManager* g = gm();
                MovePlayer* p = player();
                ASSERT_TRUE(g && p);
                if (g->IsGameOver && Active("Canvas/PanelEnd")) {
                    watch.Ended();
                    break;
                }
                const bool inPlay = p->tapCount > 0 && !g->IsGameOver;
                // A swept tap after the first hop, every landing and the fall.
                const long long seen = (p->tapCount > 0 ? 1 : 0) + (g->IsGameOver ? 2 : 0);
                turn.hand.Frame(seen + 4LL * g->Score, seen, Vector2(360, 640));
                if (held > 0 && --held == 0) Input::PointerUp(0, Vector2(360, 640));
                if (held == 0 && !turn.hand.busy() && frame >= nextTap && frame < givesUpAt &&
                    (policy == Policy::Purposeful || !turn.hand.Untidy(Vector2(360, 640)))) {
                    bool tap = true;
                    Vector2 at(360, 640);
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
                watch.Frame(inPlay && !turn.hand.idling(),
                            g->Score * 100000LL + static_cast<long long>(p->transform()->position().x * 10));
            }
            if (held > 0) Input::PointerUp(0, Vector2(360, 640));
            if (watch.ended() && !left) {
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
            }
        });
}

}  // namespace circle_hop::test
