#pragma once
// The engine values that live for the whole process: time scale, fixed step, 2D and 3D gravity,
// multi-touch, the listener's volume and pause, the target frame rate and keep-awake. A game that
// changes one would leak it into the next game the player opens, so a scene load that crosses from one
// module's scenes to another's puts back the values in force when the player entered the module.
#include "platform/core/Math.h"

namespace platform::headless {

struct ProcessValues {
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    Vector2 gravity2D{0, -9.81f};
    Vector3 gravity3D{0, -9.81f, 0};
    bool multiTouch = true;
    float listenerVolume = 1;
    bool listenerPause = false;
    int targetFrameRate = 60;
    bool keepAwake = false;

    static ProcessValues Capture();
    void Restore() const;

    // Installs the restore on module crossings (once per process).
    static void InstallBoundary();
};

}  // namespace platform::headless
