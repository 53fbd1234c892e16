#pragma once
// Shared set-up of the hook arena tests: the shell and the arena module on a fresh engine, handles on
// the round's parts, and a small test arena whose fighters the test places by hand.
#include <gtest/gtest.h>

#include <string>

#include "content/hook-arena/HookScenes.h"
#include "games/hook-arena/Controll.h"
#include "games/hook-arena/GameManager_hook.h"
#include "games/hook-arena/MenuManager_hook.h"
#include "games/hook-arena/Module.h"
#include "games/hook-arena/NameTagCrowd.h"
#include "games/hook-arena/OnHook.h"
#include "games/hook-arena/SceneManager_hook.h"
#include "platform/desktop/Desktop.h"
#include "platform/physics3d/Collider.h"
#include "platform/ui/UI.h"
#include "shell/GlobalValue.h"
#include "shell/Service_hook.h"
#include "shell/testing/GameTest.h"

namespace hook_arena::test {

using namespace platform;

class HookTest : public shell::testing::GameTest<&hook_arena::RegisterModule> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Texts measured by the fonts that draw them, as the app's headless runs measure them.
        desktop::InstallPngWriter();
        shell::Service_hook::reviveCount = 0;
        shell::Service_hook::order_num1 = 99;
        Joystick::ResetAxes();
    }

    static SceneManager_hook* manager() { return SceneManager_hook::_instance.get(); }
    static MenuManager_hook* menu() {
        GameObject* go = GameObject::Find("MenuManager");
        return go ? go->GetComponent<MenuManager_hook>() : nullptr;
    }
    static shell::Service_hook* bridge() {
        GameObject* go = GameObject::Find("Main Camera");
        return go ? go->GetComponent<shell::Service_hook>() : nullptr;
    }
    static void SetTextOf(const std::string& name, const std::string& s) {
        GameObject* go = GameObject::Find(name);
        if (Text* t = go ? go->GetComponent<Text>() : nullptr) t->text = s;
    }
    static Controll* fighter(int n) {
        SceneManager_hook* m = manager();
        GameObject* go = m && n < static_cast<int>(m->players.size()) ? m->players[n].get() : nullptr;
        return go ? go->GetComponent<Controll>() : nullptr;
    }
    // A watched video for `order`, as the host reports it.
    void Watched(int order) {
        bridge()->CallVideo(order);
        HostAnswer("GetVideoCallback", "true");
        Step();
    }
    // The round scene with the host's video switch set; two frames in.
    void LoadGame(int videoAppear = 0) {
        shell::GlobalValue::SetVideoAppear(videoAppear);
        ASSERT_TRUE(Load("game"));
        Step(2);
        ASSERT_NE(manager(), nullptr);
    }

    // A small arena: a floor, two pivots per team, a manager for `players` fighters, and a joystick.
    // Bots stand still and never throw unless a test says so.
    void LoadArena(int players = 4) {
        SceneManager::Register("testArena", [players] {
            content::MainCamera({0, 30, -20}, {60, 0, 0}, 60, Color::black());
            content::Part(nullptr, {.name = "Floor", .pos = {0, -0.5f, 0}, .scale = {60, 1, 80}, .solid = true});
            for (float x : {-4.0f, 4.0f}) {
                GameObject* a = GameObject::Create("Pivot1");
                a->setTag("Pivot1");
                a->transform()->setPosition(Vector3(x, 0, -18));
                GameObject* b = GameObject::Create("Pivot2");
                b->setTag("Pivot2");
                b->transform()->setPosition(Vector3(x, 0, 40));
            }
            content::MakeGameManager();
            GameObject::Create("NameTags")->AddComponent<NameTagCrowd>();
            GameObject* m = GameObject::Create("SceneManager");
            m->AddComponent<AudioSource>();
            auto* sm = m->AddComponent<SceneManager_hook>();
            sm->totalPlayers = players;
            sm->gameTimer = 1000;
            GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* stick = GameObject::CreateWith<RectTransform>("Joystick", canvas->transform());
            static_cast<RectTransform*>(stick->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, {200, 200}, {200, 200});
            stick->AddComponent<Image>();
            stick->AddComponent<Joystick>();
            GameObject* score = GameObject::CreateWith<RectTransform>("t_yourScore", canvas->transform());
            score->AddComponent<Text>()->text = "0";
        });
        ASSERT_TRUE(Load("testArena"));
        Step(1);
        for (int i = 1; i < players; ++i) Freeze(i);
    }
    // A bot that stays put and throws only when told.
    static void Freeze(int n) {
        if (Controll* c = fighter(n)) {
            c->pivots.clear();
            c->targeMove = nullptr;
            c->timerMove = 1e9f;
            c->timerHook = 1e9f;
        }
    }
    // Puts fighter n at (x, 0, z) facing +z (team 1) or -z (team 2).
    static void Place(int n, float x, float z) {
        Controll* c = fighter(n);
        ASSERT_NE(c, nullptr);
        c->transform()->setPosition(Vector3(x, 0, z));
        c->transform()->setEulerAngles(Vector3(0, c->team == 1 ? 0.0f : 180.0f, 0));
        if (c->HookAim) c->HookAim->transform()->setPosition(c->transform()->position());
    }
    // Fighter n throws at a world heading (degrees from +z toward +x).
    static void ThrowAt(int n, float heading) {
        Controll* c = fighter(n);
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->HookAim.get(), nullptr);
        c->HookAim->transform()->setEulerAngles(Vector3(0, heading, 0));
        c->doHook = true;
    }
    static OnHook* hookOf(int n) {
        Controll* c = fighter(n);
        return c && c->HookCur ? c->HookCur->GetComponent<OnHook>() : nullptr;
    }
};

}  // namespace hook_arena::test
