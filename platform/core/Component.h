#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Methods.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
class Collider2D;
struct Collision;
struct Collision2D;
class World;

// Anything attached to a GameObject.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o) {}
    Component& operator=(const Component&) { return *this; }
    ~Component() override = default;

    GameObject* gameObject() const { return go_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Execution order of the class; lower runs first within a phase, then creation order.
    virtual int executionOrder() const { return 0; }
    // This component as a Behaviour, or nullptr; cheaper than a dynamic_cast in the engine's loops.
    inline Behaviour* asBehaviour();

    // A classifier's answer for this component's dynamic type, kept on the component because the UI
    // walk asks it of every component every frame (0: not asked yet; a copy starts unasked).
    uint16_t kindTag() const { return kindTag_; }
    void setKindTag(uint16_t k) const { kindTag_ = k; }

protected:
    GameObject* go_ = nullptr;

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    uint64_t seq_ = 0;  // creation order
    bool behaviour_ = false;
    mutable uint16_t kindTag_ = 0;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    Cloner cloner_ = nullptr;
};

// A component with an enabled flag and the lifecycle callbacks. Game components derive from it.
class Behaviour : public Component {
public:
    Behaviour() { MarkBehaviour(); }
    Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) { MarkBehaviour(); }
    Behaviour& operator=(const Behaviour&) { return *this; }
    ~Behaviour() override = default;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    // Pointer over this object's collider (2D or 3D), as the main camera sees it.
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseUpAsButton() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}

    // Named entry points of the class, for Invoke, SendMessage, content bindings and host answers.
    virtual void DeclareMethods(Methods&) {}
    const Methods& methods();
    bool CallMethod(const std::string& name, const MethodArg& arg = {});  // false if absent or arg did not fit

    // Routines end when the object is deactivated or destroyed; disabling the component does not end them.
    RoutineHandle StartRoutine(Routine r);
    RoutineHandle StartRoutine(const std::string& name);
    void StopRoutine(const RoutineHandle& h);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

private:
    friend class World;
    friend class GameObject;
    void MarkBehaviour();
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    bool dead_ = false;
    bool wantsUpdate_ = true, wantsFixed_ = true, wantsLate_ = true;
    int order_ = 0;
    const Methods* methods_ = nullptr;
};

inline Behaviour* Component::asBehaviour() { return behaviour_ ? static_cast<Behaviour*>(this) : nullptr; }
inline void Behaviour::MarkBehaviour() { behaviour_ = true; }

template <class T>
void Methods::Add(const std::string& name, Routine (T::*m)()) {
    PutRoutine(name, [m](Behaviour* b) { return (static_cast<T*>(b)->*m)(); });
    Put(name, [name](Behaviour* b, const MethodArg&) {
        b->StartRoutine(name);
        return true;
    });
}

}  // namespace platform
