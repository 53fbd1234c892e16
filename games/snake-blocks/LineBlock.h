#pragma once
#include <vector>

#include "platform/Engine.h"

namespace snake_blocks {

// A wall piece: one of its variants shows, at random.
class LineBlock : public platform::Behaviour {
public:
    int _Count = 0;
    int _ID = 0;
    std::vector<platform::Ref<platform::GameObject>> _LineSet;

    void OnEnable() override;
    void Start() override;
    void _InitObject();
};

}  // namespace snake_blocks
