#pragma once
// Small helpers shared by the core tests. Each test case runs in its own process, so the world,
// the clocks and every static start fresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace coretest {

using namespace platform;

inline void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) World::Get().Tick(dt);
}

// Every line the engine logs while it is alive.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        Log::SetSink([this](LogLevel, const std::string& l) { lines.push_back(l); });
    }
    ~LogCapture() { Log::SetSink({}); }
    bool Contains(const std::string& part) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
};

// A shared journal of callbacks, "<id>.<callback>".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}
inline void Note(const std::string& s) { Journal().push_back(s); }
inline long IndexOf(const std::string& s) {
    auto& j = Journal();
    auto it = std::find(j.begin(), j.end(), s);
    return it == j.end() ? -1 : static_cast<long>(it - j.begin());
}
inline int CountOf(const std::string& s) {
    auto& j = Journal();
    return static_cast<int>(std::count(j.begin(), j.end(), s));
}

// Writes every lifecycle callback to the journal.
struct Probe : Behaviour {
    std::string id = "?";
    Probe() = default;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Awake() override { Note(id + ".Awake"); }
    void OnEnable() override { Note(id + ".OnEnable"); }
    void Start() override { Note(id + ".Start"); }
    void Update() override { Note(id + ".Update"); }
    void FixedUpdate() override { Note(id + ".FixedUpdate"); }
    void LateUpdate() override { Note(id + ".LateUpdate"); }
    void OnDisable() override { Note(id + ".OnDisable"); }
    void OnDestroy() override { Note(id + ".OnDestroy"); }
};

inline Probe* AddProbe(GameObject* go, const std::string& id) { return go->AddComponent<Probe>(id); }

}  // namespace coretest
