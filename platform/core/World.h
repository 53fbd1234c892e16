#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Methods.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Component;
class Behaviour;

// Points in a frame where engine modules (input, physics, tweens, rendering, store) plug in.
enum class Phase {
    FrameStart,       // input snapshot
    FixedStep,        // after FixedUpdate: physics step and its callbacks
    AfterLateUpdate,  // tweens, animators, particles
    Render,           // draw list
    EndOfFrame,       // after end-of-frame routines (screenshots)
    AfterFrame,       // after destroys and scene loads (store commit)
    SceneUnloading,   // before a scene's objects are destroyed
    SceneLoaded,      // after a new scene has been built and woken
    Count
};

struct RoutineState {
    Routine::Handle handle;
    std::shared_ptr<LifeToken> ownerToken;
    Behaviour* owner = nullptr;
    std::string name;
    enum class Wait { None, Frame, Seconds, Realtime, Fixed, EndOfFrame, Until, While, Child } wait = Wait::None;
    double until = 0;
    int yieldFrame = 0;
    std::function<bool()> predicate;
    std::shared_ptr<RoutineState> child;
    std::weak_ptr<RoutineState> self;
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one to finish
    bool nested = false;  // started by `co_await Routine`: stopped together with its parent
    bool done = false, running = false, stopRequested = false;
};

// The one engine instance: owns the objects, runs the frame, routines, delayed calls and loads.
class World {
public:
    static World& Get();

    void Tick(float realDelta);
    int AddHook(Phase phase, std::function<void()> fn);
    void RemoveHook(int id);
    // Runs fn at the start of the next tick, before Update (host answers, scripted events).
    void Post(std::function<void()> fn);

    const std::vector<GameObject*>& Objects() const { return objects_; }  // creation order, no templates

    // While building (a scene or a copy), components are woken only when the outermost build ends,
    // so they see every value the builder sets.
    void BeginBuild(bool asTemplate = false);
    void EndBuild();
    bool building() const { return !buildStack_.empty(); }
    bool buildingTemplate() const { return templateDepth_ > 0; }
    // True while the outgoing scene's objects are being torn down by a load.
    bool unloading() const { return unloading_ > 0; }

    // Destroys every object, kept ones too, and forgets routines and delayed calls (tests).
    void Reset();

    // --- engine internals used by GameObject, Behaviour and SceneManager ---
    void RegisterObject(GameObject* go);
    void RegisterBehaviour(Behaviour* b, bool wake);
    void Wake(Behaviour* b);
    void Enable(Behaviour* b);
    void Disable(Behaviour* b);
    void MarkDestroy(Object* obj, float delay);
    void DestroyNow(GameObject* go);  // immediate, for scene unload
    void DestroySceneObjects();
    RoutineHandle StartRoutine(Behaviour* owner, Routine r, const std::string& name = {});
    void StopRoutine(const std::shared_ptr<RoutineState>& st);
    void StopRoutines(Behaviour* owner, const std::string* name = nullptr);
    void AddInvoke(Behaviour* b, const std::string& name, float delay, float rate);
    void CancelInvokes(const Behaviour* b, const std::string* name);
    bool IsInvoking(const Behaviour* b, const std::string* name) const;
    void RunHooks(Phase p);
    int frameRoutineCount() const { return static_cast<int>(routines_.size()); }
    uint64_t NextSeq() { return ++seq_; }
    std::vector<GameObject*>& TemplateObjects() { return templates_; }

    std::function<void()> pendingSceneLoad;  // set by SceneManager, run at the end of the frame

private:
    World() = default;
    void MergePending();
    void RunStarts();
    void ResumeFixed();
    void ResumeFrame();
    void ResumeEndOfFrame();
    void Resume(const std::shared_ptr<RoutineState>& st);
    void Finish(RoutineState& st);
    void FireInvokes();
    void ProcessDestroys();
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);
    void TearDown(std::vector<GameObject*>& objs, std::vector<Component*>& comps);
    void CompactLists();

    std::vector<GameObject*> objects_;
    std::vector<GameObject*> templates_;
    std::vector<Behaviour*> updateList_, fixedList_, lateList_, pendingAdd_, startQueue_, buildQueue_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
    struct InvokeEntry {
        std::shared_ptr<LifeToken> token;
        Behaviour* target;
        std::string name;
        const Methods::Fn* fn;
        double at;
        float rate;
        bool cancelled = false;
    };
    std::vector<InvokeEntry> invokes_;
    struct DelayedDestroy {
        std::shared_ptr<LifeToken> token;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::shared_ptr<LifeToken>> destroyQueue_;
    std::vector<std::function<void()>> posted_;
    struct Hook {
        int id;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Hook> hooks_[static_cast<int>(Phase::Count)];
    int nextHook_ = 0;
    std::vector<bool> buildStack_;  // true for a template build
    int templateDepth_ = 0;
    uint64_t seq_ = 0;
    double fixedAccumulator_ = 0;
    bool listsDirty_ = false;
    int unloading_ = 0;
};

}  // namespace platform
