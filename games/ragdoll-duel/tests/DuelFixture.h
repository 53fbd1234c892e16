#pragma once
// The duel tests' fixture: the shell and the duel registered on a fresh engine, and short lookups.
#include <algorithm>
#include <string>

#include "games/ragdoll-duel/Global.h"
#include "games/ragdoll-duel/KVPlayerController.h"
#include "games/ragdoll-duel/Module.h"
#include "games/ragdoll-duel/PlayerTwoController.h"
#include "platform/Engine.h"
#include "platform/headless/ProcessValues.h"
#include "platform/headless/ScriptUi.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"
#include "platform/ui/RectTransform.h"
#include "shell/testing/GameTest.h"

namespace ragdoll_duel::test {

// A side's fighter on the stage, or null off the stages.
inline FighterController* Fighter(bool one) {
    platform::GameObject* go = platform::GameObject::Find(one ? "PlayerOne" : "PlayerTwo");
    if (!go) return nullptr;
    return one ? static_cast<FighterController*>(go->GetComponent<KVPlayerController>())
               : go->GetComponent<PlayerTwoController>();
}

class DuelTest : public shell::testing::GameTest<&ragdoll_duel::RegisterModule> {
protected:
    // The engine keeps, for the whole process, the active scene and the values it put back when a load
    // crosses from one game to another. Each case ends on a duel scene at the process's default values,
    // so that the next case's first duel load crosses nothing and starts from what that case set.
    void TearDown() override {
        if (!platform::SceneManager::Exists(Scene()) || !IsDuelScene(Scene())) Load("PombleMainMenu");
        platform::headless::ProcessValues{}.Restore();
        GameTest::TearDown();
    }
    static bool IsDuelScene(const std::string& s) {
        return s == "PombleMainMenu" || s == "1PlayerModeMenu" || s == "2PlayerModeMenu" || s.rfind("S", 0) == 0;
    }
    // Loads a scene and runs its first frame (the starts).
    void Open(const std::string& scene) {
        ASSERT_TRUE(Load(scene));
        Step();
    }
    static std::string Scene() { return platform::SceneManager::GetActiveScene().name; }
    static int Int(const std::string& key, int def = 0) { return platform::Store::GetInt(key, def); }
    static void SetInt(const std::string& key, int v) { platform::Store::SetInt(key, v); }
    static Global* global() {
        platform::GameObject* cam = platform::GameObject::Find("Main Camera");
        return cam ? cam->GetComponent<Global>() : nullptr;
    }
    template <class T>
    static T* OnCamera() {
        platform::GameObject* cam = platform::GameObject::Find("Main Camera");
        return cam ? cam->GetComponent<T>() : nullptr;
    }
    // Both players press their buttons in one frame and let go in the next.
    void PushBoth(platform::GameObject* one, platform::GameObject* two) {
        platform::Vector2 a, b;
        std::string error;
        ASSERT_TRUE(platform::headless::ui::ScreenCenter(one, a, error)) << error;
        ASSERT_TRUE(platform::headless::ui::ScreenCenter(two, b, error)) << error;
        platform::Input::PointerDown(0, a);
        platform::Input::PointerDown(1, b);
        Step();
        platform::Input::PointerUp(0, a);
        platform::Input::PointerUp(1, b);
    }
    // The engine carries the fixed steps' leftover time over a scene load; one frame with a tiny fixed
    // step uses it up, so the next stage steps exactly as in a fresh process.
    void FixedStepsFromZero() {
        platform::Time::setFixedDeltaTime(1e-4f);
        Step();
        platform::Time::setFixedDeltaTime(0.02f);
    }
    // Own active flag of a scene object found by path (inactive ones too).
    bool Shown(const std::string& path) {
        for (platform::GameObject* g : platform::headless::FindAtPath(path)) return g->activeSelf();
        ADD_FAILURE() << "no object at " << path;
        return false;
    }
};

}  // namespace ragdoll_duel::test
