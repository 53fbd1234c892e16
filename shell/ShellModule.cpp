/*
 * Registers the shell's own scenes, rewards, lookups and back routes with the shared tables.
 * Register claims the module name first and then fills the tables; the lambdas it stores run
 * later, when a bridge gets a true answer, when Service starts in a scene or when a router handles
 * a back press. The "Main" lookup and the "Main menu back" route belong together, as the lookup
 * keeps the button that the route's condition tests.
 */
#include "shell/ShellModule.h"

#include "content/kit/Kit.h"
#include "content/shell/ShellScenes.h"
#include "platform/Engine.h"
#include "platform/host/Bridge.h"
#include "shell/BGMusic.h"
#include "shell/GlobalValue.h"
#include "shell/MainUI.h"
#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace shell {
namespace {
using platform::SceneManager;

// A nonzero rated slot makes RateLock::Locked return false whatever the host's switch says.
void RatedApp() { GlobalValue::SetRecordSlot(GlobalValue::kRatedSlot, 1); }

// Video and rating orders are separate tables, so the same number can stand in both: on Service,
// order 1 adds 500 to "Coin" as a video reward and 5000 as a rating reward.
void AddRewards() {
    Module::AddVideoReward(BridgeKind::Service, 1, [](ServiceBase&) { GlobalValue::AddToKey("Coin", 500); });
    Module::AddVideoReward(BridgeKind::Service, 23, [](ServiceBase&) { GlobalValue::AddToKey("SPECIALPOINTS", 30); });

    Module::AddRatingReward(BridgeKind::Service, 1, [](ServiceBase&) { GlobalValue::AddToKey("Coin", 5000); });
    Module::AddRatingReward(BridgeKind::Service, 2, [](ServiceBase& bridge) {
        // The hub is looked up on the bridge's own object. Hiding the lock here updates an open
        // hub at once; the rated slot is set even when there is no hub or no lock object.
        if (MainUI* hub = bridge.GetComponent<MainUI>())
            if (hub->Game5Lock) hub->Game5Lock->SetActive(false);
        RatedApp();
    });

    // Service_hook reads its own tables, so the rows above do not serve it and the coin reward is
    // added again here.
    Module::AddRatingReward(BridgeKind::Service_hook, 1, [](ServiceBase&) { GlobalValue::AddToKey("Coin", 5000); });
    Module::AddRatingReward(BridgeKind::Service_hook, 2, [](ServiceBase&) { RatedApp(); });
}

// "Main" doubles as the hub of UI type 2; the shell keeps its menu's back button, the game keeps the rest.
void AddMainLookups() {
    // The keys are shared with the conditions and rewards that fetch these objects, so a key and
    // its readers must change together. The shell's own route reads only "backbtn".
    Module::AddSceneLookup("Main", "menu objects", [](ServiceBase& s) {
        const char* root = "Game Controller _ Canvas";
        s.Keep(root, platform::GameObject::Find(root));
        s.Keep("[MENU]", ServiceBase::FindUnder(root, "[MENU]"));
        s.Keep("[GAMEOVER]", ServiceBase::FindUnder(root, "[GAMEOVER]"));
        s.Keep("B_Replay", ServiceBase::FindUnder(root, "[GAMEOVER]/B_Replay"));
        s.Keep("backbtn", ServiceBase::FindUnder(root, "[MENU]/backbtn"));
    });
}

// Conditions are tested before actions, and only the first matching row acts, so each condition
// here names the scenes it serves.
void AddRoutes() {
    // The service pointer is tested before it is used, and the route matches only while the kept
    // button's own active flag is set; otherwise the router goes on to later rows.
    Module::AddBackRoute(
        Router::Service,
        {ServiceRoute::MainBack, "Main menu back",
         [](const BackContext& c) { return c.scene == "Main" && c.service && c.service->KeptActive("backbtn"); },
         [](const BackContext&) { SceneManager::LoadScene("Mainmenu"); }});
    Module::AddBackRoute(Router::Service,
                         {ServiceRoute::Hub, "hub to launch scene",
                          [](const BackContext& c) { return c.scene == "Mainmenu" || c.scene == "Mainmenu1"; },
                          [](const BackContext&) {
                              // The audio object is optional, and the scene loads with or without
                              // it. Destroying it here keeps it from playing on in "firstScene"
                              // should it outlive the scene change.
                              if (platform::GameObject* audio = platform::GameObject::Find("AudioController"))
                                  platform::Destroy(audio);
                              SceneManager::LoadScene("firstScene");
                          }});
    // The shell's case of the "to the hub" row; the toss and pen games add theirs.
    Module::AddBackRoute(Router::BackMainScene, {BackMainRoute::ToHub, "EnterName to the hub",
                                                 [](const BackContext& c) { return c.scene == "EnterName"; },
                                                 [](const BackContext&) {
                                                     // The music instance may be null, so it is tested
                                                     // before its object is destroyed.
                                                     if (BGMusic::instance)
                                                         platform::Destroy(BGMusic::instance->gameObject());
                                                     SceneManager::LoadScene("Mainmenu");
                                                 }});
    // "Main" has a row in both tables, and the router that handles the press decides: Service
    // loads "Mainmenu", while BackMainScene sends the host "gameExit".
    Module::AddBackRoute(Router::BackMainScene,
                         {BackMainRoute::HubExit, "hub closes the app",
                          [](const BackContext& c) { return c.scene == "JovelMain" || c.scene == "Main"; },
                          [](const BackContext&) { platform::host::Bridge::Current().Call("gameExit"); }});
}
}  // namespace

void ShellModule::Register() {
    // A second call ends here, before any table is touched.
    if (!Module::Claim("shell")) return;
    kit::RegisterSharedSprites();
    ShellScenes::RegisterClips();
    // Registration order is the build order, so a scene inserted between these lines shifts the
    // position of those after it.
    SceneManager::Register("firstScene", &ShellScenes::firstScene);
    SceneManager::Register("LaunchJovel", &ShellScenes::LaunchJovel);
    SceneManager::Register("LaunchMenu", &ShellScenes::LaunchMenu);
    SceneManager::Register("Mainmenu", &ShellScenes::Mainmenu);
    SceneManager::Register("Mainmenu1", &ShellScenes::Mainmenu1);
    SceneManager::Register("JovelMain", &ShellScenes::JovelMain);
    // "MainMenu" and "Mainmenu" are different scenes with builders of their own. Scene names are
    // compared with case, so the hub route above matches "Mainmenu" but not "MainMenu".
    SceneManager::Register("MainMenu", &ShellScenes::MainMenu);
    SceneManager::Register("MainMenu1", &ShellScenes::MainMenu1);
    SceneManager::Register("Chiji", &ShellScenes::Chiji);
    SceneManager::Register("QDVB", &ShellScenes::QDVB);
    SceneManager::Register("EnterName", &ShellScenes::EnterName);
    SceneManager::Register("Game4", &ShellScenes::Game4);
    // These calls only store callbacks; no reward, lookup or route runs during registration.
    AddRewards();
    AddMainLookups();
    AddRoutes();
}

}  // namespace shell
