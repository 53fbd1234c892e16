#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace pen_levels {

class Pen;

// Gives a decoration a random texture, or a random one of the pen's colours.
class RandomColors : public platform::Behaviour {
public:
    platform::Ref<Pen> pen;
    bool textureChange = false;
    std::vector<std::string> textures;

    void Start() override;
};

}  // namespace pen_levels
