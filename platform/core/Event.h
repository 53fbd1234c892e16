#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

// A static multicast event. Subscribers may unsubscribe (themselves or others) while it is raised;
// a subscriber tied to an owner that has been destroyed is skipped and dropped.
template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    uint64_t Subscribe(Fn fn, const Object* owner = nullptr) {
        uint64_t id = ++next_;
        subs_.push_back({id, owner ? owner->lifeToken() : nullptr, owner != nullptr, std::move(fn)});
        return id;
    }
    void Unsubscribe(uint64_t id) {
        for (auto& s : subs_)
            if (s.id == id) s.removed = true;
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& s : subs_) s.removed = true;
        if (depth_ == 0) Compact();
    }
    void Invoke(Args... args) {
        ++depth_;
        size_t n = subs_.size();  // subscribers added while raising wait for the next raise
        for (size_t i = 0; i < n; ++i) {
            if (subs_[i].removed) continue;
            if (subs_[i].owned && (!subs_[i].owner || !subs_[i].owner->object)) {
                subs_[i].removed = true;
                continue;
            }
            Fn fn = subs_[i].fn;  // the subscriber may unsubscribe while it runs
            fn(args...);
        }
        if (--depth_ == 0) Compact();
    }
    size_t count() const {
        size_t n = 0;
        for (auto& s : subs_)
            if (!s.removed && (!s.owned || (s.owner && s.owner->object))) ++n;
        return n;
    }
    bool empty() const { return count() == 0; }

private:
    struct Sub {
        uint64_t id;
        std::shared_ptr<LifeToken> owner;
        bool owned;
        Fn fn;
        bool removed = false;
    };
    void Compact() { std::erase_if(subs_, [](const Sub& s) { return s.removed; }); }
    std::vector<Sub> subs_;
    uint64_t next_ = 0;
    int depth_ = 0;
};

}  // namespace platform
