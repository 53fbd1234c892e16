#pragma once
// Engine-internal: contact and trigger pair bookkeeping and the enter/stay/exit dispatch, shared by the
// 2D and 3D worlds. A world supplies a hooks type H with:
//   using Collider, Collision;  static constexpr uint32_t kCollisionEnter, kTriggerEnter;
//   static constexpr kTriggerCalls[3], kCollisionCalls[3];  // the receivers' callbacks, by Kind
//   static ReceiverCache*& Cache(Collider*, int side);   // 0: its object, 1: its body's object
//   static auto* Body(Collider*);                         // its rigidbody, or null
//   static auto Contact(point, normal, separation, Collider* recv, Collider* other);  // one contact point
//   static void FillReceiver(Collision&, Collider* recv);  // what the world's collision says of the receiver
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics2d/PhysicsReceivers.h"

namespace platform::contacts {

enum class Kind : uint8_t { Enter, Stay, Exit };

template <class C, class V>
struct Event {
    Kind kind;
    bool trigger;
    Ref<C> a, b;
    V relVel;  // v(b) - v(a)
    uint32_t firstContact, contactCount;
};

template <class V>
struct ContactRec {
    V point, normalTowardA;
    float separation;
};

// One key per unordered pair of collider serials.
inline uint64_t PairKey(uint64_t x, uint64_t y) {
    if (x > y) std::swap(x, y);
    return (x << 32) | y;
}

// Pairs touching as of the last step, in first-touch order, with an open-addressed index: a contact
// costs one probe into a flat array instead of a node-based map lookup.
template <class C>
class PairTable {
public:
    struct Pair {
        Ref<C> a, b;  // a has the smaller serial
        uint64_t key = 0;
        uint32_t stamp = 0;
        bool trigger = false;
        bool dead = false;  // ended; kept in place until enough have ended to compact
    };
    struct Touched {
        Pair* pair;     // valid until the next Touch
        bool inserted;  // new this step
        bool again;     // already touched this step (another piece of the same pair)
    };

    Touched Touch(uint64_t key, C* a, C* b, bool trigger, uint32_t stamp) {
        if ((pairs_.size() + 1) * 2 > slots_.size()) Grow();
        const size_t mask = slots_.size() - 1;
        for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            uint32_t s = slots_[i];
            if (s == 0) {
                slots_[i] = static_cast<uint32_t>(pairs_.size() + 1);
                Pair& p = pairs_.emplace_back();
                p.a = a;
                p.b = b;
                p.key = key;
                p.stamp = stamp;
                p.trigger = trigger;
                return {&p, true, false};
            }
            Pair& p = pairs_[s - 1];
            if (p.key != key) continue;
            if (p.dead) {  // touching again after an end: a new pair in the old place
                p.dead = false;
                p.a = a;
                p.b = b;
                p.stamp = stamp;
                p.trigger = trigger;
                --dead_;
                return {&p, true, false};
            }
            if (p.stamp == stamp) return {&p, false, true};
            p.stamp = stamp;
            return {&p, false, false};
        }
    }

    // Ends the pairs `drop` selects, calling `gone` on each first; the rest keep their order. Ended
    // pairs stay in place (the index still finds them) until they are the majority, so a step in
    // which a few pairs end costs no rebuild of the index.
    template <class Drop, class Gone>
    void RemoveIf(Drop&& drop, Gone&& gone) {
        for (Pair& p : pairs_) {
            if (p.dead || !drop(p)) continue;
            gone(p);
            p.dead = true;
            p.a = nullptr;
            p.b = nullptr;
            ++dead_;
        }
        if (dead_ < 64 || dead_ * 2 < pairs_.size()) return;
        std::erase_if(pairs_, [](const Pair& p) { return p.dead; });
        dead_ = 0;
        Reindex();
    }

    // Pairs not touched at `stamp` end; so do pairs whose collider is gone (no callback for those).
    template <class E, class V>
    void EndUntouched(uint32_t stamp, std::vector<E>& events, V zero) {
        EndUntouched(stamp, events, zero, [](Pair&) { return false; });
    }

    // As above, except for the untouched pairs of live colliders that `holds` keeps (it may set the
    // pair's stamp to `stamp` to keep it as touched now).
    template <class E, class V, class Holds>
    void EndUntouched(uint32_t stamp, std::vector<E>& events, V zero, Holds&& holds) {
        RemoveIf([&](Pair& p) { return p.stamp != stamp && !(p.a && p.b && holds(p)); },
                 [&](const Pair& p) {
                     if (p.a && p.b) events.push_back({Kind::Exit, p.trigger, p.a, p.b, zero, 0, 0});
                 });
    }

    // Partners of c get an exit (delivered in the current or the next dispatch); c itself gets none.
    template <class E, class V>
    void EndPairsOf(const C* c, std::vector<E>& events, V zero) {
        RemoveIf(
            [c](const Pair& p) {
                const C* a = p.a.get();
                const C* b = p.b.get();
                return a == c || b == c || !a || !b;
            },
            [&](const Pair& p) {
                if (p.a && p.b) events.push_back({Kind::Exit, p.trigger, p.a, p.b, zero, 0, 0});
            });
    }

    void clear() {
        pairs_.clear();
        dead_ = 0;
        std::fill(slots_.begin(), slots_.end(), 0u);
    }
    size_t size() const { return pairs_.size() - dead_; }

private:
    static size_t Hash(uint64_t key) { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 29); }
    void Grow() {
        slots_.assign(std::max<size_t>(64, slots_.size() * 2), 0u);
        Reindex();
    }
    void Reindex() {
        std::fill(slots_.begin(), slots_.end(), 0u);
        const size_t mask = slots_.size() - 1;
        for (size_t k = 0; k < pairs_.size(); ++k) {
            size_t i = Hash(pairs_[k].key) & mask;
            while (slots_[i]) i = (i + 1) & mask;
            slots_[i] = static_cast<uint32_t>(k + 1);
        }
    }

    std::vector<Pair> pairs_;
    std::vector<uint32_t> slots_;  // index + 1 into pairs_, 0 empty; size a power of two
    size_t dead_ = 0;
};

// Index of this step's event for the pair (a, b), searching back to firstEvent; -1 when none.
template <class E, class C>
long FindStepEvent(const std::vector<E>& events, size_t firstEvent, const C* a, const C* b) {
    for (size_t i = events.size(); i-- > firstEvent;)
        if (events[i].a.get() == a && events[i].b.get() == b) return static_cast<long>(i);
    return -1;
}

// The collider's body's object when that is another object than the collider's.
template <class H>
GameObject* BodyObject(typename H::Collider* c) {
    auto* rb = H::Body(c);
    return rb && rb->gameObject() != c->gameObject() ? rb->gameObject() : nullptr;
}

// The collision as the receiver sees it: the other side, the relative velocity and the contact points
// with their normals turned toward the receiver.
template <class H, class E, class R>
void Fill(typename H::Collision& col, typename H::Collider* recv, typename H::Collider* other, const E& e, bool recvIsA,
          const std::vector<R>& contacts) {
    col.collider = other;
    col.rigidbody = H::Body(other);
    col.gameObject = other->gameObject();
    col.transform = other->transform();
    col.relativeVelocity = recvIsA ? e.relVel : -e.relVel;
    H::FillReceiver(col, recv);
    col.contacts.clear();
    for (uint32_t i = 0; i < e.contactCount; ++i) {
        const auto& r = contacts[e.firstContact + i];
        col.contacts.push_back(
            H::Contact(r.point, recvIsA ? r.normalTowardA : -r.normalTowardA, r.separation, recv, other));
    }
}

template <class H>
void Call(Behaviour* b, Kind kind, bool trigger, typename H::Collider* other, const typename H::Collision& col) {
    const auto k = static_cast<size_t>(kind);
    if (trigger) (b->*H::kTriggerCalls[k])(other);
    else (b->*H::kCollisionCalls[k])(col);
}

template <class H>
uint32_t Bit(Kind k, bool trigger) {
    int i = k == Kind::Enter ? 0 : k == Kind::Stay ? 1 : 2;
    return (trigger ? H::kTriggerEnter : H::kCollisionEnter) << i;
}

// The callbacks listened to on the collider's object and on its body's object.
template <class H>
uint32_t Listeners(typename H::Collider* c) {
    ReceiverCache*& own = H::Cache(c, 0);
    if (!own) own = new ReceiverCache();
    uint32_t m = own->Refresh(c->gameObject());
    ReceiverCache*& body = H::Cache(c, 1);
    if (GameObject* g = BodyObject<H>(c)) {
        if (!body) body = new ReceiverCache();
        m |= body->Refresh(g);
    } else if (body) {
        *body = ReceiverCache();
    }
    return m;
}

// Listeners() for a pass that runs no callbacks (components cannot change): once per collider and stamp.
template <class H>
uint32_t ListenersAt(typename H::Collider* c, uint32_t stamp) {
    ReceiverCache* own = H::Cache(c, 0);
    if (own && own->stepStamp == stamp) return own->stepMask;
    uint32_t m = Listeners<H>(c);
    own = H::Cache(c, 0);
    own->stepStamp = stamp;
    own->stepMask = m;
    return m;
}

template <class C>
bool Receives(const C* c) {
    return c && c->enabled() && !c->isPendingDestroy() && c->gameObject()->activeInHierarchy();
}

template <class H, class E, class R>
void Deliver(typename H::Collider* recv, typename H::Collider* other, const E& e, bool recvIsA,
             const std::vector<R>& contacts, typename H::Collision& scratch) {
    if (!Receives(recv)) return;
    if (!other || other->isPendingDestroy()) return;
    if (e.kind != Kind::Exit && !Receives(other)) return;
    GameObject* objs[2] = {recv->gameObject(), BodyObject<H>(recv)};
    if (!e.trigger) Fill<H>(scratch, recv, other, e, recvIsA, contacts);
    Ref<typename H::Collider> otherRef(other);
    const uint32_t bit = Bit<H>(e.kind, e.trigger);
    Listeners<H>(recv);
    for (int side = 0; side < 2; ++side) {
        if (!objs[side]) continue;
        ReceiverCache* cache = H::Cache(recv, side);
        if (!cache || !(cache->mask & bit)) continue;
        for (size_t i = 0; i < cache->list.size(); ++i) {
            if (!(cache->masks[i] & bit)) continue;
            Behaviour* b = cache->list[i].get();
            if (!b || !b->isActiveAndEnabled() || b->isPendingDestroy()) continue;
            if (!Receives(recv) || !otherRef) break;
            Call<H>(b, e.kind, e.trigger, other, scratch);
            if (cache != H::Cache(recv, side)) break;
        }
    }
}

// Delivers the queued events to both sides; events queued meanwhile (by callbacks) go out in this pass.
template <class H, class E, class R>
void Dispatch(std::vector<E>& events, std::vector<R>& contacts, bool& dispatching, typename H::Collision& scratch) {
    if (dispatching) return;
    dispatching = true;
    for (size_t i = 0; i < events.size(); ++i) {
        E e = events[i];
        auto* a = e.a.get();
        auto* b = e.b.get();
        if (!a || !b) continue;
        Deliver<H>(a, b, e, true, contacts, scratch);
        a = e.a.get();
        b = e.b.get();
        if (!a || !b) continue;
        Deliver<H>(b, a, e, false, contacts, scratch);
    }
    events.clear();
    contacts.clear();
    dispatching = false;
}

}  // namespace platform::contacts
