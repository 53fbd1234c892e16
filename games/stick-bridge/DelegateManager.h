#pragma once
#include "platform/Engine.h"

namespace stick_bridge {

// The game's static event hub. Raising an event without subscribers does nothing; a subscriber whose
// object is gone is skipped (the engine's events drop it).
class DelegateManager : public platform::Behaviour {
public:
    static inline platform::Ref<DelegateManager> instance;

    static platform::Event<>& moveLayer();
    static platform::Event<>& onMoveDone();
    static platform::Event<>& onRelive();
    static platform::Event<>& onGameOver();
    static platform::Event<>& onPlayGame();

    static void CallMoveLayer() { moveLayer().Invoke(); }
    static void RaiseOnMoveDone() { onMoveDone().Invoke(); }
    static void RaiseOnRelive() { onRelive().Invoke(); }
    static void RaiseOnGameOver() { onGameOver().Invoke(); }
    static void RaiseOnPlayGame() { onPlayGame().Invoke(); }

    void Start() override { instance = this; }
};

}  // namespace stick_bridge
