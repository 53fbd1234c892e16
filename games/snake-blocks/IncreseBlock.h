#pragma once
#include "platform/Engine.h"

namespace platform {
struct Collision;
}

namespace snake_blocks {

// A pickup: the head that takes it gains its number of parts.
class IncreseBlock : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> _TextCount;  // carries a TextMesh
    int _Count = 0;
    int _ID = 0;

    void OnEnable() override;
    void Start() override;
    void OnCollisionEnter(const platform::Collision& c) override;
    void _InitObject();
};

}  // namespace snake_blocks
