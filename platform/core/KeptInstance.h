#pragma once
// The component kept across scene loads as one instance: every scene of a game may hold a copy, the
// first to wake stays and the later ones remove their own objects before anything else on them wakes.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace platform {

// Call first thing in Awake: `if (!KeepFirstAcrossLoads(Instance, this)) return;`. True for the kept
// copy (now `instance`, kept across loads); false for a later copy, whose object is being destroyed.
template <class T>
bool KeepFirstAcrossLoads(Ref<T>& instance, T* self) {
    if (instance && instance.get() != self) {
        Destroy(self->gameObject());
        return false;
    }
    instance = self;
    DontDestroyOnLoad(self->gameObject());
    return true;
}

}  // namespace platform
