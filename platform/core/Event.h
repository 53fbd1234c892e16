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
        // While raising, new subscribers wait aside so the list being walked never moves.
        (depth_ > 0 ? adding_ : subs_)
            .push_back({id, owner ? owner->lifeToken() : nullptr, owner != nullptr, std::move(fn)});
        return id;
    }
    void Unsubscribe(uint64_t id) {
        for (auto& s : subs_)
            if (s.id == id) s.removed = true;
        for (auto& s : adding_)
            if (s.id == id) s.removed = true;
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& s : subs_) s.removed = true;
        for (auto& s : adding_) s.removed = true;
        if (depth_ == 0) Compact();
    }
    void Invoke(Args... args) {
        ++depth_;
        size_t n = subs_.size();  // subscribers added while raising wait for the next raise
        for (size_t i = 0; i < n; ++i) {
            Sub& s = subs_[i];
            if (s.removed) continue;
            if (s.owned && (!s.owner || !s.owner->object)) {
                s.removed = true;
                continue;
            }
            s.fn(args...);  // unsubscribing only marks, so the function stays alive while it runs
        }
        if (--depth_ == 0) Compact();
    }
    size_t count() const {
        size_t n = 0;
        for (const auto* list : {&subs_, &adding_})
            for (auto& s : *list)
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
    void Compact() {
        std::erase_if(subs_, [](const Sub& s) { return s.removed || (s.owned && (!s.owner || !s.owner->object)); });
        for (auto& s : adding_)
            if (!s.removed) subs_.push_back(std::move(s));
        adding_.clear();
    }
    std::vector<Sub> subs_, adding_;
    uint64_t next_ = 0;
    int depth_ = 0;
};

}  // namespace platform
