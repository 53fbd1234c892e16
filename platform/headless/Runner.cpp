#include "platform/headless/Runner.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/headless/FrameCheck.h"
#include "platform/host/Bridge.h"
#include "platform/host/StandInHost.h"

namespace platform::headless {

int Runner::FramesFor(float seconds) {
    // Written as a negated test so that NaN, which fails the comparison, also gives 0.
    if (!(seconds > 0) || !std::isfinite(seconds)) return 0;
    double f = std::round(static_cast<double>(seconds) / kStep);
    return f > 1e9 ? 1000000000 : static_cast<int>(f);
}

void Runner::Step(int frames) {
    for (int i = 0; i < frames && !stopped_; ++i) {
        World::Get().Tick(kStep);
        // The stand-in host's timers run on real time, which is frame time here.
        if (auto* standIn = dynamic_cast<host::StandInHost*>(&host::Bridge::Current())) standIn->Tick(kStep);
        ++frames_;
        if (check_ && !check_->AfterFrame(frames_)) stopped_ = true;
    }
}

void Runner::Tap(Vector2 p) {
    Input::PointerDown(0, p);
    Step(1);
    Input::PointerUp(0, p);
    Step(1);
}

void Runner::Hold(Vector2 p, float seconds) {
    Input::PointerDown(0, p);
    Step(std::max(1, FramesFor(seconds)));
    Input::PointerUp(0, p);
    Step(1);
}

void Runner::Drag(Vector2 a, Vector2 b, float seconds) {
    // At least one step, so a zero-second drag still reaches b before the release.
    int n = std::max(1, FramesFor(seconds));
    Input::PointerDown(0, a);
    Step(1);
    for (int i = 1; i <= n; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(n);
        Input::PointerMove(0, a + (b - a) * t);
        Step(1);
    }
    Input::PointerUp(0, b);
    Step(1);
}

void Runner::Back() {
    host::BackKey();
    Step(1);
}

void Runner::Key(KeyCode k) {
    Input::KeyDown(k);
    Input::KeyUp(k);
    Step(1);
}

}  // namespace platform::headless
