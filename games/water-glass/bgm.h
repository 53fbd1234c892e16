#pragma once
#include "platform/Engine.h"

namespace water_glass {

// The game's music, kept from the menu through the grid and the levels; the first live copy wins.
class bgm : public platform::Behaviour {
public:
    // A handle: once the music object is destroyed it reads as unset, so the next copy plays again.
    static inline platform::Ref<platform::GameObject> _bgmInstance;

    void Awake() override;
    // Destroys the music object, if any.
    static void DestroyMusic();
};

}  // namespace water_glass
