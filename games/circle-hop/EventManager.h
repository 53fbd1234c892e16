#pragma once
#include <cstdint>
#include <vector>

#include "platform/Engine.h"

namespace circle_hop::Pellory {

class Looper;
class MenuManager;
class GameManager;
class AudioManager;
class CharactersCtrl;
class MoveCamera;

// Connects the player's static events to their handlers while enabled.
class EventManager : public platform::Behaviour {
public:
    platform::Ref<Looper> looper;
    platform::Ref<MenuManager> menuManeger;
    platform::Ref<GameManager> gameManager;
    platform::Ref<AudioManager> audioManager;
    platform::Ref<CharactersCtrl> charCtrl;
    platform::Ref<MoveCamera> moveCamera;

    // Enabled after the game state, the characters, the course and the colours have woken.
    int executionOrder() const override { return -50; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // What OnEnable added, so OnDisable removes exactly that whatever the store says by then.
    struct Added {
        int event;
        uint64_t id;
    };
    platform::NoCopy<std::vector<Added>> added_;
};

}  // namespace circle_hop::Pellory
