#pragma once
#include "platform/core/Math.h"
#include "platform/input/Input.h"

namespace platform::headless {

class FrameCheck;

// Drives the world in fixed 1/60 s frames and injects input the way a player would. Pointer 0 is
// the mouse / first finger; coordinates are logical screen pixels (origin bottom-left).
class Runner {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static int FramesFor(float seconds);  // whole frames, rounded, at least 0

    void Step(int frames = 1);
    void Seconds(float seconds) { Step(FramesFor(seconds)); }

    // Press, one frame, release, one frame: the click has been handled when this returns.
    void Tap(Vector2 p);
    void Press(Vector2 p) { Input::PointerDown(0, p); }
    void Move(Vector2 p) { Input::PointerMove(0, p); }
    void Release() { Input::PointerUp(0); }
    // Pressed for the given time, then released (one more frame).
    void Hold(Vector2 p, float seconds);
    // Pressed at a, moved to b in even steps over the time, released at b (one more frame).
    void Drag(Vector2 a, Vector2 b, float seconds);
    // The back key (Escape down for this frame, "GameExit" to "Main Camera"); one frame.
    void Back();
    // A key pressed and released; one frame.
    void Key(KeyCode k);

    int framesRun() const { return frames_; }

    // Told of every frame (null, the default, is off and costs nothing). Once a checked frame has
    // findings the run stops: no further frame runs and stopped() holds.
    void SetFrameCheck(FrameCheck* check) { check_ = check; }
    FrameCheck* frameCheck() const { return check_; }
    bool stopped() const { return stopped_; }

private:
    int frames_ = 0;
    FrameCheck* check_ = nullptr;
    bool stopped_ = false;
};

}  // namespace platform::headless
