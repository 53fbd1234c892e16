/*
 * Brings up the process-wide services in a fixed order: hooks, random seed, store, host and last
 * the caller's modules, which can thus use all the others while they register.
 */
#include "platform/headless/Engine.h"

#include <random>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/headless/ProcessValues.h"
#include "platform/host/ScriptedHost.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"

namespace platform::headless {

bool Engine::Init(const EngineOptions& options) {
    static bool hooksInstalled = false;
    if (!hooksInstalled) {
        hooksInstalled = true;
        Input::InstallFrameHook();
        World::Get().AddHook(Phase::AfterFrame, [] { Store::CommitFrame(); });
        // A frame stream is written a few times a second; leaving a scene writes at once.
        World::Get().AddHook(Phase::SceneUnloading, [] { Store::Save(); });
        ProcessValues::InstallBoundary();
    }
    if (options.seed) {
        seed_ = *options.seed;
    } else {
        std::random_device rd;
        // One call of random_device gives 32 bits, so two are joined to fill the 64-bit seed.
        seed_ = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    }
    Random::InitState(seed_);

    bool stored = true;
    if (options.storeFile.empty()) Store::OpenInMemory();
    else stored = Store::OpenFile(options.storeFile);

    host::Bridge::Install(options.host ? options.host : std::make_shared<host::ScriptedHost>());
    if (options.registerModules) options.registerModules();
    // A store that failed to open does not stop the start-up: host and modules are in place even
    // when this is false.
    return stored;
}

void Engine::Shutdown() { Store::Close(); }

}  // namespace platform::headless
