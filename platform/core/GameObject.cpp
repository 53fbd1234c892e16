/*
 * Creates game objects, switches them on and off, passes messages, finds them and copies them.
 * Creation goes through CreateImpl, which hands the new object to the world and then parents it.
 * Activity is cached per object in activeInHierarchy_; RefreshActive recomputes it down the tree,
 * and NotifyActive turns a change into wake, enable or disable calls on the world. Instantiate
 * opens a build, lets CloneTree copy the hierarchy, then repairs handles between the copied
 * objects before closing the build.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <string_view>

#include "platform/core/World.h"

namespace platform {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return CreateImpl(name, parent, std::make_unique<Transform>());
}

// The back pointer, template flag and sequence number are set before the world or a parent sees
// the object. A parent on the other side of the template boundary is refused with a warning, and
// the object is still returned, without that parent.
GameObject* GameObject::CreateImpl(const std::string& name, Transform* parent, std::unique_ptr<Transform> t) {
    auto* go = new GameObject();
    go->name_ = name;
    World& w = World::Get();
    go->template_ = w.buildingTemplate();
    go->transform_ = t.get();
    t->go_ = go;
    t->seq_ = w.NextSeq();
    go->seq_ = t->seq_;
    go->components_.reserve(4);  // the transform and the usual few components without regrowing
    // The transform must stay at index 0: the destructor keeps that entry for last and CloneTree
    // starts copying components at 1.
    go->components_.push_back(std::move(t));
    w.RegisterObject(go);
    if (parent) {
        if (parent->gameObject() && parent->gameObject()->isTemplate() != go->template_) {
            Log::Warn("\"", name, "\" cannot be parented across a template boundary");
        } else {
            go->transform_->SetParent(parent, false);
        }
    }
    return go;
}

// The transform is destroyed last, so it still exists while the destructors of the other
// components run.
GameObject::~GameObject() {
    // Children are deleted by the world before their parent; components go in reverse order of adding.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

// Only the root's flag counts, so the answer for a child can change when it is moved under another
// root.
bool GameObject::keptAcrossLoads() const { return transform_->root()->gameObject()->kept_; }

// Takes ownership of the component. Its object and sequence number are set before registration,
// because registering may wake it. Behaviours on a template are never registered here.
void GameObject::AttachComponent(std::unique_ptr<Component> c, bool wake) {
    World& w = World::Get();
    c->go_ = this;
    c->seq_ = w.NextSeq();
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (auto* b = raw->asBehaviour()) {
        b->order_ = b->executionOrder();
        if (!template_) w.RegisterBehaviour(b, wake);
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive(!template_ && !World::Get().building());
}

void GameObject::OnParentChanged() { RefreshActive(!template_ && !World::Get().building()); }

// Recomputes the cached state from activeSelf_ and the parent's cached state, stopping when
// nothing changed. For example, switching on a child under an inactive parent gives false again,
// so its subtree isn't walked and no callback runs.
void GameObject::RefreshActive(bool notify) {
    Transform* p = transform_->parent();
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    if (!now) {
        activeInHierarchy_ = false;
        if (notify) NotifyActive(false);
        // Walks a copy of the list, since a callback below may reparent or add children.
        auto children = transform_->children();
        for (Transform* c : children) c->gameObject()->RefreshActive(notify);
        return;
    }
    // Activation: the whole subtree is active before any of it wakes, so an object's Awake and OnEnable
    // see its active children as active (and find their components) even though they wake after it.
    std::vector<Ref<GameObject>> woke;
    MarkActive(woke);
    if (!notify) return;
    for (const Ref<GameObject>& g : woke) {
        // A callback may have turned part of the subtree off again; that change notified it already.
        if (g && g->activeInHierarchy_) g->NotifyActive(true);
    }
}

// Adds objects parent first and stops at one that is off itself. With R on, its child A on and A's
// child B off, the list becomes R, A.
void GameObject::MarkActive(std::vector<Ref<GameObject>>& changed) {
    Transform* p = transform_->parent();
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (!now || activeInHierarchy_) return;
    activeInHierarchy_ = true;
    changed.emplace_back(this);
    for (Transform* c : transform_->children()) c->gameObject()->MarkActive(changed);
}

// Brings this object's behaviours in line with the new state. One that has not woken yet goes
// through Wake, later activations through Enable; switching off also stops its routines.
void GameObject::NotifyActive(bool now) {
    World& w = World::Get();
    // Copy: callbacks may add components.
    std::vector<Behaviour*> bs;
    for (auto& c : components_)
        if (auto* b = c->asBehaviour()) bs.push_back(b);
    for (Behaviour* b : bs) {
        // A callback flipped the object back (SetActive inside OnEnable/OnDisable): that nested
        // change has already brought every component and child in line with the new state.
        if (activeInHierarchy_ != now) return;
        if (now) {
            if (!b->awake_) w.Wake(b);
            else w.Enable(b);
        } else {
            w.Disable(b);
            w.StopRoutines(b);
        }
    }
}

bool GameObject::SendMessage(const std::string& method, const MethodArg& arg, bool requireReceiver) {
    bool any = false;
    // Collected up front, because a called method may add components and so move the vector's
    // storage.
    std::vector<Behaviour*> bs;
    for (auto& c : components_)
        if (auto* b = c->asBehaviour()) bs.push_back(b);
    Ref<GameObject> self(this);
    for (Behaviour* b : bs) {
        if (!self) break;
        // CallMethod stands left of the || so that it still runs after an earlier behaviour has
        // answered.
        if (b->methods().Find(method)) any = b->CallMethod(method, arg) || any;
    }
    if (!any && requireReceiver) Log::Warn("SendMessage ", method, " on \"", name_, "\" has no receiver");
    return any;
}

// The starting object gets the message even when inactive; below it, an inactive child is skipped
// with its whole subtree.
void GameObject::BroadcastMessage(const std::string& method, const MethodArg& arg) {
    SendMessage(method, arg, false);
    auto children = transform_->children();
    for (Transform* c : children)
        if (c->gameObject()->activeInHierarchy()) c->gameObject()->BroadcastMessage(method, arg);
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto& objs = World::Get().Objects();
    std::string_view path = nameOrPath;
    // "/Root/child/path" gives rootOnly true, first "Root" and rest "child/path"; "Root/" leaves
    // rest empty and finds Root itself; "/" alone finds nothing.
    bool rootOnly = !path.empty() && path.front() == '/';
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (first.empty()) return nullptr;
    for (GameObject* g : objs) {
        if (!g->activeInHierarchy_ || g->isPendingDestroy() || g->name_ != first) continue;
        if (rootOnly && g->transform_->parent()) continue;
        if (rest.empty()) return g;
        // If the rest of the path doesn't resolve under this match, the search goes on to the next
        // object of the same name.
        if (Transform* t = g->transform_->FindActive(std::string(rest))) return t->gameObject();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* g : World::Get().Objects())
        if (g->activeInHierarchy_ && !g->isPendingDestroy() && g->tag_ == tag) return g;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* g : World::Get().Objects())
        if (g->activeInHierarchy_ && !g->isPendingDestroy() && g->tag_ == tag) out.push_back(g);
    return out;
}

// Accepts an object or any component on it, and ignores null. The mark goes on the root, so the
// whole hierarchy is kept.
void DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go) return;
    go->transform()->root()->gameObject()->kept_ = true;
}

// Deletes nothing itself: after turning away null, transforms and templates, it leaves the request
// with the world.
void Destroy(Object* obj, float delay) {
    if (!obj) return;
    if (auto* t = dynamic_cast<Transform*>(obj)) {
        Log::Warn("a transform cannot be destroyed; destroy its object instead (\"", t->name(), "\")");
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(obj); g && g->isTemplate()) {
        Log::Warn("template \"", g->name(), "\" cannot be destroyed");
        return;
    }
    World::Get().MarkDestroy(obj, delay);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Warn("Instantiate of a missing object");
        return nullptr;
    }
    // An object destroyed this frame still exists until the frame ends, so it can be copied.
    World& w = World::Get();
    w.BeginBuild();
    detail::CloneContext ctx;
    // Saved and put back, so a copy made while another is under way leaves the outer context in
    // place.
    detail::CloneContext* saved = detail::CloneContext::current;
    detail::CloneContext::current = &ctx;
    GameObject* copy = GameObject::CloneTree(original, nullptr, ctx, true);
    detail::CloneContext::current = saved;
    std::sort(ctx.map.begin(), ctx.map.end());
    // Handles are fixed only after the whole tree is copied; one in the first child pointing at
    // the last child would have no map entry earlier.
    for (auto& [ref, fix] : ctx.refs) fix(ref, ctx);
    if (parent) {
        if (worldPositionStays) {
            copy->transform()->SetParent(parent, true);
        } else {
            copy->transform()->SetParent(parent, false);
        }
    }
    w.EndBuild();
    return copy;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original) {
        Log::Warn("Instantiate of a missing object");
        return nullptr;
    }
    World& w = World::Get();
    w.BeginBuild();
    GameObject* copy = Instantiate(original, parent, false);
    if (copy) {
        // Set after parenting, so this pose replaces the one taken over from the original, and
        // before this function's own EndBuild.
        copy->transform()->setPosition(position);
        copy->transform()->setRotation(rotation);
    }
    w.EndBuild();
    return copy;
}

GameObject* GameObject::CloneTree(const GameObject* src, Transform* parent, detail::CloneContext& ctx, bool top) {
    // The copy keeps the transform's kind and local pose; it is a scene object even when src is a template.
    const Transform& srcT = *src->transform_;
    std::unique_ptr<Transform> t;
    // A derived transform is copied by its own cloner; the plain copy below would slice it to a
    // Transform. The cloner is passed on so the copy can be copied too.
    if (srcT.cloner_) {
        std::unique_ptr<Component> tc = srcT.cloner_(srcT);
        t.reset(static_cast<Transform*>(tc.release()));
        t->cloner_ = srcT.cloner_;
    } else {
        t = std::make_unique<Transform>(srcT);
    }
    std::string name;
    // Room for the suffix: "Crate" reserves 13 characters and "Crate(Clone)" uses 12.
    name.reserve(src->name_.size() + 8);
    name.append(src->name_);
    if (top) name.append("(Clone)");
    GameObject* go = CreateImpl(name, nullptr, std::move(t));
    go->tag_ = src->tag_;
    go->layer_ = src->layer_;
    ctx.map.push_back({src, go});
    ctx.map.push_back({src->transform_, go->transform_});
    go->activeSelf_ = src->activeSelf_;
    if (parent) go->transform_->SetParent(parent, false);
    // Settles the active state without callbacks while only the transform is attached, so
    // components added below join an object whose state is already right.
    go->RefreshActive(false);
    for (size_t i = 1; i < src->components_.size(); ++i) {
        const Component* c = src->components_[i].get();
        if (c->lifeToken()->destroyRequested) continue;  // removed on its own this frame
        if (!c->cloner_) {
            Log::Warn("a component of \"", src->name_, "\" cannot be copied and is left out");
            continue;
        }
        std::unique_ptr<Component> cc = c->cloner_(*c);
        cc->cloner_ = c->cloner_;
        // AddComponent works these flags out from the static type, which is unknown here, so they
        // are carried over before the behaviour is registered.
        if (auto* b = cc->asBehaviour()) {
            auto* sb = static_cast<const Behaviour*>(c);
            b->wantsUpdate_ = sb->wantsUpdate_;
            b->wantsFixed_ = sb->wantsFixed_;
            b->wantsLate_ = sb->wantsLate_;
        }
        Component* raw = cc.get();
        go->AttachComponent(std::move(cc), true);
        ctx.map.push_back({c, raw});
    }
    for (Transform* ch : src->transform_->children())
        if (!ch->gameObject()->lifeToken()->destroyRequested) CloneTree(ch->gameObject(), go->transform_, ctx, false);
    return go;
}

}  // namespace platform
