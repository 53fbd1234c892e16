#pragma once
// Fixture for game and shell tests: a fresh engine with an in-memory store and a scripted host,
// driven in fixed 1/60 s frames. Only tests include this header.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/headless/Engine.h"
#include "platform/headless/Runner.h"
#include "platform/headless/Script.h"
#include "platform/headless/ScriptUi.h"
#include "platform/host/Bridge.h"
#include "platform/host/ScriptedHost.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/store/Store.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::headless {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Get().Reset();
        Time::ResetForTests();
        Input::Reset();
        Application::ClearQuit();
        host_ = std::make_shared<host::ScriptedHost>();
        EngineOptions o;
        o.seed = 12345;
        o.host = host_;
        Engine::Init(o);
    }
    void TearDown() override {
        Engine::Shutdown();
        World::Get().Reset();
    }

    host::ScriptedHost& host() { return *host_; }
    Runner& runner() { return runner_; }

    // Builds the scene now; a test usually registers it first with SceneManager::Register.
    bool Load(const std::string& scene) { return SceneManager::LoadImmediately(scene); }
    void Step(int frames = 1) { runner_.Step(frames); }
    void Seconds(float s) { runner_.Seconds(s); }
    void Tap(float x, float y) { runner_.Tap(Vector2(x, y)); }
    void Back() { runner_.Back(); }
    // Steps until the predicate holds; false after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    // The first active object at a path ("Canvas/GameOver/Replay"), or null.
    GameObject* Active(const std::string& path) {
        for (GameObject* g : FindAtPath(path))
            if (g->activeInHierarchy()) return g;
        return nullptr;
    }
    // Taps the screen centre of an active object; false (and a test failure) if it cannot.
    bool TapObject(const std::string& path) {
        GameObject* go = nullptr;
        for (GameObject* g : FindAtPath(path))
            if (g->activeInHierarchy()) go = go ? go : g;
        if (!go) {
            ADD_FAILURE() << "no active object at " << path;
            return false;
        }
        Vector2 at;
        std::string error;
        if (!ui::ScreenCenter(go, at, error)) {
            ADD_FAILURE() << "cannot tap " << path << ": " << error;
            return false;
        }
        runner_.Tap(at);
        return true;
    }
    // Queues a host answer to "Main Camera"; it arrives at the start of the next Step.
    void HostAnswer(const std::string& callback) { host::Bridge::Answer("Main Camera", callback); }
    void HostAnswer(const std::string& callback, const std::string& arg) {
        host::Bridge::Answer("Main Camera", callback, arg);
    }
    // Texts visible on screen in the last frame.
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        std::string error;
        if (!ui::VisibleTexts(texts, error)) ADD_FAILURE() << "visible texts: " << error;
        return texts;
    }
    bool HasText(const std::string& part) {
        for (auto& t : Texts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }
    // The screen box of an object: a UI element's rect, else its renderer's bounds seen by the main camera.
    static Rect ScreenBox(GameObject* go) {
        if (!go) return {};
        if (auto* rt = go->GetComponent<RectTransform>()) return rt->ScreenRect();
        auto* r = go->GetComponent<Renderer>();
        Camera* cam = Camera::main();
        if (!r || !cam) return {};
        Bounds b = r->bounds();
        Vector3 lo = cam->WorldToScreenPoint(b.min()), hi = cam->WorldToScreenPoint(b.max());
        return Rect::MinMax({std::min(lo.x, hi.x), std::min(lo.y, hi.y)}, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
    }
    static Rect ScreenBox(const std::string& path) { return ScreenBox(GameObject::Find(path)); }
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    }
    // The string of the Text at a path ("Canvas/Panel/Score"), so a test reads which label shows what.
    static std::string LabelText(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        Text* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text : "<no text at " + path + ">";
    }

private:
    std::shared_ptr<host::ScriptedHost> host_;
    Runner runner_;
};

}  // namespace platform::headless
