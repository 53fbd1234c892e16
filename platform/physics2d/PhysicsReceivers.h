#pragma once
// Engine-internal: which behaviours of an object listen to which physics callbacks (2D and 3D), cached
// per collider so a step does no per-event component scan.
#include <cstdint>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

enum ListenBits : uint32_t {
    kCol2DEnter = 1u << 0,
    kCol2DStay = 1u << 1,
    kCol2DExit = 1u << 2,
    kTrg2DEnter = 1u << 3,
    kTrg2DStay = 1u << 4,
    kTrg2DExit = 1u << 5,
    kCol3DEnter = 1u << 6,
    kCol3DStay = 1u << 7,
    kCol3DExit = 1u << 8,
    kTrg3DEnter = 1u << 9,
    kTrg3DStay = 1u << 10,
    kTrg3DExit = 1u << 11,
};

// The callbacks a behaviour's class overrides (all of them where that cannot be told).
uint32_t ListenMask(const Behaviour* b);

struct ReceiverCache {
    const GameObject* go = nullptr;
    size_t count = 0;
    uint64_t lastId = 0;
    uint32_t mask = 0;
    uint32_t stepStamp = 0, stepMask = 0;  // Listeners() of the collider, as of that pair-collection pass
    std::vector<Ref<Behaviour>> list;
    std::vector<uint32_t> masks;
    // Refreshes from the object's components when they changed; returns the union of the masks.
    uint32_t Refresh(GameObject* g);
};

}  // namespace platform
