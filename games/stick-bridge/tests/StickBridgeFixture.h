#pragma once
// Shared set-up of the stick-bridge tests: the shell and this game on a fresh engine, with helpers
// that reach the scene's components and lay a stick of a chosen length.
#include <gtest/gtest.h>

#include <string>

#include "games/stick-bridge/DataManager.h"
#include "games/stick-bridge/GameManager.h"
#include "games/stick-bridge/HeroSelectionView.h"
#include "games/stick-bridge/HomePanelView.h"
#include "games/stick-bridge/InGameView.h"
#include "games/stick-bridge/Module.h"
#include "games/stick-bridge/Movement.h"
#include "games/stick-bridge/Stand.h"
#include "games/stick-bridge/UIManager1.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/store/Store.h"
#include "shell/AudioController.h"
#include "shell/GlobalValue.h"
#include "shell/testing/GameTest.h"

namespace stick_bridge::test {

using namespace platform;

class StickBridgeTest : public shell::testing::GameTest<&stick_bridge::RegisterModule> {
protected:
    // Where the stick's foot stands at the start of play (the start stand's right edge, course at 0).
    static constexpr float kFootX = -2.64f;
    // World length of one unit of stick scale in the scene.
    static constexpr float kStickUnit = 0.85f;
    // The first stand ahead: centre 7.8, width 3 (edges 6.3 and 9.3).
    static constexpr float kPerfectTip = 7.8f, kGoodTip = 6.7f;

    Movement* movement() {
        GameObject* go = GameObject::Find("Course");
        return go ? go->GetComponent<Movement>() : nullptr;
    }
    GameManager* gm() { return GameManager::Find(); }
    GameObject* hero() { return GameObject::Find("Player"); }
    Stand* stand(int i) {
        GameManager* m = gm();
        return m && m->pillars.size() > static_cast<size_t>(i) && m->pillars[static_cast<size_t>(i)]
                   ? m->pillars[static_cast<size_t>(i)]->GetComponent<Stand>()
                   : nullptr;
    }
    shell::AudioController* audio() { return shell::AudioController::instance.get(); }

    // Loads "TGame3", presses play and waits until a stick may grow.
    void StartPlay() {
        ASSERT_TRUE(Load("TGame3"));
        Step(2);
        ASSERT_TRUE(TapObject("Canvas/HomePanel/OnPlay"));
        ASSERT_TRUE(StepUntil([&] { return movement()->canPlay; }, 120));
    }
    // Holds the pointer for a frame, fixes the stick at `length` world units and releases it.
    void LayStick(float length) {
        runner().Press(Vector2(360, 300));
        Step();
        Movement* m = movement();
        m->targetScale.y = length / kStickUnit;
        m->stick->transform()->setLocalScale(m->targetScale);
        runner().Release();
        Step();
    }
    // Steps through the tip (0.3 s) until the walk has begun.
    bool TipDone() {
        return StepUntil([&] { return movement()->canMovePlayer || gm()->isGameOver; }, 60);
    }
    bool Playing(const Ref<AudioSource>& s) { return s && s->isPlaying(); }
    // The text of the active label at `path` ("<none>" when there is none).
    std::string LabelAt(const std::string& path) {
        GameObject* go = Active(path);
        Text* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

}  // namespace stick_bridge::test
