/*
 * Collects what the game modules register and runs it when asked: rewards by order number, lookups
 * by scene name and back routes by position. Claim names the current module, the Add functions
 * then fill the tables, and EndRegistration clears the name. Later the Apply functions, RunLookups
 * and Route search those tables and call the stored functions. All of it sits in one Tables
 * object, where rewards are kept apart by bridge and routes by router.
 */
#include "shell/Module.h"

#include <map>
#include <set>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Registrations.h"

namespace shell {
namespace {
// Lookups sit in vectors to keep their order of registration, whereas the maps are walked in
// ascending key order.
struct Tables {
    std::set<std::string> claimed;
    std::map<int, Module::Reward> video[2], rating[2];
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, Module::Lookup>>>> lookups;
    // Each position holds one case per module (a row such as "to the hub" serves several games).
    std::map<int, std::vector<std::pair<std::string, BackRoute>>> routes[2];
};
// Built on first use, so a registration made during static initialisation still finds the tables
// ready.
Tables& T() {
    static Tables t;
    return t;
}
int Index(BridgeKind b) { return b == BridgeKind::Service ? 0 : 1; }
int Index(Router r) { return r == Router::Service ? 0 : 1; }

// An empty effect is ignored and leaves an earlier one in place; otherwise the latest for an order
// wins.
void Put(std::map<int, Module::Reward>& table, int order, Module::Reward effect) {
    if (!effect) return;
    table[order] = std::move(effect);
}

bool Apply(std::map<int, Module::Reward>& table, int order, ServiceBase& service) {
    auto it = table.find(order);
    if (it == table.end()) return false;
    // Running a copy keeps the function alive even if the effect replaces its own row.
    Module::Reward effect = it->second;  // the effect may register rows itself
    effect(service);
    return true;
}

template <class K, class V>
std::vector<int> Keys(const std::map<K, V>& m) {
    std::vector<int> out;
    for (auto& [k, v] : m) out.push_back(k);
    return out;
}
}  // namespace

// True only the first time a module is claimed. The current module is set either way, so
// EndRegistration is needed even after false.
bool Module::Claim(const std::string& module) {
    platform::Registrations::SetModule(module);
    return T().claimed.insert(module).second;
}
void Module::EndRegistration() { platform::Registrations::SetModule(""); }
bool Module::Claimed(const std::string& module) { return T().claimed.count(module) > 0; }

static std::string BridgeName(BridgeKind b) { return b == BridgeKind::Service ? "Service" : "Service_hook"; }

void Module::AddVideoReward(BridgeKind bridge, int order, Reward effect) {
    // The bridge name is part of the claimed key, so the same order number can be used once on
    // each bridge. A refused claim drops the reward.
    if (!platform::Registrations::Claim("video order", BridgeName(bridge) + " " + std::to_string(order))) return;
    Put(T().video[Index(bridge)], order, std::move(effect));
}
void Module::AddRatingReward(BridgeKind bridge, int order, Reward effect) {
    if (!platform::Registrations::Claim("rating order", BridgeName(bridge) + " " + std::to_string(order))) return;
    Put(T().rating[Index(bridge)], order, std::move(effect));
}

void Module::AddSceneLookup(const std::string& scene, const std::string& id, Lookup lookup) {
    if (!lookup) return;
    if (!platform::Registrations::Claim("scene lookup", scene + " " + id)) return;
    for (auto& [name, list] : T().lookups) {
        if (name != scene) continue;
        for (auto& [lid, fn] : list)
            if (lid == id) {
                // Replacing a lookup with the same id keeps its place in the running order.
                fn = std::move(lookup);
                return;
            }
        list.emplace_back(id, std::move(lookup));
        return;
    }
    T().lookups.push_back({scene, {{id, std::move(lookup)}}});
}

// Files the route under the current module, so it belongs between Claim and EndRegistration;
// outside them the owner is the empty name.
void Module::AddBackRoute(Router router, BackRoute route) {
    if (!route.matches || !route.action) {
        platform::Log::Warn("back route ", route.position, " (", route.name, ") needs a test and an action");
        return;
    }
    const std::string& module = platform::Registrations::currentModule();
    auto& cases = T().routes[Index(router)][route.position];
    for (auto& [owner, existing] : cases)
        if (owner == module) {
            // A module has one case per position: registering again replaces it in place, while
            // other modules' cases stay.
            existing = std::move(route);
            return;
        }
    cases.emplace_back(module, std::move(route));
}

bool Module::ApplyVideo(BridgeKind bridge, int order, ServiceBase& service) {
    return Apply(T().video[Index(bridge)], order, service);
}
bool Module::ApplyRating(BridgeKind bridge, int order, ServiceBase& service) {
    return Apply(T().rating[Index(bridge)], order, service);
}

void Module::RunLookups(const std::string& scene, ServiceBase& service) {
    for (auto& [name, list] : T().lookups) {
        if (name != scene) continue;
        auto copy = list;
        for (auto& [id, fn] : copy) fn(service);
    }
}

// Tries positions from the lowest up, and within one position the modules in the order they
// registered. The first match wins: if positions 10 and 20 both match, only the action at 10 runs.
// False means nothing matched.
bool Module::Route(Router router, const BackContext& context) {
    auto routes = T().routes[Index(router)];  // an action may load a scene that registers rows
    for (auto& [pos, cases] : routes)
        for (auto& [owner, route] : cases)
            if (route.matches(context)) {
                route.action(context);
                return true;
            }
    return false;
}

// Keys come from a std::map, so these lists are ascending and free of duplicates.
std::vector<int> Module::VideoOrders(BridgeKind bridge) { return Keys(T().video[Index(bridge)]); }
std::vector<int> Module::RatingOrders(BridgeKind bridge) { return Keys(T().rating[Index(bridge)]); }
std::vector<int> Module::RoutePositions(Router router) { return Keys(T().routes[Index(router)]); }

}  // namespace shell
