/*
 * Plugs the game into the shell: its content, a video reward, the scene objects to keep and two
 * back-key routes. The parts meet through names: the lookup keeps "MenuManager", "PanelEnd" and
 * "BackButton", and the reward and the routes ask for those same strings, so a rename must cover
 * both sides.
 */
#include "games/circle-hop/Module.h"

#include "content/circle-hop/CircleHopContent.h"
#include "games/circle-hop/MenuManager.h"
#include "platform/Engine.h"
#include "shell/GlobalValue.h"
#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace circle_hop {

using namespace platform;

void RegisterModule() {
    // Returning on a failed claim keeps the reward, lookup and routes from being added twice.
    if (!shell::Module::Claim("circle-hop")) return;
    content::RegisterContent();

    // 11: a hundred acorns, then the unlock loop and the character panel of the menu kept in "game3".
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 11, [](shell::ServiceBase& bridge) {
        // The acorns are credited first, so they count even when no menu is kept. GetVideoAfter
        // can then spend them, and BtnCharacterChoose comes last so the panel shows a character
        // just earned.
        shell::GlobalValue::AddToKey("acorns", 100);
        auto* menu = bridge.Kept<Pellory::MenuManager>("MenuManager");
        if (!menu) return;
        menu->GetVideoAfter();
        menu->BtnCharacterChoose();
    });

    shell::Module::AddSceneLookup("game3", "MenuManager", [](shell::ServiceBase& s) {
        GameObject* keeper = GameObject::Find("_ClassKeeper");
        // With no "_ClassKeeper" in the scene a null menu is kept, a case the reward tests for.
        s.Keep("MenuManager", keeper ? keeper->GetComponent<Pellory::MenuManager>() : nullptr);
        s.Keep("PanelGamePLay", shell::ServiceBase::FindUnder("Canvas", "PanelGamePLay"));
        s.Keep("PanelEnd", shell::ServiceBase::FindUnder("Canvas", "PanelEnd"));
        s.Keep("BackButton", shell::ServiceBase::FindUnder("Canvas", "PanelGamePLay/BackButton"));
    });

    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::Game3End, "game3 end panel",
                                 [](const shell::BackContext& c) {
                                     return c.scene == "game3" && c.service && c.service->KeptActive("PanelEnd");
                                 },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("game3"); }});
    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::Game3Back, "game3 back button",
                                 [](const shell::BackContext& c) {
                                     return c.scene == "game3" && c.service && c.service->KeptActive("BackButton");
                                 },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("Mainmenu"); }});
}

}  // namespace circle_hop
