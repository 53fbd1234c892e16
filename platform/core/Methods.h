/*
 * Lets code call a component's methods by name with a loosely typed argument. Each Add overload
 * wraps a member pointer in a uniform callable that checks the argument, converts it where allowed
 * and casts the receiver to the declaring class. Put files the callable under its name, and Find
 * returns it for the caller to invoke.
 */
#pragma once
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Behaviour;
class GameObject;

// The argument of a named call: none, one int, float, string or object.
using MethodArg = std::variant<std::monostate, int, float, std::string, GameObject*>;

// A class's table of public entry points by name. Filled once per class by DeclareMethods.
class Methods {
public:
    using Fn = std::function<bool(Behaviour*, const MethodArg&)>;  // false: argument did not fit

    // The argument is ignored, so a method without parameters accepts any call. The static_cast is
    // unchecked: the receiver must really be a T.
    template <class T>
    void Add(const std::string& name, void (T::*m)()) {
        Put(name, [m](Behaviour* b, const MethodArg&) {
            (static_cast<T*>(b)->*m)();
            return true;
        });
    }
    // Accepts a float too, dropping its fraction: 2.9 arrives as 2.
    template <class T>
    void Add(const std::string& name, void (T::*m)(int)) {
        Put(name, [m](Behaviour* b, const MethodArg& a) {
            // The comma operator runs the void call and then yields true, keeping call and result
            // in one return.
            if (auto* i = std::get_if<int>(&a)) return (static_cast<T*>(b)->*m)(*i), true;
            if (auto* f = std::get_if<float>(&a)) return (static_cast<T*>(b)->*m)(static_cast<int>(*f)), true;
            return false;
        });
    }
    // An int is widened to float, so callers need not match the number type exactly.
    template <class T>
    void Add(const std::string& name, void (T::*m)(float)) {
        Put(name, [m](Behaviour* b, const MethodArg& a) {
            if (auto* f = std::get_if<float>(&a)) return (static_cast<T*>(b)->*m)(*f), true;
            if (auto* i = std::get_if<int>(&a)) return (static_cast<T*>(b)->*m)(static_cast<float>(*i)), true;
            return false;
        });
    }
    // Strings are not converted from numbers; any other argument kind returns false without
    // calling the method.
    template <class T>
    void Add(const std::string& name, void (T::*m)(const std::string&)) {
        Put(name, [m](Behaviour* b, const MethodArg& a) {
            if (auto* s = std::get_if<std::string>(&a)) return (static_cast<T*>(b)->*m)(*s), true;
            return false;
        });
    }
    template <class T>
    void Add(const std::string& name, void (T::*m)(std::string)) {
        Put(name, [m](Behaviour* b, const MethodArg& a) {
            if (auto* s = std::get_if<std::string>(&a)) return (static_cast<T*>(b)->*m)(*s), true;
            return false;
        });
    }
    // A call without an argument passes nullptr, so methods declared this way must expect null.
    template <class T>
    void Add(const std::string& name, void (T::*m)(GameObject*)) {
        Put(name, [m](Behaviour* b, const MethodArg& a) {
            if (auto* g = std::get_if<GameObject*>(&a)) return (static_cast<T*>(b)->*m)(*g), true;
            if (std::holds_alternative<std::monostate>(a)) return (static_cast<T*>(b)->*m)(nullptr), true;
            return false;
        });
    }
    // A routine by name: calling it starts the routine on the receiver.
    template <class T>
    void Add(const std::string& name, Routine (T::*m)());

    using RoutineFn = std::function<Routine(Behaviour*)>;
    // Null when the name is unknown.
    const Fn* Find(const std::string& name) const;
    const RoutineFn* FindRoutine(const std::string& name) const;
    bool empty() const { return entries_.empty(); }
    std::vector<std::string> Names() const;

private:
    void Put(const std::string& name, Fn fn);
    void PutRoutine(const std::string& name, RoutineFn fn);
    // Vectors keep declaration order, at the price of a linear search.
    std::vector<std::pair<std::string, Fn>> entries_;
    std::vector<std::pair<std::string, RoutineFn>> routines_;
};

}  // namespace platform
