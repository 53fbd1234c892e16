#pragma once
#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace water_glass {

// A level tile's padlock: shown exactly while the tile's button cannot be pressed (the level is locked).
class LockMark : public platform::Behaviour {
public:
    platform::Ref<platform::Button> button;
    platform::Ref<platform::GameObject> mark;
    void Start() override { Sync(); }
    void LateUpdate() override { Sync(); }
    void Sync();
};

}  // namespace water_glass
