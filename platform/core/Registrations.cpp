/*
 * Keeps one table from kind and name to the owning module. SetModule must run before a module's
 * claims, because Claim credits whatever module is current.
 */
#include "platform/core/Registrations.h"

#include <map>
#include <utility>

#include "platform/core/Log.h"

namespace platform {
namespace {
struct State {
    std::string module;
    std::map<std::pair<std::string, std::string>, std::string> owners;
    std::vector<std::string> clashes;
};
State& S() {
    // Built on first use, so claims made during static initialisation find it ready.
    static State s;
    return s;
}
}  // namespace

void Registrations::SetModule(const std::string& module) { S().module = module; }
const std::string& Registrations::currentModule() { return S().module; }

bool Registrations::Claim(const std::string& kind, const std::string& name) {
    // emplace leaves an existing entry alone, so the first owner stays and it->second names it.
    auto [it, added] = S().owners.emplace(std::make_pair(kind, name), S().module);
    if (added || it->second == S().module) return true;
    std::string line = kind + " \"" + name + "\" registered by both \"" + it->second + "\" and \"" + S().module + "\"";
    Log::Error(line);
    S().clashes.push_back(std::move(line));
    return false;
}

std::string Registrations::OwnerOf(const std::string& kind, const std::string& name) {
    auto it = S().owners.find({kind, name});
    // Searches without inserting, so asking about a name never claims it.
    return it == S().owners.end() ? std::string() : it->second;
}

const std::vector<std::string>& Registrations::Clashes() { return S().clashes; }

void Registrations::ResetForTests() { S() = State{}; }

}  // namespace platform
