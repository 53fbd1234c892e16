#pragma once
#include <vector>

#include "platform/Engine.h"

namespace snake_blocks {

// One row across the run: each slot gets a numbered block, a wall piece or a flat pickup at random,
// each time the row is built.
class BlockScript : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> _SpwanPoint;  // the slots, in order
    // What the row created last time; handles, since pickups destroy themselves when taken.
    std::vector<platform::Ref<platform::GameObject>> _BlockSet;
    platform::Ref<platform::GameObject> _NormalBlock_Prefab, _LineBlock_Prefab, _CapBlock_Prefab;
    platform::Ref<platform::GameObject> _ShieldBlock_Prefab;
    int _BlockType = 0;
    platform::Ref<platform::GameObject> _ResetPositionObj;

    // The flat piece's stored rotation (x 90, y 0, z 0, w 0) made a unit quaternion: 180° about x.
    static platform::Quaternion CapRotation();

    void DeclareMethods(platform::Methods& m) override;
    void Start() override;
    void RandomBlockType();
    void _ResetPosition();
};

}  // namespace snake_blocks
