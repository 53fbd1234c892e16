/*
 * Finds which of twelve collision and trigger callbacks a Behaviour overrides by comparing its
 * vtable entries with a plain Behaviour's. Refresh gathers these bit masks for a GameObject's
 * components and reuses them while the object, component count and last component's id stay the
 * same.
 */
#include "platform/physics2d/PhysicsReceivers.h"

#include <cstring>

namespace platform {

namespace {
// Itanium C++ ABI (GCC and Clang): a pointer to a virtual member function holds 1 + the vtable offset.
template <class PMF>
long Slot(PMF pmf) {
    struct Rep {
        uintptr_t ptr;
        ptrdiff_t adj;
    } r;
    static_assert(sizeof(PMF) == sizeof(Rep));
    std::memcpy(&r, &pmf, sizeof r);
    // With 8-byte pointers, vtable offset 16 is held as 17 and gives slot 2; an even value means
    // non-virtual and gives -1.
    return (r.ptr & 1) ? static_cast<long>((r.ptr - 1) / sizeof(void*)) : -1;
}

struct Slots {
    // The index is also the callback's bit in ListenMask's result, so reordering changes the
    // meaning of the masks.
    long slot[12];
    void* base[12];
    Slots() {
        slot[0] = Slot(&Behaviour::OnCollisionEnter2D);
        slot[1] = Slot(&Behaviour::OnCollisionStay2D);
        slot[2] = Slot(&Behaviour::OnCollisionExit2D);
        slot[3] = Slot(&Behaviour::OnTriggerEnter2D);
        slot[4] = Slot(&Behaviour::OnTriggerStay2D);
        slot[5] = Slot(&Behaviour::OnTriggerExit2D);
        slot[6] = Slot(&Behaviour::OnCollisionEnter);
        slot[7] = Slot(&Behaviour::OnCollisionStay);
        slot[8] = Slot(&Behaviour::OnCollisionExit);
        slot[9] = Slot(&Behaviour::OnTriggerEnter);
        slot[10] = Slot(&Behaviour::OnTriggerStay);
        slot[11] = Slot(&Behaviour::OnTriggerExit);
        static Behaviour plain;
        void** vt = *reinterpret_cast<void***>(&plain);
        for (int i = 0; i < 12; ++i) base[i] = slot[i] >= 0 ? vt[slot[i]] : nullptr;
    }
};
}  // namespace

uint32_t ListenMask(const Behaviour* b) {
    static const Slots s;
    void** vt = *reinterpret_cast<void** const*>(b);
    uint32_t m = 0;
    // An unknown slot counts as overridden, so its callback isn't lost. Overriding just
    // OnTriggerEnter2D sets bit 3, giving 8.
    for (int i = 0; i < 12; ++i)
        if (s.slot[i] < 0 || vt[s.slot[i]] != s.base[i]) m |= 1u << i;
    return m;
}

uint32_t ReceiverCache::Refresh(GameObject* g) {
    auto& comps = g->components();
    uint64_t id = comps.empty() ? 0 : comps.back()->instanceId();
    if (g == go && comps.size() == count && id == lastId) return mask;
    go = g;
    count = comps.size();
    lastId = id;
    mask = 0;
    list.clear();
    masks.clear();
    for (auto& c : comps)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            uint32_t m = ListenMask(b);
            if (!m) continue;
            // Both vectors grow together: masks[i] belongs to list[i].
            list.emplace_back(b);
            masks.push_back(m);
            mask |= m;
        }
    return mask;
}

}  // namespace platform
