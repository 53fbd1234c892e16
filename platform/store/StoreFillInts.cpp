// The limit-filling test mode: every int read is recorded, and one of a key the store does not hold
// stores the limit there first and answers it.
#include "platform/store/StoreState.h"

namespace platform::store {

int ColdIntRead(const std::string& key, int defaultValue) {
    State& s = S();
    if (s.fillIntReads) {
        s.intKeysRead.insert(key);
        if (!Store::HasKey(key)) Store::SetInt(key, *s.fillIntReads);
    }
    const Node* node = s.values.Find(key);
    return node && node->second.type == Type::Int ? node->second.i : defaultValue;
}

}  // namespace platform::store

namespace platform {

void Store::FillIntReads(std::optional<int> value) {
    store::S().fillIntReads = value;
    store::S().intKeysRead.clear();
}

std::vector<std::string> Store::IntKeysRead() {
    return std::vector<std::string>(store::S().intKeysRead.begin(), store::S().intKeysRead.end());
}

}  // namespace platform
