/*
 * Stores and looks up a class's named entry points in two separate lists, one for plain methods
 * and one for routines. Lookups scan linearly, and each name occurs at most once per list.
 */
#include "platform/core/Methods.h"

namespace platform {

void Methods::Put(const std::string& name, Fn fn) {
    for (auto& e : entries_)
        if (e.first == name) {
            e.second = std::move(fn);
            return;
        }
    entries_.emplace_back(name, std::move(fn));
}

// A later declaration of a name replaces the earlier one, for plain methods and routines alike.
void Methods::PutRoutine(const std::string& name, RoutineFn fn) {
    for (auto& e : routines_)
        if (e.first == name) {
            e.second = std::move(fn);
            return;
        }
    routines_.emplace_back(name, std::move(fn));
}

// The pointer leads into entries_, so a later Put that grows the vector can leave it dangling.
const Methods::Fn* Methods::Find(const std::string& name) const {
    for (auto& e : entries_)
        if (e.first == name) return &e.second;
    return nullptr;
}

const Methods::RoutineFn* Methods::FindRoutine(const std::string& name) const {
    for (auto& e : routines_)
        if (e.first == name) return &e.second;
    return nullptr;
}

// Names come in order of first declaration; replacing a method keeps its place.
std::vector<std::string> Methods::Names() const {
    std::vector<std::string> out;
    for (auto& e : entries_) out.push_back(e.first);
    return out;
}

}  // namespace platform
