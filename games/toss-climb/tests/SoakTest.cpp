// Whole climbs played headless over many seeds by careless, purposeful and random players, from the
// start sign (pressed or not) to the result screen, with the video offer taken, refused or left. The
// watch judges what a player relies on; the result's numbers are checked against the store.
#include <random>

#include "games/toss-climb/TwoDecimals.h"
#include "games/toss-climb/tests/TossFixture.h"
#include "platform/core/Random.h"
#include "platform/store/Store.h"
#include "shell/GlobalValue.h"
#include "shell/testing/Soak.h"

namespace toss_climb::test {
namespace {

using namespace platform;
using ragdoll_duel::Global;

using Policy = shell::testing::SoakPolicy;

class TossSoak : public TossTest {
protected:
    std::string Label(const std::string& path) {
        GameObject* go = Active(path);
        auto* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // True while the character is a little under a shooter, inside its window.
    bool UnderAShooter() {
        MoveShootedCharacter* c = character();
        const float y = height();
        for (GameObject* s : GameObject::FindGameObjectsWithTag("Shooter")) {
            const float sy = s->transform()->position().y;
            if (y < sy - 0.3f && y > sy - 1.2f * c->distanceDeTir) return true;
        }
        return false;
    }

    void Play(Policy policy, uint32_t seed, shell::testing::SoakWatch& watch, shell::testing::SoakHand& hand) {
        Store::DeleteAll();
        const int video = seed % 2;
        shell::GlobalValue::SetVideoAppear(video);
        shell::GlobalValue::SetCoin(100);
        Store::SetFloat("BestScore", seed % 3 == 0 ? 0.f : 300.f);
        Random::InitState(seed);
        std::mt19937 rng(seed);
        auto chance = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng) == 0; };
        ASSERT_TRUE(Load("pombletoss"));
        Step(2);
        const bool pressSign = !chance(4);
        int throws = 0;
        for (int frame = 0; frame < 60 * 180 && !Global::GameOver; ++frame) {
            // In play once the climb has begun: from then on the character is always moving.
            watch.Frame(MoveShootedCharacter::speed != 0 && !hand.idling(),
                        static_cast<long long>(height() * 1000) * 1000 + static_cast<long long>(Global::Score));
            if (pressSign && frame == 20 && Active("TapTostart")) TapObject("TapTostart");
            // A swept tap after each change the player sees: the climb starting, a fall turning into a
            // rise (a throw caught), points scored.
            const long long seen =
                (MoveShootedCharacter::speed != 0 ? 1 : 0) + (MoveShootedCharacter::speed > 0 ? 2 : 0);
            hand.Frame(seen + 4LL * static_cast<long long>(Global::Score), seen, Vector2(20, 700));
            if (hand.busy() || (policy != Policy::Purposeful && chance(300) && hand.Untidy(Vector2(20, 700)))) {
                Step();
                continue;
            }
            bool tap = false;
            switch (policy) {
                case Policy::Careless: tap = chance(40); break;
                case Policy::Purposeful:
                    // Throws while falling just under a shooter; tires after eight throws.
                    tap = throws < 8 && (MoveShootedCharacter::speed <= 0) && UnderAShooter() && chance(3);
                    break;
                case Policy::Random: tap = chance(12); break;
            }
            if (tap) {
                ++throws;
                if (policy == Policy::Random)
                    Tap(std::uniform_real_distribution<float>(10, 710)(rng),
                        std::uniform_real_distribution<float>(10, 1270)(rng));
                else TapSky();
            } else {
                Step();
            }
        }
        hand.Cancel();                  // the finger off before the result's buttons
        if (!Global::GameOver) return;  // never ended: the watch says so
        Seconds(1.5f);
        // The result shows this run's height and the stored best, as stored.
        const std::string last = TwoDecimals(MoveShootedCharacter::currentHighDistance) + "m";
        if (Label("Canvas/Result/LastScore") != last)
            watch.Fail("result shows \"" + Label("Canvas/Result/LastScore") + "\" for " + last);
        const float best = Store::GetFloat("BestScore", 0);
        if (best > 0 && Label("Canvas/Result/HighScore") != "最高分: " + TwoDecimals(best) + "m")
            watch.Fail("best shows \"" + Label("Canvas/Result/HighScore") + "\", stored " + TwoDecimals(best));
        if (best < MoveShootedCharacter::currentHighDistance) watch.Fail("the run's height beat the stored best");
        if (video == 1) {
            if (!Active("Canvas/VideoBtn")) {
                watch.Fail("no video offer with the switch on");
            } else if (!chance(3)) {
                const bool watched = !chance(3);
                TapObject("Canvas/VideoBtn");
                Step();
                HostAnswer("GetVideoCallback", watched ? "true" : "false");
                Step(2);
                if (shell::GlobalValue::Coin() != (watched ? 600 : 100))
                    watch.Fail("coins " + std::to_string(shell::GlobalValue::Coin()) + " after the video");
            }
        } else if (Active("Canvas/VideoBtn")) {
            watch.Fail("a video offer with the switch off");
        }
        watch.Ended();
    }
};

// Every climb ends, the character keeps moving while it is in play, and the result agrees with the store.
TEST_F(TossSoak, WholeClimbsOverManySeeds) {
    shell::testing::SoakOverSeeds("toss-climb", shell::testing::SoakSeeds(30), 8.f,
                                  [&](shell::testing::SoakTurn& t) { Play(t.policy, t.seed, t.watch, t.hand); });
}

}  // namespace
}  // namespace toss_climb::test
