/*
 * Saves settings that live as long as the process, such as time scale, gravity and volume, and
 * puts them back when the player crosses from one module to another. Capture and Restore must
 * cover the same fields, or a setting leaks into the next module.
 */
#include "platform/headless/ProcessValues.h"

#include "platform/audio/Audio.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics3d/Physics.h"

namespace platform::headless {

ProcessValues ProcessValues::Capture() {
    ProcessValues v;
    v.timeScale = Time::timeScale();
    v.fixedDeltaTime = Time::fixedDeltaTime();
    v.gravity2D = Physics2D::gravity();
    v.gravity3D = Physics::gravity();
    v.multiTouch = Input::multiTouchEnabled();
    v.listenerVolume = AudioListener::volume();
    v.listenerPause = AudioListener::pause();
    v.targetFrameRate = Application::targetFrameRate();
    v.keepAwake = Screen::keepAwake();
    return v;
}

void ProcessValues::Restore() const {
    Time::setTimeScale(timeScale);
    Time::setFixedDeltaTime(fixedDeltaTime);
    Physics2D::setGravity(gravity2D);
    Physics::setGravity(gravity3D);
    Input::setMultiTouchEnabled(multiTouch);
    AudioListener::setVolume(listenerVolume);
    AudioListener::setPause(listenerPause);
    Application::setTargetFrameRate(targetFrameRate);
    Screen::setKeepAwake(keepAwake);
}

// Later calls do nothing, so the hook is set once.
void ProcessValues::InstallBoundary() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    SceneManager::SetModuleCrossingHook([](const std::string& from, const std::string&) {
        // Taken when the player enters a module (the first load included), put back when they leave it.
        static ProcessValues atEntry;
        // An empty name means there was no module before, so nothing has been captured yet.
        // Restoring must come before capturing, or the next module would inherit the changes of
        // the last.
        if (!from.empty()) atEntry.Restore();
        atEntry = Capture();
    });
}

}  // namespace platform::headless
