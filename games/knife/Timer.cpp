/*
 * Runs a coroutine on the given behaviour that waits out the delay, then calls the task unless it
 * is empty.
 */
#include "games/knife/Timer.h"

namespace knife {

using namespace platform;

namespace {
Routine RunLater(float delay, Timer::Task task) {
    co_await WaitForSeconds{delay};
    if (task) task();
}
}  // namespace

void Timer::Schedule(Behaviour* b, float delay, Task task) {
    if (!b) return;
    behaviour = b;
    b->StartRoutine(RunLater(delay, std::move(task)));
}

}  // namespace knife
