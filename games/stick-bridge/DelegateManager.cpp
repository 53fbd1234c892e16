/*
 * Hands out the hub's events, each a function-local static built on its first call, so subscribers
 * may ask in any order and all callers share one instance.
 */
#include "games/stick-bridge/DelegateManager.h"

namespace stick_bridge {

platform::Event<>& DelegateManager::moveLayer() {
    static platform::Event<> e;
    return e;
}
platform::Event<>& DelegateManager::onMoveDone() {
    static platform::Event<> e;
    return e;
}
platform::Event<>& DelegateManager::onRelive() {
    static platform::Event<> e;
    return e;
}
platform::Event<>& DelegateManager::onGameOver() {
    static platform::Event<> e;
    return e;
}
platform::Event<>& DelegateManager::onPlayGame() {
    static platform::Event<> e;
    return e;
}

}  // namespace stick_bridge
