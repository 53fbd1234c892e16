#pragma once
// How a game joins the app
// ------------------------
// The shell never includes a game header; a game adds its parts to the shell's tables from one
// registration function, which app/lib/Modules.cpp calls when the game is built:
//
//   games/<folder>/Module.h    declares  namespace <folder, '-' as '_'> { void RegisterModule(); }
//   games/<folder>/Module.cpp  defines it, e.g. for the knife game:
//
//     void knife::RegisterModule() {
//         if (!shell::Module::Claim("knife")) return;  // registering twice is harmless
//         platform::SceneManager::Register("Home2", &BuildHome2);  // scenes, in build order
//         shell::Module::AddVideoReward(shell::BridgeKind::Service, 16, [](shell::ServiceBase&) {
//             // find "GamePlayManager", call ContinuePlay() ...
//         });
//         shell::Module::AddSceneLookup("Snake", "PlayerMovment", [](shell::ServiceBase& s) {
//             s.Keep("PlayerMovment", ...);             // cached when the bridge starts in "Snake"
//         });
//         shell::Module::AddBackRoute(shell::Router::Service,
//             {shell::ServiceRoute::SnakeGameOver, "Snake game over",
//              [](const shell::BackContext& c) { return c.scene == "Snake" && c.service->KeptActive("GameOver"); },
//              [](const shell::BackContext&) { platform::SceneManager::LoadScene("Snake"); }});
//     }
//
// Modules.cpp finds the header by its path, so a new game needs no edit there; an incremental build
// picks a newly added header up once app/lib/Modules.cpp is recompiled (touch it).
//
// Rewards are keyed by order number and routes by their row position (ServiceRoute, BackMainRoute),
// so the tables keep their order whoever adds a row and in whatever order. The same module adding a
// key again replaces its row; a reward order or lookup that another module holds is a clash. A route
// position takes one case per module (the "to the hub" row serves several games), tried in the order
// the modules registered. An order with no row does nothing (the pending order is still cleared); a route with no row
// is skipped.
#include <functional>
#include <string>
#include <vector>

#include "shell/BackRoute.h"

namespace shell {

class ServiceBase;

// Which bridge's tables: Service's orders 1..23, or the hook arena's own bridge (31..34).
enum class BridgeKind { Service, Service_hook };

class Module {
public:
    using Reward = std::function<void(ServiceBase& bridge)>;
    using Lookup = std::function<void(ServiceBase& bridge)>;

    // True the first time a module name is claimed; false after (skip registering again). What is
    // registered after it (scenes, templates, sprites, clips, rows) belongs to this module: a name that
    // another module registered is refused and reported as a start-up error naming both.
    static bool Claim(const std::string& module);
    // No module is registering any more (the app calls it after the last module).
    static void EndRegistration();
    static bool Claimed(const std::string& module);

    // The effect of a true answer for a pending video or rating order.
    static void AddVideoReward(BridgeKind bridge, int order, Reward effect);
    static void AddRatingReward(BridgeKind bridge, int order, Reward effect);
    // Run when Service starts in `scene`; `id` names the lookup so that adding it again replaces it.
    // Lookups of one scene run in the order they were first added.
    static void AddSceneLookup(const std::string& scene, const std::string& id, Lookup lookup);
    static void AddBackRoute(Router router, BackRoute route);

    // Bridge side.
    static bool ApplyVideo(BridgeKind bridge, int order, ServiceBase& service);  // false: no row
    static bool ApplyRating(BridgeKind bridge, int order, ServiceBase& service);
    static void RunLookups(const std::string& scene, ServiceBase& service);
    // Applies the first matching row; false when none matched.
    static bool Route(Router router, const BackContext& context);

    // Introspection for tests and logs.
    static std::vector<int> VideoOrders(BridgeKind bridge);
    static std::vector<int> RatingOrders(BridgeKind bridge);
    static std::vector<int> RoutePositions(Router router);
};

}  // namespace shell
