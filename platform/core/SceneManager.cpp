/*
 * Keeps the table of scene builders and swaps the active scene by tearing down the old objects and
 * running the new builder. Each request is checked against the table first; a plain load is then
 * stored as the World's single pending closure, while an async load joins a queue whose front
 * entry is moved into that same slot by a late-update hook. Both routes end in Build, which sets
 * the active scene and raises the hooks and the loaded event. All state here is static and
 * unlocked.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Registrations.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {
namespace {
struct Entry {
    std::string name;
    SceneManager::Builder builder;
};
// Created on first use, so scenes may register during static initialisation in any order.
std::vector<Entry>& registry() {
    static std::vector<Entry> r;
    return r;
}
Scene active;
// -1 means that no request is waiting.
int pendingIndex = -1;
std::vector<std::shared_ptr<AsyncOperation>> pendingAsync;  // in request order; the first activates first
int asyncHook = 0;
int buildDepth = 0;  // a load is running (unload, build, wake, loaded handlers)
SceneManager::CrossingHook crossingHook;

// The index must already be in range; the callers check it.
void Build(int index) {
    World& w = World::Get();
    ++buildDepth;
    w.RunHooks(Phase::SceneUnloading);
    w.DestroySceneObjects();
    // Read the old owner before active is overwritten below. Without an active scene it stays
    // empty, and the crossing hook then runs whatever the new owner is.
    const std::string from = active.IsValid() ? Registrations::OwnerOf("scene", active.name) : std::string();
    const std::string to = Registrations::OwnerOf("scene", registry()[index].name);
    if (crossingHook && (!active.IsValid() || from != to)) crossingHook(from, to);
    // Set before the builder runs, so that code in the builder already sees the new scene and a
    // timeSinceLevelLoad of 0.
    active = Scene{registry()[index].name, index};
    Time::MarkLevelLoad();
    w.BeginBuild();
    registry()[index].builder();
    w.EndBuild();
    w.RunHooks(Phase::SceneLoaded);
    SceneManager::sceneLoaded().Invoke(active);
    --buildDepth;
}

// Requests made while the outgoing scene is torn down come from objects that are going away.
bool RefuseDuringUnload(const std::string& what) {
    if (!World::Get().unloading()) return false;
    Log::Warn("load of ", what, " requested while the previous scene unloads; ignored");
    return true;
}

// The latest request of a frame wins; one made during a load runs at the end of the next frame.
void Schedule(int index) {
    // The closure reads the index only when it runs, so requests for 2 and then 5 in one frame
    // build only 5.
    pendingIndex = index;
    World::Get().pendingSceneLoad = [] {
        int i = pendingIndex;
        // Cleared before Build, so a request made by the builder or a loaded handler is not wiped
        // afterwards.
        pendingIndex = -1;
        if (i >= 0) Build(i);
    };
}

// Installs the hook once, on the first async request; a non-zero id marks it as present.
void EnsureAsyncHook() {
    if (asyncHook) return;
    asyncHook = World::Get().AddHook(Phase::AfterLateUpdate, [] {
        if (pendingAsync.empty()) return;
        // Progress has no intermediate steps: a queued operation goes from 0 straight to 0.9.
        for (auto& op : pendingAsync)
            if (op->progress < 0.9f) op->progress = 0.9f;
        auto op = pendingAsync.front();
        // Only the front is considered, so an operation that withholds activation also holds back
        // those behind it. An occupied load slot makes it wait for a later frame.
        if (op->allowSceneActivation && !World::Get().pendingSceneLoad) {
            pendingAsync.erase(pendingAsync.begin());
            // The captured pointer keeps the operation alive even if the caller dropped its own.
            World::Get().pendingSceneLoad = [op] {
                Build(op->sceneIndex);
                op->progress = 1.0f;
                op->isDone = true;
            };
        }
    });
}
}  // namespace

// Registering a name again replaces the builder in place, so the build indices of all scenes stay
// the same.
void SceneManager::Register(const std::string& name, Builder builder) {
    if (!Registrations::Claim("scene", name)) return;
    for (auto& e : registry())
        if (e.name == name) {
            e.builder = std::move(builder);
            return;
        }
    registry().push_back({name, std::move(builder)});
}

void SceneManager::SetModuleCrossingHook(CrossingHook hook) { crossingHook = std::move(hook); }

bool SceneManager::Exists(const std::string& name) { return IndexOf(name) >= 0; }

int SceneManager::IndexOf(const std::string& name) {
    for (size_t i = 0; i < registry().size(); ++i)
        if (registry()[i].name == name) return static_cast<int>(i);
    return -1;
}

int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(registry().size()); }

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> out;
    for (auto& e : registry()) out.push_back(e.name);
    return out;
}

// True means that the load was scheduled; the active scene has not changed yet.
bool SceneManager::LoadScene(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        Log::Error("unknown scene \"", name, "\"; staying on \"", active.name, "\"");
        return false;
    }
    if (RefuseDuringUnload("\"" + name + "\"")) return false;
    Schedule(i);
    return true;
}

bool SceneManager::LoadScene(int index) {
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        Log::Error("unknown scene index ", index, "; staying on \"", active.name, "\"");
        return false;
    }
    if (RefuseDuringUnload("scene " + std::to_string(index))) return false;
    Schedule(index);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        Log::Error("unknown scene \"", name, "\"; staying on \"", active.name, "\"");
        return nullptr;
    }
    return LoadSceneAsync(i);
}

// Returns nullptr when the request is refused, so check the result. The operation is shared with
// the queue: the caller may change allowSceneActivation on it later.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
    if (index < 0 || index >= sceneCountInBuildSettings()) {
        Log::Error("unknown scene index ", index, "; staying on \"", active.name, "\"");
        return nullptr;
    }
    if (RefuseDuringUnload("scene " + std::to_string(index))) return nullptr;
    EnsureAsyncHook();
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = index;
    pendingAsync.push_back(op);
    return op;
}

void SceneManager::ReloadActiveScene() {
    if (!active.IsValid()) {
        Log::Warn("no active scene to reload");
        return;
    }
    if (RefuseDuringUnload("\"" + active.name + "\"")) return;
    Schedule(active.buildIndex);
}

Scene SceneManager::GetActiveScene() { return active; }
// An operation held at 0.9 also counts as pending.
bool SceneManager::loadPending() { return World::Get().pendingSceneLoad != nullptr || !pendingAsync.empty(); }

// True can also mean scheduled: inside a running load the scene is not built on return.
bool SceneManager::LoadImmediately(const std::string& name) {
    int i = IndexOf(name);
    if (i < 0) {
        Log::Error("unknown scene \"", name, "\"");
        return false;
    }
    if (buildDepth > 0 || World::Get().building()) {
        // Tearing down or building the scene from inside a load would pull it out from under itself.
        if (RefuseDuringUnload("\"" + name + "\"")) return false;
        Log::Warn("scene \"", name, "\" requested during a load; it loads at the end of the next frame");
        Schedule(i);
        return true;
    }
    Build(i);
    return true;
}

Event<const Scene&>& SceneManager::sceneLoaded() {
    static Event<const Scene&> e;
    return e;
}

}  // namespace platform
