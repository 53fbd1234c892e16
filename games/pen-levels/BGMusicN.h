#pragma once
#include "platform/Engine.h"

namespace pen_levels {

// Keeps the music object across scenes; a second one tagged "BGMusic" is removed.
class BGMusicN : public platform::Behaviour {
public:
    void Start() override;
    void Update() override;
};

}  // namespace pen_levels
