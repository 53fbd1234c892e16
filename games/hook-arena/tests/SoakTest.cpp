// Whole visits as people make them, over many seeds: the menu's shop with gold short or enough, the
// faster-respawn offer taken or declined, a round steered carelessly, on purpose or at random (to
// every wall too), respawns hurried or waited out, the extra minute taken or declined, to the round's
// end and back to the menu, three rounds a visit, the stored gold matching what the screens showed.
// The back key on the menu and the shop asks the host to close the app; in the round, caught, on the
// extra-minute offer and on the finish panel it does nothing.
#include <cmath>
#include <string>

#include "games/hook-arena/tests/HookFixture.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "shell/testing/Soak.h"

namespace hook_arena::test {

using shell::testing::SoakReport;
using shell::testing::SoakWatch;

namespace {

using Policy = shell::testing::SoakPolicy;

const Vector2 kStick(360, 210);  // the stick's centre on the screen
constexpr int kGamesPerRun = 3;  // the first round, then from the finish panel to the menu and in again twice
constexpr float kStickReach = 130;

int IntOf(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (...) {
        return -1;
    }
}

class SoakTest : public HookTest {
protected:
    // The player's finger: pressed on the stick and dragged, or tapped anywhere.
    struct Finger {
        bool down = false;
        Vector2 at{0, 0};
        int until = 0;          // frame it lifts
        Vector3 from{0, 0, 0};  // the hero where the drag began
        int begun = 0;
        bool steering = false;  // held to the stick's rim in one direction: the hero must walk
        Ref<Controll> who;      // the hero when the drag began
    };
    static void Lift(Finger& f) {
        if (!f.down) return;
        Input::PointerUp(0, f.at);
        f.down = false;
    }
    static void Press(Finger& f, Vector2 at, int frame, int frames, bool steering) {
        Lift(f);
        Input::PointerDown(0, at);
        f.down = true;
        f.at = at;
        f.begun = frame;
        f.until = frame + frames;
        f.steering = steering;
        f.who = fighter(0);
        if (f.who) f.from = f.who->transform()->position();
    }
    static void Drag(Finger& f, Vector2 to) {
        Input::PointerMove(0, to);
        f.at = to;
    }
    // How far the hero's facing is from the way the stick points (degrees).
    static float OffHeading(Controll* hero, Vector2 stickAt) {
        const Vector2 d = stickAt - kStick;
        const float want = std::atan2(d.x, d.y) * 57.29578f;
        float off = std::fmod(hero->transform()->eulerAngles().y - want, 360.f);
        if (off > 180) off -= 360;
        if (off < -180) off += 360;
        return std::fabs(off);
    }
    static Vector2 StickAt(float dx, float dy) {
        const float len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-3f) return kStick;
        return kStick + Vector2(dx / len, dy / len) * kStickReach;
    }
    // A video offer answered: taken, the ad `ad` asked of the host and watched to the end, or declined.
    void AnswerOffer(bool take, const std::string& yes, const std::string& no, const char* ad) {
        if (take) {
            host().Clear();
            ASSERT_TRUE(TapObject(yes));
            EXPECT_TRUE(host().HasCall("show_Inter_Video_Ad", ad));
            HostAnswer("GetVideoCallback", "true");
        } else {
            ASSERT_TRUE(TapObject(no));
        }
    }
    // The nearest enemy of the hero, or null.
    static Controll* NearestEnemy(const Vector3& at) {
        Controll* best = nullptr;
        float d = 1e9f;
        for (int i = 1; i < 10; ++i) {
            Controll* c = fighter(i);
            if (!c || c->team == 1) continue;
            const float e = glm::length(c->transform()->position() - at);
            if (e < d) d = e, best = c;
        }
        return best;
    }
};

}  // namespace

TEST_F(SoakTest, SoakPlayersGoFromTheMenuToTheRoundsEndAndTheGoldAddsUp) {
    const SoakReport report = shell::testing::SoakOverSeeds(
        "hook-arena", shell::testing::SoakSeeds(3), 8.f, [&](shell::testing::SoakTurn& turn) {
            const Policy policy = turn.policy;
            const int seed = turn.round + 1;  // seeds 1, 2, ... for each policy
            shell::testing::SoakWatch& watch = turn.watch;
            const int video = seed % 2;
            const bool goldShort = seed % 3 == 0;
            const bool hurry = seed % 3 == 1;     // respawn now, else the countdown is waited out
            const bool takeOffer = seed % 4 < 2;  // the video offers taken, else declined
            SCOPED_TRACE(testing::Message() << "video " << video << " gold " << (goldShort ? "short" : "enough")
                                            << (takeOffer ? ", offers taken" : ""));
            Store::DeleteAll();
            Random::InitState(static_cast<uint64_t>(seed) * 7919u + static_cast<uint64_t>(policy));
            Store::SetInt("firstStart", 1);
            Store::SetInt("Skin0", 1);
            Store::SetInt("Gold", goldShort ? 120 : 650);
            Store::SetString("Nickname", "钩子新手");
            shell::GlobalValue::SetUITpyeAppear(1);
            shell::GlobalValue::SetVideoAppear(video);
            shell::Service_hook::reviveCount = 0;
            // In through the entry scene, whose boot object stays for the later visits and pays the
            // finish panel's video.
            if (!GameObject::Find("ADS")) ASSERT_TRUE(Load("HookEntry"));
            else ASSERT_TRUE(Load("menu"));
            ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "menu" && menu(); }, 200));
            Step(2);

            // The back key on the menu and in the shop asks the host to close the app; the host keeps
            // it open here, and the screen stays as it was.
            const auto backAsksToExit = [&](const char* panel) {
                host().Clear();
                Back();
                Step(2);
                EXPECT_TRUE(host().HasCall("gameExit"));
                ASSERT_EQ(SceneManager::GetActiveScene().name, "menu");
                ASSERT_TRUE(Active(panel));
            };
            ASSERT_NO_FATAL_FAILURE(backAsksToExit("Canvas/MainMenu"));

            // The shop: a skin bought when the gold is there, nothing when it is short.
            const int goldAtMenu = Store::GetInt("Gold");
            ASSERT_TRUE(TapObject("Canvas/MainMenu/skinBtn"));
            ASSERT_NO_FATAL_FAILURE(backAsksToExit("Canvas/SkinMenu"));
            ASSERT_TRUE(TapObject("Canvas/SkinMenu/ButtonSlideRight"));
            ASSERT_TRUE(TapObject("Canvas/SkinMenu/BUY"));
            Step(3);
            EXPECT_EQ(Store::GetInt("Gold"), goldShort ? goldAtMenu : goldAtMenu - 300);
            EXPECT_EQ(Store::GetInt("CurSkin"), goldShort ? 0 : 1);
            EXPECT_EQ(LabelText("t_gold"), std::to_string(Store::GetInt("Gold")));
            ASSERT_TRUE(TapObject("Canvas/SkinMenu/ButtonBack"));
            Step(30);

            // The back key in the round does nothing: the round, the panel or the offer stays.
            const auto backDoesNothing = [&](const std::string& panel) {
                host().Clear();
                SceneManager_hook* before = manager();
                Back();
                Step(2);
                EXPECT_FALSE(host().HasCall("gameExit"));
                ASSERT_EQ(SceneManager::GetActiveScene().name, "game");
                ASSERT_EQ(manager(), before);
                if (!panel.empty()) {
                    ASSERT_TRUE(Active(panel));
                }
            };
            for (int games = 0; games < kGamesPerRun; ++games) {
                turn.hand.Forget();
                // Into the round, with or without the faster respawns.
                ASSERT_TRUE(TapObject("Canvas/MainMenu/ButtonPlay"));
                Step(2);
                if (video == 1) {
                    Step(100);  // the offer's decline shows after a moment
                    ASSERT_NO_FATAL_FAILURE(AnswerOffer(takeOffer, "Canvas/rewardPanle/Box/ButtonYes",
                                                        "Canvas/rewardPanle/Box/ButtonNo", "33"));
                }
                ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "game" && manager(); }, 60));
                Step(2);
                EXPECT_EQ(Store::GetInt("RewardHook"), video == 1 && takeOffer ? 120 : 0);
                const int goldAtStart = Store::GetInt("Gold");

                Finger finger;
                int paid = 0, kills = 0, nextGesture = 30, nextEdge = 60 * 8, edge = 0;
                bool offerAnswered = false, offerBack = false, caughtBack = false;
                int offerSeen = -1, caughtSeen = -1, reviveAfter = 0;
                const int playBackAt = 60 * Random::Range(5, 60);
                bool finished = false;
                for (int frame = 0; frame < 60 * 260; ++frame) {
                    SceneManager_hook* m = manager();
                    ASSERT_NE(m, nullptr);
                    if (m->finished) {
                        finished = true;
                        break;
                    }
                    if (frame == playBackAt && !finger.down && !turn.hand.busy()) {
                        ASSERT_NO_FATAL_FAILURE(backDoesNothing(""));
                        continue;
                    }
                    GameObject* extra = Active("Canvas/extraTime");
                    Controll* hero = fighter(0);
                    const bool inPlay = !extra;

                    // The extra minute: a video watched, or declined once its button shows.
                    if (extra && !offerAnswered) {
                        Lift(finger);
                        if (offerSeen < 0) offerSeen = frame;
                        if (frame - offerSeen == 50 && !offerBack) {
                            offerBack = true;
                            ASSERT_NO_FATAL_FAILURE(backDoesNothing("Canvas/extraTime"));
                        }
                        if (frame - offerSeen > 100) {
                            offerAnswered = true;
                            ASSERT_NO_FATAL_FAILURE(AnswerOffer(takeOffer, "Canvas/extraTime/Box/ClickTime",
                                                                "Canvas/extraTime/Box/ClickOver", "34"));
                            if (takeOffer) watch.ReviveTaken();
                        }
                    }

                    // Caught: the respawn hurried by its button, or waited out.
                    if (!hero && m->timerResp > 0) {
                        if (caughtSeen < 0) {
                            caughtSeen = frame;
                            reviveAfter = Random::Range(20, 90);
                        }
                        if (!caughtBack && frame - caughtSeen == 10) {
                            caughtBack = true;
                            Lift(finger);
                            ASSERT_NO_FATAL_FAILURE(backDoesNothing("Canvas/RespawnHolder"));
                        }
                        if (hurry && frame - caughtSeen == reviveAfter) {
                            Lift(finger);
                            TapObject("Canvas/RespawnHolder/textRespawn/ButtonReviveNow");
                        }
                    } else if (hero) {
                        caughtSeen = -1;
                    }

                    // A swept tap after each change the player sees (caught, back in, the extra-minute offer),
                    // while the finger is up; then the finger, unless the hand's own gesture runs.
                    shell::testing::SoakHand& hand = turn.hand;
                    const long long seen = (inPlay ? 1 : 0) + (hero ? 2 : 0);
                    if (!finger.down) hand.Frame(seen, seen, extra ? Vector2(360, 1230) : kStick);
                    if (inPlay && !finger.down && !hand.busy() && frame >= nextGesture &&
                        policy != Policy::Purposeful && Random::Range(0, 20) == 0 && hand.Untidy(kStick)) {
                        nextGesture = frame + 1;
                    }
                    if (inPlay && !hand.busy()) {
                        if (finger.down && frame >= finger.until) {
                            // A second's drag turns the hero the stick's way and walks him, unless a wall,
                            // a block or another fighter stops him.
                            if (finger.steering && hero && hero == finger.who.get() && frame - finger.begun >= 60) {
                                const float moved = glm::length(hero->transform()->position() - finger.from);
                                const float off = OffHeading(hero, finger.at);
                                if (moved < 1 && off > 20)
                                    watch.Fail("the stick held " + std::to_string(frame - finger.begun) +
                                               " frames moved the hero " + std::to_string(moved) + " and left him " +
                                               std::to_string(off) + " degrees off its way");
                            }
                            Lift(finger);  // lifting throws
                            nextGesture = frame + Random::Range(5, 40);
                        }
                        if (!finger.down && frame >= nextEdge) {
                            // Now and then all the way to a wall, the eight ways in turn.
                            const float a = 0.785398f * static_cast<float>(edge++ % 8);
                            Press(finger, kStick, frame, 60 * 3, true);
                            Step();
                            Drag(finger, StickAt(std::cos(a), std::sin(a)));
                            nextEdge = frame + 60 * Random::Range(10, 20);
                        } else if (!finger.down && frame >= nextGesture) {
                            if (policy == Policy::Careless) {
                                Press(finger, kStick, frame, Random::Range(6, 60), true);
                                Step();
                                Drag(finger, StickAt(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)));
                            } else if (policy == Policy::Random) {
                                if (Random::Range(0, 3) == 0) {
                                    // A tap or a hold anywhere, the HUD's buttons included.
                                    Press(finger, Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 1280.f)), frame,
                                          Random::Range(1, 30), false);
                                } else {
                                    Press(finger, kStick, frame, Random::Range(1, 120), false);
                                    Step();
                                    Drag(finger, Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 600.f)));
                                }
                            } else if (hero) {
                                // Line up with the nearest enemy across the arena, then let go to throw.
                                Controll* e = NearestEnemy(hero->transform()->position());
                                const float dx = e ? e->transform()->position().x - hero->transform()->position().x : 0;
                                const float dz = hero->transform()->position().z < 2 ? 0.3f : -0.6f;
                                if (std::fabs(dx) < 1 && !hero->onceHook) {
                                    Press(finger, Vector2(kStick.x, kStick.y), frame, 1, false);
                                } else {
                                    Press(finger, kStick, frame, static_cast<int>(Random::Range(10, 40)), true);
                                    Step();
                                    Drag(finger, StickAt(dx, dz * std::fabs(dx)));
                                }
                            }
                        } else if (finger.down && finger.steering && policy == Policy::Random &&
                                   Random::Range(0, 20) == 0) {
                            Drag(finger, Vector2(Random::Range(0.f, 720.f), Random::Range(0.f, 600.f)));
                        }
                    }

                    Step(1);
                    // Every kill of the hero pays the gold its plate shows, at once.
                    if (m->scores.size() > 0 && m->scores[0] > kills) {
                        kills = m->scores[0];
                        paid += IntOf(LabelText("t_gold"));
                    }
                    const int timer = IntOf(LabelText("t_timer"));
                    long long scoreSum = 0;
                    for (int s : m->scores) scoreSum += s;
                    long long where = 0;
                    if (Controll* h = fighter(0))
                        where = static_cast<long long>(std::lround(h->transform()->position().x * 2)) * 1000 +
                                std::lround(h->transform()->position().z * 2);
                    watch.Frame(inPlay && !m->finished && !hand.idling(),
                                timer * 1000000000LL + scoreSum * 1000000LL + where);
                }
                Lift(finger);
                turn.hand.Cancel();
                watch.Frame(false, 0);  // out of play: an extra minute taken is judged by this round's play
                if (!finished) return;  // the watch says the game never ended
                {
                    // The round's gold was paid kill by kill; the finish panel only shows its own.
                    Step(30);
                    ASSERT_NO_FATAL_FAILURE(backDoesNothing("Canvas/finishedPanal"));
                    EXPECT_EQ(Store::GetInt("Gold"), goldAtStart + paid);
                    EXPECT_EQ(LabelText("t_killsMax"), std::to_string(kills));
                    const int shown = IntOf(LabelText("t_goldEarn"));
                    EXPECT_GE(shown, 70);
                    EXPECT_LE(shown, 120);
                    const int before = Store::GetInt("Gold");
                    ASSERT_NO_FATAL_FAILURE(AnswerOffer(video == 1 && takeOffer, "Canvas/finishedPanal/ButtonRestart",
                                                        "Canvas/finishedPanal/ButtonMenu", "32"));
                    ASSERT_TRUE(StepUntil([] { return SceneManager::GetActiveScene().name == "menu"; }, 60));
                    Step(5);
                    EXPECT_EQ(Store::GetInt("Gold"), before + (video == 1 && takeOffer ? 2 * shown : 0));
                    EXPECT_EQ(LabelText("t_gold"), std::to_string(Store::GetInt("Gold")));
                }
            }
            watch.Ended();
        });
    EXPECT_EQ(report.ended, report.runs);
    EXPECT_EQ(report.frozen, 0);
    EXPECT_EQ(report.revivesPlayed, report.revivesTaken);
}

}  // namespace hook_arena::test
