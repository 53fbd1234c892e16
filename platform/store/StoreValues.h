#pragma once

// The values in memory, found by key on every read a frame makes.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/store/Store.h"

namespace platform::store {

struct Entry {
    Store::Type type = Store::Type::None;  // None marks a deletion not yet committed
    bool dirty = false;
    int i = 0;
    float f = 0.0f;
    std::string s;
};

// Hashes a key a machine word at a time: keys are short, and std::hash plus the modulo of
// std::unordered_map's prime bucket count alone cost more than the whole read may.
inline std::uint64_t HashKey(const std::string& key) {
    const char* p = key.data();
    size_t n = key.size();
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ n;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    std::uint64_t w = 0;
    std::memcpy(&w, p, n);
    h ^= w;
    // Full avalanche: the index uses the low bits, and keys often differ only in their last bytes.
    h = (h ^ (h >> 33)) * 0xff51afd7ed558ccdull;
    h = (h ^ (h >> 33)) * 0xc4ceb9fe1a85ec53ull;
    return h ^ (h >> 33);
}

// The entries live in an unordered_map (stable nodes, ownership); reads find them through an
// open-addressing index of node pointers with a power-of-two size.
class Values {
public:
    using Map = std::unordered_map<std::string, Entry>;
    using Node = Map::value_type;

    Node* Find(const std::string& key) const {
        if (slots_.empty()) return nullptr;
        const std::uint64_t h = HashKey(key);
        for (size_t i = h & mask_;; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (!slot.node) return nullptr;
            if (slot.hash == h && slot.node->first == key) return slot.node;
        }
    }

    // The node for `key`, created empty (type None) if missing.
    std::pair<Node*, bool> Emplace(const std::string& key) {
        if (Node* node = Find(key)) return {node, false};
        Node* node = &*map_.try_emplace(key).first;
        if ((map_.size() + 1) * 2 > slots_.size()) Grow();
        Place({HashKey(key), node});
        return {node, true};
    }

    void Erase(Node* node) {
        const std::uint64_t h = HashKey(node->first);
        size_t i = h & mask_;
        while (slots_[i].node != node) i = (i + 1) & mask_;
        // Backward-shift deletion keeps every probe chain unbroken without tombstones.
        for (size_t j = (i + 1) & mask_; slots_[j].node; j = (j + 1) & mask_) {
            const size_t home = slots_[j].hash & mask_;
            const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (!stays) {
                slots_[i] = slots_[j];
                i = j;
            }
        }
        slots_[i] = Slot{};
        map_.erase(map_.find(node->first));
    }

    void Clear() {
        map_.clear();
        slots_.clear();
        mask_ = 0;
    }

    const Map& All() const { return map_; }

private:
    struct Slot {
        std::uint64_t hash = 0;
        Node* node = nullptr;
    };

    void Place(const Slot& slot) {
        size_t i = slot.hash & mask_;
        while (slots_[i].node) i = (i + 1) & mask_;
        slots_[i] = slot;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(std::max<size_t>(64, old.size() * 2), Slot{});
        mask_ = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.node) Place(slot);
        }
    }

    Map map_;
    std::vector<Slot> slots_;
    size_t mask_ = 0;
};

using Node = Values::Node;

}  // namespace platform::store
