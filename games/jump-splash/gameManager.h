#pragma once
#include <array>
#include <string>

#include "platform/Engine.h"

namespace jump_splash {

// The game's fixed settings: the four splash palettes and the title on the start screen.
class gameManager {
public:
    using Palette = std::array<platform::Color, 4>;

    static const Palette color0, color1, color2, color3;
    static const std::string gameName;

    // Palette k (0..3); out-of-range values clamp to the nearest palette.
    static const Palette& ByIndex(int k);
};

}  // namespace jump_splash
