/*
 * Creates the master object if none exists, announces the scene's name to listeners, and offers a
 * routine that saves the store periodically.
 */
#include "games/knife/BaseController.h"

#include "games/knife/GameMaster.h"
#include "games/knife/JobWorker.h"
#include "platform/store/Store.h"

namespace knife {

using namespace platform;

void BaseController::DeclareMethods(Methods& m) { m.Add("SavePrefs", &BaseController::SavePrefs); }

void BaseController::Awake() {
    // The instance check keeps a later scene from creating a second master.
    if (!GameMaster::instance && gameMaster) Instantiate(gameMaster.get());
}

void BaseController::Start() {
    JobWorker* jw = JobWorker::instance.get();
    if (jw && !JobWorker::onEnterScene.empty()) JobWorker::onEnterScene.Invoke(sceneName);
}

void BaseController::OnApplicationPause(bool) { Log::Info("On Application Pause"); }

Routine BaseController::SavePrefs() {
    while (true) {
        // The wait comes first, so the first save happens five seconds after the start.
        co_await WaitForSeconds{5.0f};
        Store::Save();
    }
}

}  // namespace knife
