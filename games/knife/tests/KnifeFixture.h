#pragma once
// Shared set-up of the knife tests: the shell and the knife module registered on a fresh engine.
#include <functional>
#include <string>

#include "games/knife/Circle.h"
#include "games/knife/Game2Manager.h"
#include "games/knife/GamePlayManager.h"
#include "games/knife/Knife.h"
#include "games/knife/Module.h"
#include "platform/headless/TestSupport.h"
#include "platform/services/Services.h"
#include "platform/tween/Tween.h"
#include "shell/ShellModule.h"

namespace knife::test {

class KnifeTest : public platform::headless::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell::ShellModule::Register();
        knife::RegisterModule();
        platform::Vibration::ResetForTests();
        platform::AudioLog::Clear();
    }

    GamePlayManager* gm() { return GamePlayManager::instance.get(); }
    Circle* circle() { return gm() ? gm()->currentCircle.get() : nullptr; }

    // Steps until the predicate holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // Stops the log turning and takes away its obstacles and apples, so throws land on bare wood.
    void FreezeAndClearLog() {
        Circle* c = circle();
        ASSERT_NE(c, nullptr);
        Seconds(0.35f);  // the log has grown to its full size
        platform::Tweens::Kill(c->gameObject());
        c->transform()->setLocalEulerAngles(platform::Vector3(0, 0, 0));
        for (platform::Transform* ch : c->transform()->children()) platform::Destroy(ch->gameObject());
        Step();
    }

    // Puts an object from a template on the rim of the current log at `angle` (90 is straight below).
    platform::GameObject* PlaceOnRim(platform::GameObject* templ, float angle, float gap, float offset) {
        Circle* c = circle();
        platform::GameObject* go = platform::Instantiate(templ, c->transform());
        Circle::setPosInCircle(c, go->transform(), angle, gap, offset);
        return go;
    }

    platform::GameObject* PlaceObstacleBelow() {
        platform::GameObject* go = PlaceOnRim(gm()->knifePrefab->gameObject(), 90, 0.12f, 90);
        auto* k = go->GetComponent<Knife>();
        k->isFire = k->isHitted = true;
        k->setCollidersEnabled(true);
        go->transform()->setLocalScale(platform::Vector3(0.65f, 0.65f, 0.65f));
        return go;
    }

    // Waits for a knife ready below the log, then taps once.
    void Throw() {
        ASSERT_TRUE(StepUntil([&] {
            return gm()->currentKnife && !gm()->currentKnife->isFire &&
                   gm()->currentKnife->transform()->localPosition().y > -0.01f;
        })) << "no knife waiting";
        Tap(360, 300);
    }

    // Starts the play scene at a stage of our choosing.
    void StartPlayAt(int stage) {
        ASSERT_TRUE(Load("TGame2"));
        gm()->isDebug = true;
        gm()->cLevel = stage;
        Step();
    }
};

}  // namespace knife::test
