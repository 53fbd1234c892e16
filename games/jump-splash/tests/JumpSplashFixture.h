#pragma once
// The jump-and-splash tests: the shell and this game on a fresh engine, with handles on the scene's parts.
#include <cmath>
#include <string>

#include "games/jump-splash/Module.h"
#include "games/jump-splash/UI.h"
#include "games/jump-splash/choseLevel.h"
#include "games/jump-splash/followCamera.h"
#include "games/jump-splash/gameOver.h"
#include "games/jump-splash/playerScript.h"
#include "games/jump-splash/tapToPlay.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "shell/testing/GameTest.h"

namespace jump_splash::test {

class JumpSplashTest : public shell::testing::GameTest<&jump_splash::RegisterModule> {
protected:
    template <class T>
    static T* OnCamera() {
        platform::GameObject* go = platform::GameObject::Find("Main Camera");
        return go ? go->GetComponent<T>() : nullptr;
    }
    static playerScript* Player() {
        platform::GameObject* go = platform::GameObject::Find("gameObje");
        return go ? go->GetComponent<playerScript>() : nullptr;
    }
    static platform::Rigidbody* Body() {
        platform::GameObject* go = platform::GameObject::Find("gameObje");
        return go ? go->GetComponent<platform::Rigidbody>() : nullptr;
    }
    // Loads "game2" and lets its start run.
    void LoadGame() {
        ASSERT_TRUE(Load("game2"));
        Step(2);
    }
    // Taps the empty middle of the field.
    void TapField() { Tap(360, 640); }
    void Launch() {
        LoadGame();
        TapField();
        ASSERT_TRUE(Player() && Player()->enabled());
    }
    // Steps until a landing allows a slam; false if the ball never lands.
    bool UntilLanded(int maxFrames = 400) {
        return StepUntil([] { return Player() && Player()->playerState; }, maxFrames);
    }
    // The next tile still to be scored, or null.
    static platform::GameObject* NextPaintTile() {
        playerScript* p = Player();
        if (!p) return nullptr;
        for (auto& t : p->spawnedObje)
            if (t && t->CompareTag("splash")) return t.get();
        return nullptr;
    }
    // Where a slam now would bring the ball down, on the plane of a resting ball.
    static platform::Vector3 SlamLanding() {
        playerScript* p = Player();
        platform::Vector3 at = p->transform()->position();
        const float g = 9.81f, h = std::max(0.0f, at.y - kRestY);
        const float s = (-12 + std::sqrt(144 + 2 * g * h)) / g;
        return platform::Vector3(at.x + p->xForce * s, kRestY, at.z + p->zForce * s);
    }
    // Plays one bounce: waits for the landing, then slams when the slam would land on the next tile's centre.
    bool PlayBounce() {
        if (!UntilLanded()) return false;
        platform::GameObject* target = NextPaintTile();
        if (!target) return false;
        for (int i = 0; i < 400; ++i) {
            playerScript* p = Player();
            if (!p || !p->playerState) return false;
            platform::Vector3 land = SlamLanding(), t = target->transform()->position();
            platform::Vector3 dir(p->xForce, 0, p->zForce);
            if ((t.x - land.x) * dir.x + (t.z - land.z) * dir.z <= 0.05f) {
                TapField();
                return true;
            }
            Step();
        }
        return false;
    }

    static constexpr float kRestY = -0.55f;
};

}  // namespace jump_splash::test
