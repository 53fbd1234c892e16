#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

namespace platform {

class Behaviour;
struct RoutineState;

// co_await targets inside a routine.
struct WaitForSeconds {
    float seconds;
};  // scaled time
struct WaitForSecondsRealtime {
    float seconds;
};  // unscaled time
struct NextFrame {};
struct WaitForFixedUpdate {};
struct WaitForEndOfFrame {};
// The predicate is held through a plain pointer so that the temporary in `co_await WaitUntil{...}` is
// trivially destructible: GCC 12 destroys such temporaries twice, which freed a captured predicate twice.
// The routine takes ownership when it awaits.
namespace detail {
// GCC 12 mishandles a temporary closure with non-trivial captures inside a co_await operand (its
// captures are freed twice). Such closures must be named first or capture by reference/pointer.
template <class F>
constexpr void CheckAwaitPredicate() {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_copyable_v<std::decay_t<F>>,
                  "name the predicate before co_await (auto p = [..]{..}; co_await WaitUntil{p};) "
                  "or capture only pointers, references and plain values");
}
}  // namespace detail
struct WaitUntil {
    template <class F>
    WaitUntil(F&& f) : predicate(new std::function<bool()>(std::forward<F>(f))) {
        detail::CheckAwaitPredicate<F>();
    }
    std::function<bool()>* predicate;
};
struct WaitWhile {
    template <class F>
    WaitWhile(F&& f) : predicate(new std::function<bool()>(std::forward<F>(f))) {
        detail::CheckAwaitPredicate<F>();
    }
    std::function<bool()>* predicate;
};

// A handle to a started routine; empty when the routine failed to start.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const;
    explicit operator bool() const { return state_ != nullptr; }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

// The return type of a routine body: `Routine Blink() { co_await WaitForSeconds{1}; ... }`.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            promise_type* p;
            bool ready = false;  // nothing to wait for (a routine that has already finished)
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(RoutineHandle h);
        Awaiter await_transform(Routine&& r);  // runs a nested routine and waits for it
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(h_); }

private:
    Handle h_;
};

}  // namespace platform
