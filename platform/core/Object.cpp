/*
 * Gives each object a fresh id, counting from 1, and a token that its destructor clears so
 * surviving handles read as empty.
 */
#include "platform/core/Object.h"

#include <algorithm>

namespace platform {
namespace {
uint64_t nextId = 0;
}

Object::Object() : token_(std::make_shared<LifeToken>()), id_(++nextId) { token_->object = this; }
// Delegates to the default constructor, so nothing is shared with the source.
Object::Object(const Object&) : Object() {}
Object::~Object() { token_->object = nullptr; }

namespace detail {
Object* CloneContext::Lookup(const Object* original) const {
    // Binary search, so map must already be sorted by original.
    auto it = std::lower_bound(map.begin(), map.end(), original,
                               [](const std::pair<const Object*, Object*>& e, const Object* o) { return e.first < o; });
    return it != map.end() && it->first == original ? it->second : nullptr;
}
}  // namespace detail

}  // namespace platform
