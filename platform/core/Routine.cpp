/*
 * Translates what a routine awaits into a wait record on its RoutineState: a kind, a deadline, a
 * predicate or a child routine. Each await_transform overload goes through Set, which replaces the
 * previous record. Waiting on another routine links the two states, and awaiting a Routine
 * directly starts it first on the same owner.
 */
#include "platform/core/Routine.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace platform {

bool RoutineHandle::running() const { return state_ && !state_->done; }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The old coroutine frame is freed before the new one is taken, and the source is emptied
        // so that just one Routine destroys each frame.
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

void Routine::promise_type::unhandled_exception() {
    Log::Error("a routine ended with an exception", state && !state->name.empty() ? " (" + state->name + ")" : "");
}

using W = RoutineState::Wait;
// Clears the previous wait's predicate and child, so overloads must call it before filling in
// their own. Without a state nothing is recorded.
static Routine::promise_type::Awaiter Set(Routine::promise_type* p, W w, double until = 0) {
    if (p->state) {
        p->state->wait = w;
        p->state->until = until;
        p->state->yieldFrame = Time::frameCount();
        p->state->predicate = nullptr;
        p->state->child.reset();
    }
    return {p};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    // Stored as an absolute time: 2.5 seconds awaited at time 10 ends at 12.5.
    return Set(this, W::Seconds, static_cast<double>(Time::time()) + w.seconds);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    return Set(this, W::Realtime, static_cast<double>(Time::unscaledTime()) + w.seconds);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(NextFrame) { return Set(this, W::Frame); }
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForFixedUpdate) {
    return Set(this, W::Fixed);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Set(this, W::EndOfFrame);
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    auto a = Set(this, W::Until);
    // Takes ownership before the state is checked, so the predicate is freed even when there is no
    // state to move it into.
    std::unique_ptr<std::function<bool()>> owned(w.predicate);
    if (state && owned) state->predicate = std::move(*owned);
    return a;
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    auto a = Set(this, W::While);
    std::unique_ptr<std::function<bool()>> owned(w.predicate);
    if (state && owned) state->predicate = std::move(*owned);
    return a;
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(RoutineHandle h) {
    auto a = Set(this, W::Child);
    if (!h.state() || h.state()->done || h.state().get() == state) {
        // Nothing to wait for: go on at once (a routine cannot wait for itself).
        if (state) state->wait = W::None;
        a.ready = true;
        return a;
    }
    if (state) {
        // Linked both ways: this routine holds its child, and the child lists it among its
        // waiters.
        state->child = h.state();
        h.state()->waiters.push_back(state->self);
    }
    return a;
}
Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& r) {
    RoutineHandle h;
    // Without an owner the routine is not started; the empty handle then makes the wait below
    // finish at once.
    if (state && state->owner) h = World::Get().StartRoutine(state->owner, std::move(r));
    if (h.state()) h.state()->nested = true;
    return await_transform(h);
}

}  // namespace platform
