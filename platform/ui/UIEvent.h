#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"  // bindings hold Ref<GameObject>, whose copy needs the full type
#include "platform/core/Methods.h"
#include "platform/core/Object.h"

namespace platform {

class GameObject;

// A call made in content: a named method of a target behaviour (see Behaviour::DeclareMethods), or, with
// only a target object, the method sent to every behaviour of that object ("SetActive" switches the
// object). Handles in a binding are remapped when the hierarchy is copied.
struct UIBinding {
    enum class Arg { None, Int, Float, String, Object, Dynamic };
    Ref<Behaviour> target;
    Ref<GameObject> targetObject;
    std::string method;
    Arg kind = Arg::None;
    int intArg = 0;
    float floatArg = 0;
    std::string stringArg;
    Ref<GameObject> objectArg;

    MethodArg argument() const;
    // Makes the call; `dynamicArg` is the event's own value for Arg::Dynamic. False (and a log line) if
    // the target is gone or has no such method.
    bool Call(const MethodArg& dynamicArg) const;
};

// An event with bindings made in content (copied with the object) and listeners added at run time (not
// copied). Invoke calls the bindings in order, then the listeners in order.
template <class... A>
class UIEventT {
public:
    using Listener = std::function<void(A...)>;
    std::vector<UIBinding> persistent;

    UIEventT() = default;
    // A copy (Instantiate) keeps the bindings only; a move (a container growing) keeps everything.
    UIEventT(const UIEventT& o) : persistent(o.persistent) {}
    UIEventT(UIEventT&& o) noexcept
        : persistent(std::move(o.persistent)), listeners_(std::move(o.listeners_)), next_(o.next_) {}
    UIEventT& operator=(const UIEventT& o) {
        persistent = o.persistent;
        listeners_.clear();
        return *this;
    }
    UIEventT& operator=(UIEventT&& o) noexcept {
        persistent = std::move(o.persistent);
        listeners_ = std::move(o.listeners_);
        next_ = o.next_;
        return *this;
    }

    void AddPersistent(Behaviour* target, const std::string& method) {
        UIBinding b;
        b.target = target;
        b.method = method;
        persistent.push_back(std::move(b));
    }
    // A fixed argument: int, float (or double), bool (as int), string, or GameObject*.
    template <class T>
    void AddPersistent(Behaviour* target, const std::string& method, T arg) {
        UIBinding b;
        b.target = target;
        b.method = method;
        SetArg(b, arg);
        persistent.push_back(std::move(b));
    }
    // The method receives the event's value (bool as int).
    void AddPersistentDynamic(Behaviour* target, const std::string& method) {
        UIBinding b;
        b.target = target;
        b.method = method;
        b.kind = UIBinding::Arg::Dynamic;
        persistent.push_back(std::move(b));
    }
    // Sent to every behaviour of the object; "SetActive" with a bool/int argument switches the object.
    template <class T = std::monostate>
    void AddPersistentMessage(GameObject* target, const std::string& method, T arg = {}) {
        UIBinding b;
        b.targetObject = target;
        b.method = method;
        if constexpr (!std::is_same_v<T, std::monostate>) SetArg(b, arg);
        persistent.push_back(std::move(b));
    }

    int AddListener(Listener fn) {
        int id = ++next_;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.fn = nullptr;
    }
    int GetPersistentEventCount() const { return static_cast<int>(persistent.size()); }
    int listenerCount() const {
        int n = 0;
        for (auto& l : listeners_) n += l.fn ? 1 : 0;
        return n;
    }

    void Invoke(A... args) {
        MethodArg dyn = DynamicArg(args...);
        // Bindings may destroy this event's owner; work from copies.
        auto bindings = persistent;
        for (auto& b : bindings) b.Call(dyn);
        auto ls = listeners_;
        for (auto& l : ls)
            if (l.fn) l.fn(args...);
        std::erase_if(listeners_, [](const L& l) { return !l.fn; });
    }

private:
    struct L {
        int id;
        Listener fn;
    };
    template <class T>
    static void SetArg(UIBinding& b, const T& arg) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, bool> || std::is_integral_v<D>) {
            b.kind = UIBinding::Arg::Int;
            b.intArg = static_cast<int>(arg);
        } else if constexpr (std::is_floating_point_v<D>) {
            b.kind = UIBinding::Arg::Float;
            b.floatArg = static_cast<float>(arg);
        } else if constexpr (std::is_convertible_v<D, GameObject*> && !std::is_same_v<D, std::nullptr_t>) {
            b.kind = UIBinding::Arg::Object;
            b.objectArg = static_cast<GameObject*>(arg);
        } else if constexpr (std::is_same_v<D, std::nullptr_t>) {
            b.kind = UIBinding::Arg::Object;
        } else {
            b.kind = UIBinding::Arg::String;
            b.stringArg = std::string(arg);
        }
    }
    static MethodArg DynamicArg() { return {}; }
    template <class T>
    static MethodArg DynamicArg(const T& v) {
        using D = std::decay_t<T>;
        if constexpr (std::is_same_v<D, bool> || std::is_integral_v<D>) return static_cast<int>(v);
        else if constexpr (std::is_floating_point_v<D>) return static_cast<float>(v);
        else if constexpr (std::is_convertible_v<D, std::string>) return std::string(v);
        else if constexpr (std::is_convertible_v<D, GameObject*>) return static_cast<GameObject*>(v);
        else return {};
    }
    std::vector<L> listeners_;
    int next_ = 0;
};

using UIEvent = UIEventT<>;

}  // namespace platform
