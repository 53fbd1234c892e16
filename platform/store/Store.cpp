/*
 * Serves typed reads and writes from the in-memory map in the one State that S() returns. A write
 * that changes something updates its entry and queues the node through MarkDirty; nothing here
 * touches the file. A deleted key keeps its node with type None, so lookups and listings go by the
 * type, not by whether a node exists.
 */
#include "platform/store/Store.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/store/StoreState.h"

namespace platform::store {

// Line breaks become spaces and the line is built whole, so each message goes out as one line in
// one call.
void Log(std::string message) {
    std::replace(message.begin(), message.end(), '\n', ' ');
    const std::string line = "[store] " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Allocated on first use and not deleted, so code running during static destruction can still
// reach it.
State& S() {
    static State* state = new State;
    return *state;
}

// The flag keeps a node from being queued twice, however often it changes. The queue holds the
// node's address, so a queued node must stay where it is.
void MarkDirty(Node& node) {
    if (!node.second.dirty) {
        node.second.dirty = true;
        S().dirty.push_back(&node);
    }
}

void Statements::Finalize() {
    for (sqlite3_stmt** s : {&begin, &commit, &rollback, &upsert, &erase, &eraseAll}) {
        // Finalizing null does nothing, so statements not yet prepared are fine, and the reset to
        // null allows a second call.
        sqlite3_finalize(*s);
        *s = nullptr;
    }
}

namespace {

// With ==, a stored NaN would differ from itself and be queued on every set, while a change from
// 0.0 to -0.0 would be missed.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

}  // namespace platform::store

namespace platform {

using namespace store;

// Every frame reads: a key held as an int answers at once; anything else, and every read while the
// limit-filling mode watches, takes the cold path.
int Store::GetInt(const std::string& key, int defaultValue) {
    const State& s = S();
    const Node* node = s.values.Find(key);
    if (node && node->second.type == Type::Int && !s.fillIntReads) [[likely]] {
        return node->second.i;
    }
    return ColdIntRead(key, defaultValue);
}

float Store::GetFloat(const std::string& key, float defaultValue) {
    const Node* node = S().values.Find(key);
    // No conversion between types: a key held as the int 3 answers with the default here.
    return node && node->second.type == Type::Float ? node->second.f : defaultValue;
}

std::string Store::GetString(const std::string& key, const std::string& defaultValue) {
    const Node* node = S().values.Find(key);
    return node && node->second.type == Type::String ? node->second.s : defaultValue;
}

void Store::SetInt(const std::string& key, int value) {
    auto [node, inserted] = S().values.Emplace(key);
    Entry& e = node->second;
    // Setting the value already held returns before MarkDirty, so it causes no write.
    if (!inserted && e.type == Type::Int && e.i == value) return;
    e.type = Type::Int;
    e.i = value;
    e.s.clear();
    MarkDirty(*node);
}

void Store::SetFloat(const std::string& key, float value) {
    auto [node, inserted] = S().values.Emplace(key);
    Entry& e = node->second;
    if (!inserted && e.type == Type::Float && SameBits(e.f, value)) return;
    e.type = Type::Float;
    e.f = value;
    e.s.clear();
    MarkDirty(*node);
}

void Store::SetString(const std::string& key, const std::string& value) {
    auto [node, inserted] = S().values.Emplace(key);
    Entry& e = node->second;
    if (!inserted && e.type == Type::String && e.s == value) return;
    e.type = Type::String;
    e.s = value;
    MarkDirty(*node);
}

bool Store::HasKey(const std::string& key) { return TypeOf(key) != Type::None; }

Store::Type Store::TypeOf(const std::string& key) {
    const Node* node = S().values.Find(key);
    return node ? node->second.type : Type::None;
}

void Store::DeleteKey(const std::string& key) {
    Node* node = S().values.Find(key);
    if (!node || node->second.type == Type::None) return;
    // The node stays as a marker: erasing it would lose the record of the deletion and leave a
    // dangling pointer if it is already queued.
    node->second.type = Type::None;
    node->second.s = std::string();
    MarkDirty(*node);
}

void Store::DeleteAll() {
    Clear();
    S().clearAll = true;
}

std::vector<std::string> Store::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, e] : S().values.All()) {
        if (e.type != Type::None) keys.push_back(key);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace platform
