/*
 * Drives the engine's frame: Tick runs hooks, posted calls, fixed steps, updates, routines,
 * delayed calls, late updates and destroys in a fixed order. New components wait in pendingAdd_
 * and startQueue_ and join the frame between passes, so a running loop does not have its list
 * reordered by them. Destruction is also deferred: MarkDestroy flags and queues, ProcessDestroys
 * collects, and TearDown calls back and then deletes. The lists hold raw pointers, so life tokens,
 * whose object pointer is tested before use, tell whether a target still exists. CompactLists must
 * therefore run before anything is deleted.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

World& World::Get() {
    static World* w = new World();  // never destroyed: statics of games may outlive main
    return *w;
}

// Ids start at 1, because the counter starts at 0 and is raised first. Hooks of one phase run in
// the order they were added.
int World::AddHook(Phase phase, std::function<void()> fn) {
    int id = ++nextHook_;
    hooks_[static_cast<int>(phase)].push_back({id, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

// Ids are shared by all phases, so the caller need not name the phase. An unknown id removes
// nothing.
void World::RemoveHook(int id) {
    for (auto& list : hooks_) std::erase_if(list, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(Phase p) {
    auto& list = hooks_[static_cast<int>(p)];
    // The size is read again on each pass, so a hook added to this phase by a running hook still
    // runs in the same call.
    for (size_t i = 0; i < list.size(); ++i) {
        auto fn = list[i].fn;  // shared: the hook may add or remove hooks while it runs
        (*fn)();
    }
}

void World::Post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

// Templates go to a list of their own, which keeps them out of Objects() and of the scene
// teardown, as both work from objects_.
void World::RegisterObject(GameObject* go) {
    if (go->isTemplate()) templates_.push_back(go);
    else objects_.push_back(go);
}

// The component is queued for the frame lists even when it is not woken. Runs keeps it idle there
// until it has started.
void World::RegisterBehaviour(Behaviour* b, bool wake) {
    pendingAdd_.push_back(b);
    if (!wake) return;
    if (building()) buildQueue_.push_back(b);
    else Wake(b);
}

// Builds nest, and templateDepth_ counts the template ones. With BeginBuild(true) and then
// BeginBuild(false), buildingTemplate() stays true until the outer build ends.
void World::BeginBuild(bool asTemplate) {
    buildStack_.push_back(asTemplate);
    if (asTemplate) ++templateDepth_;
}

void World::EndBuild() {
    if (buildStack_.empty()) return;
    if (buildStack_.back()) --templateDepth_;
    buildStack_.pop_back();
    if (!buildStack_.empty()) return;
    // Refresh active-in-hierarchy silently, then wake in execution order.
    auto queue = std::move(buildQueue_);
    // A moved-from vector has no guaranteed content, so it is cleared. Builds begun by an Awake
    // below then fill a fresh queue.
    buildQueue_.clear();
    std::stable_sort(queue.begin(), queue.end(), [](const Behaviour* a, const Behaviour* b) {
        return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
    });
    // Tokens are taken before the first Awake, because an Awake may delete a later component.
    // After that only its token may be read, not the pointer.
    std::vector<std::shared_ptr<LifeToken>> tokens;
    tokens.reserve(queue.size());
    for (Behaviour* b : queue) tokens.push_back(b->lifeToken());
    // A component whose object was destroyed by an earlier Awake of this build (a second copy of a
    // kept singleton) is not woken: it never runs and gets no OnDestroy.
    for (size_t i = 0; i < queue.size(); ++i)
        if (tokens[i]->object && !queue[i]->dead_ && !tokens[i]->pendingDestroy) Wake(queue[i]);
}

// Awake runs once per component, and not before its object is active in the hierarchy. A component
// refused here stays unawake, so a later call can still wake it.
void World::Wake(Behaviour* b) {
    if (b->awake_ || b->dead_ || !b->gameObject() || !b->gameObject()->activeInHierarchy()) return;
    b->awake_ = true;
    // The token is held across the callback: if Awake got the component deleted, b must not be
    // read again, not even for dead_.
    auto tok = b->lifeToken();
    b->Awake();
    if (!tok->object || b->dead_) return;
    Enable(b);
}

// Pairs with Disable through onEnableCalled_, so repeated calls give one OnEnable. Start is not
// called here but left to the next RunStarts. A component switched off and on before that is
// queued twice, and started_ makes the second entry harmless.
void World::Enable(Behaviour* b) {
    if (!b->awake_ || b->dead_ || b->onEnableCalled_ || !b->enabled_ || !b->gameObject()->activeInHierarchy()) return;
    b->onEnableCalled_ = true;
    if (!b->started_) startQueue_.push_back(b);
    b->OnEnable();
}

void World::Disable(Behaviour* b) {
    if (!b->onEnableCalled_) return;
    // Cleared before the callback, so an OnDisable that leads back here does not run a second
    // time.
    b->onEnableCalled_ = false;
    b->OnDisable();
}

// Moves new components into the sorted frame lists. It is called between passes, because an insert
// during an index loop would shift entries and make one run twice.
void World::MergePending() {
    if (pendingAdd_.empty()) return;
    auto add = std::move(pendingAdd_);
    pendingAdd_.clear();
    std::erase_if(add, [](Behaviour* b) { return b->dead_; });
    // Lower order_ first, and creation order among equals. The lists are kept sorted by this same
    // key, which upper_bound relies on: with orders 0 and 10 present, a new 5 lands between them.
    auto key = [](const Behaviour* a, const Behaviour* b) {
        return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
    };
    std::stable_sort(add.begin(), add.end(), key);
    auto insert = [&](std::vector<Behaviour*>& list, bool Behaviour::*want) {
        for (Behaviour* b : add)
            if (b->*want) list.insert(std::upper_bound(list.begin(), list.end(), b, key), b);
    };
    insert(updateList_, &Behaviour::wantsUpdate_);
    insert(fixedList_, &Behaviour::wantsFixed_);
    insert(lateList_, &Behaviour::wantsLate_);
}

// Starts what Enable queued. A Start may enable further components, which form the next round, so
// they start in this call too. After 64 rounds the rest stays queued for the next call, which
// keeps an endless chain from hanging the frame.
void World::RunStarts() {
    for (int guard = 0; guard < 64 && !startQueue_.empty(); ++guard) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        std::stable_sort(queue.begin(), queue.end(), [](const Behaviour* a, const Behaviour* b) {
            return a->order_ != b->order_ ? a->order_ < b->order_ : a->seq_ < b->seq_;
        });
        std::vector<std::shared_ptr<LifeToken>> tokens;
        tokens.reserve(queue.size());
        for (Behaviour* b : queue) tokens.push_back(b->lifeToken());
        for (size_t i = 0; i < queue.size(); ++i) {
            Behaviour* b = queue[i];
            if (!tokens[i]->object || b->dead_ || b->started_ || tokens[i]->pendingDestroy) continue;
            // Dropped from the queue without being started. As started_ stays false, Enable queues
            // the component again once it is switched back on.
            if (!b->onEnableCalled_ || !b->gameObject()->activeInHierarchy()) continue;
            b->started_ = true;
            b->Start();
        }
    }
}

// The gate for the per-frame callbacks. It is asked again just before each call, so a component
// disabled or destroyed earlier in the same pass is skipped.
static inline bool Runs(const Behaviour* b, const GameObject* go) {
    return b->started() && b->enabled() && go->activeInHierarchy() && !b->isPendingDestroy();
}

void World::Tick(float realDelta) {
    Time::BeginFrame(realDelta);
    RunHooks(Phase::FrameStart);

    // Taken out first, so a function posted by one of these waits for the next tick instead of
    // growing the list being walked.
    auto posted = std::move(posted_);
    posted_.clear();
    for (auto& fn : posted) fn();

    // A new scene's components start before its first fixed step.
    MergePending();
    RunStarts();

    // Leftover time carries over: with a step of 0.02 and a delta of 0.05, two steps run and about
    // 0.01 waits for the next frame.
    fixedAccumulator_ += Time::deltaTime_;
    int steps = 0;
    // The small tolerance keeps rounding from pushing a due step into the next frame. The test for
    // a positive step stops a zero step from looping up to the cap.
    while (fixedAccumulator_ >= Time::fixedDeltaTime_ - 1e-7 && Time::fixedDeltaTime_ > 0) {
        // With a step of 0.02, a delta of 1 second asks for 50 steps: 20 run, and the other 0.6
        // seconds are dropped from fixed time.
        if (++steps > 20) {
            fixedAccumulator_ = 0;  // too far behind: drop the backlog rather than spiral
            break;
        }
        fixedAccumulator_ -= Time::fixedDeltaTime_;
        Time::fixedTime_ += Time::fixedDeltaTime_;
        Time::inFixed_ = true;
        // Repeated in each step, so what one step creates can take part in the next one of the
        // same frame.
        MergePending();
        RunStarts();
        for (size_t i = 0; i < fixedList_.size(); ++i) {
            Behaviour* b = fixedList_[i];
            if (!b->dead_ && Runs(b, b->gameObject())) b->FixedUpdate();
        }
        RunHooks(Phase::FixedStep);
        ResumeFixed();
        Time::inFixed_ = false;
    }

    // Picks up what the fixed steps created, so it is started before its first Update.
    MergePending();
    RunStarts();
    for (size_t i = 0; i < updateList_.size(); ++i) {
        Behaviour* b = updateList_[i];
        if (!b->dead_ && Runs(b, b->gameObject())) b->Update();
    }
    ResumeFrame();
    FireInvokes();
    for (size_t i = 0; i < lateList_.size(); ++i) {
        Behaviour* b = lateList_[i];
        if (!b->dead_ && Runs(b, b->gameObject())) b->LateUpdate();
    }
    RunHooks(Phase::AfterLateUpdate);
    RunHooks(Phase::Render);
    ResumeEndOfFrame();
    RunHooks(Phase::EndOfFrame);
    // Deletion waits until here, after the update passes and the routines, so objects marked
    // during the frame stay readable until its end.
    ProcessDestroys();
    if (pendingSceneLoad) {
        // Moved out before it runs, so a load requested by this one is kept and runs at the end of
        // the next frame.
        auto load = std::move(pendingSceneLoad);
        pendingSceneLoad = nullptr;
        load();
        ProcessDestroys();  // objects the new scene destroyed while waking are gone before its first frame
    }
    RunHooks(Phase::AfterFrame);
}

// ---- routines ----

static bool Alive(const RoutineState& st) {
    // The order matters: owner may be read only after the token shows that it still exists.
    // enabled is not asked, so a routine goes on while its component is merely disabled, but not
    // once its object is inactive.
    return st.ownerToken && st.ownerToken->object && st.owner->gameObject() &&
           st.owner->gameObject()->activeInHierarchy();
}

// Runs the routine at once up to its first suspension, so the caller sees the effects of that
// first part on return. An empty routine gives an empty handle without a warning.
RoutineHandle World::StartRoutine(Behaviour* owner, Routine r, const std::string& name) {
    if (!r) return {};
    if (!owner || owner->dead_ || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warn("a routine", name.empty() ? "" : " (" + name + ")", " could not start: \"",
                  owner ? owner->name() : std::string("?"), "\" is inactive or gone");
        return {};
    }
    auto st = std::make_shared<RoutineState>();
    // The state takes over the coroutine frame from r, and Finish destroys it. The promise gets a
    // plain pointer back to the state, so the state has to outlive the frame.
    st->handle = r.Release();
    st->handle.promise().state = st.get();
    // A weak link, as a shared one would make the state own itself and never be freed.
    st->self = st;
    st->owner = owner;
    st->ownerToken = owner->lifeToken();
    st->name = name;
    st->yieldFrame = Time::frameCount();
    // Listed before its first part runs, so that StopRoutines can find it if that part asks for
    // its own stop.
    routines_.push_back(st);
    Resume(st);
    return RoutineHandle(st);
}

// Destroys the frame, and with it the routine's locals, so the coroutine must be suspended. A
// nested child is stopped too, while a separately started routine that was merely awaited goes on.
void World::Finish(RoutineState& st) {
    st.handle.destroy();
    st.handle = {};
    st.done = true;
    st.predicate = nullptr;
    // A nested routine belongs to the one that awaits it.
    auto child = std::move(st.child);
    if (child && child->nested) StopRoutine(child);
}

// Runs one stretch of the routine, up to its next suspension or its end. The wait is reset first,
// so what the stretch awaits sets it anew.
void World::Resume(const std::shared_ptr<RoutineState>& st) {
    if (st->done) return;
    st->wait = RoutineState::Wait::None;
    st->running = true;
    st->handle.resume();
    st->running = false;
    if (st->handle.done() || st->stopRequested) {
        bool finished = !st->stopRequested;
        Finish(*st);
        // Waiters are not resumed here after a stop. ResumeFrame lets them go on when it sees that
        // their child is done.
        if (!finished) return;
        // Whoever waits for this routine goes on in the same frame.
        auto waiters = std::move(st->waiters);
        for (auto& w : waiters) {
            auto ws = w.lock();
            // The list can hold stale entries: a waiter may have ended or moved on to another wait
            // since it signed up.
            if (!ws || ws->done || ws->running || ws->wait != RoutineState::Wait::Child || ws->child != st) continue;
            if (!Alive(*ws)) {
                StopRoutine(ws);
                continue;
            }
            Resume(ws);
        }
    }
}

void World::StopRoutine(const std::shared_ptr<RoutineState>& st) {
    if (!st || st->done) return;
    // A coroutine may be destroyed only while suspended. One that stops itself therefore runs on
    // to its next suspension, where Resume sees the flag and finishes it.
    if (st->running) {
        st->stopRequested = true;
        return;
    }
    Finish(*st);
}

// A null name matches all routines of the owner. The token test matters because a new component
// may sit at the address of a deleted one, and the old one's routines must not match it.
void World::StopRoutines(Behaviour* owner, const std::string* name) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto st = routines_[i];
        if (st->owner == owner && st->ownerToken && st->ownerToken->object && (!name || st->name == *name))
            StopRoutine(st);
    }
}

void World::ResumeFixed() {
    // The count is fixed up front: a routine started during this pass has already run its first
    // part and waits for the next step. Finished entries keep their place until ResumeFrame erases
    // them.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        auto st = routines_[i];
        if (st->done || st->wait != RoutineState::Wait::Fixed) continue;
        if (!Alive(*st)) {
            StopRoutine(st);
            continue;
        }
        Resume(st);
    }
}

void World::ResumeFrame() {
    using W = RoutineState::Wait;
    size_t n = routines_.size();
    int frame = Time::frameCount();
    for (size_t i = 0; i < n; ++i) {
        auto st = routines_[i];
        if (st->done) continue;
        if (!Alive(*st)) {
            StopRoutine(st);
            continue;
        }
        // A routine started in Update of frame 5 has yieldFrame 5, so this pass of frame 5 skips
        // it and frame 6 is the first to ask.
        if (st->yieldFrame >= frame) continue;  // yielded during this frame: no sooner than the next
        bool ready = false;
        switch (st->wait) {
            case W::Frame: ready = true; break;
            // The tolerance absorbs rounding: for a wait until 0.3, a clock at 0.2999995 counts as
            // there.
            case W::Seconds: ready = Time::time() >= st->until - 1e-6; break;
            case W::Realtime: ready = Time::unscaledTime() >= st->until - 1e-6; break;
            case W::Until: ready = !st->predicate || st->predicate(); break;
            case W::While: ready = !st->predicate || !st->predicate(); break;
            case W::Child: ready = !st->child || st->child->done; break;
            default: break;
        }
        if (ready) Resume(st);
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

void World::ResumeEndOfFrame() {
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        auto st = routines_[i];
        if (st->done || st->wait != RoutineState::Wait::EndOfFrame) continue;
        if (!Alive(*st)) {
            StopRoutine(st);
            continue;
        }
        Resume(st);
    }
}

// ---- delayed calls ----

void World::AddInvoke(Behaviour* b, const std::string& name, float delay, float rate) {
    if (!b) return;
    // Resolved once here: method tables are per class and never change after they are declared.
    const Methods::Fn* fn = b->methods().Find(name);
    if (!fn) {
        Log::Warn("Invoke: \"", b->name(), "\" has no method ", name);
        return;
    }
    // Written as a negation so that NaN, which fails any comparison, becomes 0 as well as negative
    // delays.
    if (!(delay >= 0.0f)) delay = 0.0f;
    invokes_.push_back({b->lifeToken(), b, name, fn, static_cast<double>(Time::time()) + delay, rate});
}

// Entries are marked, not erased, because a method called by FireInvokes may cancel while that
// loop is using indices. The loop erases them when it is done.
void World::CancelInvokes(const Behaviour* b, const std::string* name) {
    for (auto& e : invokes_)
        if (e.target == b && e.token->object && (!name || e.name == *name)) e.cancelled = true;
}

bool World::IsInvoking(const Behaviour* b, const std::string* name) const {
    for (auto& e : invokes_)
        if (!e.cancelled && e.target == b && e.token->object && (!name || e.name == *name)) return true;
    return false;
}

void World::FireInvokes() {
    // Entries added by the called methods lie past n, so even a zero delay waits for the next
    // frame.
    size_t n = invokes_.size();
    double now = Time::time();
    for (size_t i = 0; i < n; ++i) {
        if (invokes_[i].cancelled || !invokes_[i].token->object) {
            invokes_[i].cancelled = true;
            continue;
        }
        InvokeEntry& e = invokes_[i];
        if (now < e.at - 1e-6) continue;
        Behaviour* b = e.target;
        const Methods::Fn* fn = e.fn;
        // Settled before the call, so inside its method a one-shot call no longer counts as
        // pending. A repeat advances from its due time, not from now, so it does not drift: due at
        // 0.3 with rate 0.3, it is next due at 0.6.
        if (e.rate > 0) e.at += e.rate;
        else e.cancelled = true;
        if (b->dead_ || b->isPendingDestroy()) continue;
        // The call may add entries (the vector may grow, so `e` is not used past here) or cancel them.
        if (!(*fn)(b, MethodArg{}))
            Log::Warn("Invoke: method ", invokes_[i].name, " on \"", b->name(), "\" needs an argument");
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---- destruction ----

void World::MarkDestroy(Object* obj, float delay) {
    if (!obj) return;
    if (delay > 0.0f) {
        // The object is not flagged yet, so it goes on as usual until ProcessDestroys finds the
        // time reached.
        delayedDestroys_.push_back({obj->lifeToken(), static_cast<double>(Time::time()) + delay});
        return;
    }
    // Tells an object that was itself asked for from one that merely goes with its parent, which
    // gets pendingDestroy alone. It is set before the early return, so a child already going with
    // its parent is still recorded.
    obj->lifeToken()->destroyRequested = true;
    if (obj->lifeToken()->pendingDestroy) return;
    obj->lifeToken()->pendingDestroy = true;
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        std::vector<GameObject*> sub;
        CollectSubtree(go, sub);
        for (GameObject* g : sub) {
            g->lifeToken()->pendingDestroy = true;
            for (auto& c : g->components()) c->lifeToken()->pendingDestroy = true;
        }
    }
    destroyQueue_.push_back(obj->lifeToken());
}

// Parents come before their children in the list, so teardown callbacks run from the top down.
void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), out);
}

// Works in stages: callbacks, removal from the frame lists, end of routines, single components,
// detaching, deletion. A callback can still reach the other objects of the batch, as none is
// deleted before the callbacks are through.
void World::TearDown(std::vector<GameObject*>& objs, std::vector<Component*>& comps) {
    // Callbacks first, while everything is still in place.
    std::vector<std::shared_ptr<LifeToken>> toks;
    for (Component* c : comps) toks.push_back(c->lifeToken());
    for (size_t i = 0; i < comps.size(); ++i) {
        auto* b = comps[i]->asBehaviour();
        if (!b || !toks[i]->object || b->dead_) continue;
        Disable(b);
        // OnDestroy pairs with Awake: a component that was never woken gets neither.
        if (b->awake_) b->OnDestroy();
        b->dead_ = true;
    }
    // By index: an OnDestroy may add components (they are torn down with the rest) or destroy others.
    for (GameObject* g : objs) {
        Ref<GameObject> alive(g);
        for (size_t i = 0; alive && i < g->components().size(); ++i) {
            Component* c = g->components()[i].get();
            c->lifeToken()->pendingDestroy = true;
            auto* b = c->asBehaviour();
            if (!b || b->dead_) continue;
            Disable(b);
            if (!alive) break;
            if (b->awake_) b->OnDestroy();
            b->dead_ = true;
        }
    }
    for (GameObject* g : objs) g->lifeToken()->pendingDestroy = true;
    CompactLists();
    // Routines end with their owner, while its frame data is still in place.
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto& st = routines_[i];
        if (!st->done && st->ownerToken->object && st->owner->dead_) StopRoutine(std::shared_ptr<RoutineState>(st));
    }
    // Components removed on their own.
    for (size_t i = 0; i < comps.size(); ++i) {
        if (!toks[i]->object) continue;
        GameObject* g = comps[i]->gameObject();
        if (!g || g->isPendingDestroy()) continue;
        auto& list = const_cast<std::vector<std::unique_ptr<Component>>&>(g->components());
        std::erase_if(list, [&](const std::unique_ptr<Component>& p) { return p.get() == comps[i]; });
    }
    std::vector<GameObject*> doomed;
    doomed.reserve(objs.size());
    for (GameObject* g : objs)
        if (g->lifeToken()->object && !g->tearing_) {
            // An object can be listed twice, as when a child and then its parent were destroyed in
            // one frame. The flag admits it once, so it is deleted once.
            g->tearing_ = true;
            doomed.push_back(g);
        }
    auto isDoomed = [](const Transform* t) { return t && t->gameObject() && t->gameObject()->tearing_; };
    // Detach from survivors only: a doomed parent's child list simply goes with it (no quadratic erase).
    for (GameObject* g : doomed) {
        Transform* t = g->transform();
        if (t->parent_ && !isDoomed(t->parent_)) std::erase(t->parent_->children_, t);
        t->parent_ = nullptr;
        for (Transform* ch : t->children_)
            if (!isDoomed(ch)) ch->parent_ = nullptr;  // made below it during a callback: now a root
        t->children_.clear();
    }
    // Must come before the deletes, as the test reads each object.
    std::erase_if(objects_, [](GameObject* g) { return g->tearing_; });
    for (GameObject* g : doomed) delete g;
}

void World::CompactLists() {
    auto dead = [](Behaviour* b) { return b->dead_; };
    std::erase_if(updateList_, dead);
    std::erase_if(fixedList_, dead);
    std::erase_if(lateList_, dead);
    std::erase_if(pendingAdd_, dead);
    std::erase_if(startQueue_, dead);
    std::erase_if(buildQueue_, dead);
}

void World::ProcessDestroys() {
    double now = Time::time();
    for (auto& d : delayedDestroys_)
        if (d.token->object && now >= d.at - 1e-6) {
            Object* o = d.token->object;
            // An empty token marks the entry as used, so the erase below drops it.
            d.token.reset();
            MarkDestroy(o, 0.0f);
        }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.token || !d.token->object; });

    // Each round handles what the callbacks of the previous one destroyed: if a destroys b and b
    // destroys c, three rounds clear all three in this frame. After 16 rounds the rest stays
    // queued for the next call.
    for (int guard = 0; guard < 16 && !destroyQueue_.empty(); ++guard) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> objs;
        std::vector<Component*> comps;
        for (auto& tok : queue) {
            if (!tok->object) continue;
            if (auto* g = dynamic_cast<GameObject*>(tok->object)) CollectSubtree(g, objs);
            else if (auto* c = dynamic_cast<Component*>(tok->object)) comps.push_back(c);
        }
        TearDown(objs, comps);
    }
}

// Skips the queue and deletes before returning. The subtree is flagged first, so callbacks already
// see all of it as going.
void World::DestroyNow(GameObject* go) {
    if (!go || !go->lifeToken()->object) return;
    std::vector<GameObject*> objs;
    CollectSubtree(go, objs);
    for (GameObject* g : objs) {
        g->lifeToken()->pendingDestroy = true;
        for (auto& c : g->components()) c->lifeToken()->pendingDestroy = true;
    }
    std::vector<Component*> none;
    TearDown(objs, none);
}

void World::DestroySceneObjects() {
    ++unloading_;
    // Objects made by OnDisable/OnDestroy of the outgoing scene belong to it too: a few passes.
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<GameObject*> roots;
        // Testing roots alone means that a kept root saves its whole subtree. They are gathered
        // first because TearDown shrinks objects_.
        for (GameObject* g : objects_)
            if (!g->transform()->parent() && !g->keptAcrossLoads()) roots.push_back(g);
        if (roots.empty()) break;
        std::vector<GameObject*> objs;
        for (GameObject* r : roots) CollectSubtree(r, objs);
        for (GameObject* g : objs) {
            g->lifeToken()->pendingDestroy = true;
            for (auto& c : g->components()) c->lifeToken()->pendingDestroy = true;
        }
        std::vector<Component*> none;
        TearDown(objs, none);
        ProcessDestroys();  // whatever the teardown asked to destroy
    }
    --unloading_;
}

void World::Reset() {
    // With the flag cleared, kept objects count as scene objects for the teardown below. Hooks
    // stay registered.
    for (GameObject* g : objects_) g->kept_ = false;
    DestroySceneObjects();
    for (auto& st : routines_) StopRoutine(st);
    routines_.clear();
    invokes_.clear();
    delayedDestroys_.clear();
    destroyQueue_.clear();
    posted_.clear();
    pendingSceneLoad = nullptr;
    fixedAccumulator_ = 0;
}

}  // namespace platform
