#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/glass-ball/GlassBallContent.h"
#include "games/glass-ball/AdMobManager.h"
#include "games/glass-ball/BallManager.h"
#include "games/glass-ball/ButtonCanvas.h"
#include "games/glass-ball/GameManager3.h"
#include "games/glass-ball/Module.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "shell/testing/GameTest.h"

namespace glass_ball::testing {

using namespace platform;

class GlassBallTest : public shell::testing::GameTest<&glass_ball::RegisterModule> {
protected:
    void TearDown() override {
        AdMobManager::_AdMobInstance = nullptr;
        GameTest::TearDown();
    }
    static Vector2 ScreenOf(Vector2 world) {
        Camera* cam = Camera::main();
        Vector3 s = cam ? cam->WorldToScreenPoint(Vector3(world, 0)) : Vector3(world, 0);
        return {s.x, s.y};
    }
    static BallManager* bm() {
        GameObject* g = GameObject::Find("Balls");
        return g ? g->GetComponent<BallManager>() : nullptr;
    }
    static GameManager3* gm() {
        GameObject* g = GameObject::Find("GameManager");
        return g ? g->GetComponent<GameManager3>() : nullptr;
    }
    static ButtonCanvas* canvas() {
        GameObject* g = GameObject::Find("ButtonCanvas");
        return g ? g->GetComponent<ButtonCanvas>() : nullptr;
    }
    int GlassesLeft() {
        GameManager3* g = gm();
        return g ? static_cast<int>(g->glasses.size()) : -1;
    }
    bool Completed() { return Active("ButtonCanvas/LevelCompletePanel") != nullptr; }
    // Drags the aimed ball from its start point to x and lets go (as a journey's `drag` does).
    void DropAt(float x) { runner().Drag(ScreenOf({0, content::kBallY}), ScreenOf({x, content::kBallY}), 0.25f); }
    // Opens a level and closes its tutorial, if any, with a tap.
    bool Open(int level) {
        if (!Load(std::to_string(1000 + level))) return false;
        Step();
        if (Active("ButtonCanvas/Tut")) TapObject("ButtonCanvas/Tut");
        return true;
    }
    // Fixed steps come at 50 Hz against 60 Hz frames, so a level entered on a frame count of another
    // remainder modulo 6 meets its steps at other moments.
    static constexpr int kFramePhases = 6;
    void ToFramePhase(int phase) {
        while (Time::frameCount() % kFramePhases != phase) Step(1);
    }
    // Plays releases at the given x positions on the solution's timeline; true when the level
    // completes within a few seconds after the last one.
    bool PlayReleases(int level, const std::vector<float>& xs) {
        if (!Open(level)) return false;
        Seconds(content::kSolutionStart);
        for (float x : xs) {
            DropAt(x);
            Seconds(content::kSolutionGap);
        }
        return StepUntil([&] { return Completed(); }, 60 * 6);
    }
};

}  // namespace glass_ball::testing
