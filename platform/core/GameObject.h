#pragma once
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {

class GameObject;
void DontDestroyOnLoad(Object* obj);
GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays);

class GameObject final : public Object {
public:
    // New object in the scene being built or the active scene. The pointer is valid for this frame;
    // keep a Ref<GameObject> across frames.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    // Same, with a transform of a derived kind (RectTransform for UI).
    template <class TT>
    static GameObject* CreateWith(const std::string& name, Transform* parent = nullptr) {
        auto t = std::make_unique<TT>();
        t->cloner_ = [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<TT>(static_cast<const TT&>(src));
        };
        return CreateImpl(name, parent, std::move(t));
    }
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& tag() const { return tag_; }
    void setTag(const std::string& t) { tag_ = t; }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool isTemplate() const { return template_; }
    bool keptAcrossLoads() const;

    Transform* transform() const { return transform_; }

    template <class T, class... A>
    T* AddComponent(A&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every behaviour of this object that has it; false if none had it.
    bool SendMessage(const std::string& method, const MethodArg& arg = {}, bool requireReceiver = false);
    void BroadcastMessage(const std::string& method, const MethodArg& arg = {});

    // First active object by name (or "Root/child/path"), skipping objects pending destruction.
    static GameObject* Find(const std::string& nameOrPath);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);  // creation order
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Engine side.
    void OnParentChanged();
    void AttachComponent(std::unique_ptr<Component> c, bool wake);

private:
    friend class World;
    GameObject() = default;
    static GameObject* CreateImpl(const std::string& name, Transform* parent, std::unique_ptr<Transform> t);
    static GameObject* CloneTree(const GameObject* src, Transform* parent, detail::CloneContext& ctx, bool top);
    friend GameObject* Instantiate(const GameObject*, Transform*, bool);
    friend void DontDestroyOnLoad(Object*);
    void RefreshActive(bool notify);
    void MarkActive(std::vector<Ref<GameObject>>& changed);
    void NotifyActive(bool now);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool template_ = false;
    bool kept_ = false;     // set on the root by DontDestroyOnLoad
    bool tearing_ = false;  // being deleted by the world right now
    uint64_t seq_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

// Marks the object (its root) to survive scene loads.
void DontDestroyOnLoad(Object* obj);
// Destroys at the end of this frame, or after `delay` seconds of scaled time.
void Destroy(Object* obj, float delay = 0.0f);
template <class T>
void Destroy(const Ref<T>& r, float delay = 0.0f) {
    Destroy(static_cast<Object*>(r.get()), delay);
}

// Copies a live object or a template with all component values; handles into the copied hierarchy
// point at the copy. The copy wakes at once (unless a scene is being built).
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
requires std::is_base_of_v<Component, T> T* Instantiate(const T* original, const Vector3& position,
                                                        const Quaternion& rotation, Transform* parent = nullptr) {
    if (!original) return nullptr;
    GameObject* go = Instantiate(original->gameObject(), position, rotation, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

// ---- templates ----

namespace detail {
// dynamic_cast<T*>(c), remembered per dynamic type: lookups by type (GetComponent, FindObjectsOfType)
// ask it of every component they pass, often every frame, and a failed cast walks the class tree.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);  // an interface beside Component: a cross cast
    } else {
        struct Slot {
            const std::type_info* type = nullptr;
            bool is = false;
        };
        const std::type_info* ti = &typeid(*c);
        if (ti == &typeid(T)) return static_cast<T*>(c);  // the usual find: the very type asked for
        // Type records sit close together, so their addresses are mixed before picking a slot:
        // neighbours sharing a slot would cast again on every turn.
        thread_local Slot slots[64];
        Slot& s = slots[(reinterpret_cast<uintptr_t>(ti) * 0x9E3779B97F4A7C15ull) >> 58];
        if (s.type != ti) s = {ti, dynamic_cast<T*>(c) != nullptr};
        return s.is ? static_cast<T*>(c) : nullptr;
    }
}
}  // namespace detail

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(!std::is_base_of_v<Transform, T>, "the transform comes with the object");
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    if constexpr (std::is_copy_constructible_v<T>)
        c->cloner_ = [](const Component& src) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(src));
        };
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        auto* b = static_cast<Behaviour*>(raw);
        if constexpr (requires { &T::Update; })
            b->wantsUpdate_ = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
        if constexpr (requires { &T::FixedUpdate; })
            b->wantsFixed_ = !std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
        if constexpr (requires { &T::LateUpdate; })
            b->wantsLate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
    }
    AttachComponent(std::move(c), true);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get())) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
    return out;
}
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform_->children())
        if (T* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* ch : transform_->children())
        for (T* t : ch->gameObject()->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return go_ ? go_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return go_ ? go_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent() const {
    return go_ ? go_->GetComponentInParent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return go_ ? go_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return go_ ? go_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}

}  // namespace platform

#include "platform/core/World.h"

namespace platform {
template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* g : World::Get().Objects()) {
        if ((!includeInactive && !g->activeInHierarchy()) || g->isPendingDestroy()) continue;
        T* t = g->GetComponent<T>();
        if (!t) continue;
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            if (includeInactive || t->enabled()) return t;
        } else {
            return t;
        }
    }
    return nullptr;
}
template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* g : World::Get().Objects())
        if ((includeInactive || g->activeInHierarchy()) && !g->isPendingDestroy())
            for (auto& c : g->components_)
                if (auto* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
    return out;
}
}  // namespace platform
