/*
 * Connects the game to the shell: its content, two video rewards, a scene lookup and two back
 * routes. They meet in the objects the bridge keeps: the "Snake" lookup stores the snake and two
 * panels by name, and reward 9 and the back routes read them from there. Reward 8 instead finds
 * the snake afresh when it is paid.
 */
#include "games/snake-blocks/Module.h"

#include "content/snake-blocks/SnakeContent.h"
#include "games/snake-blocks/PlayerMovment.h"
#include "shell/GlobalValue.h"
#include "shell/Module.h"
#include "shell/ServiceBase.h"

namespace snake_blocks {

using namespace platform;

void RegisterModule() {
    // Comes first, so that nothing below is registered when the claim fails.
    if (!shell::Module::Claim("snake-blocks")) return;
    content::RegisterContent();

    // 8: the revive, on the snake of the active scene.
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 8, [](shell::ServiceBase&) {
        GameObject* go = GameObject::Find("PlayerManager");
        auto* pm = go ? go->GetComponent<PlayerMovment>() : nullptr;
        if (!pm) return;
        pm->_Continue();
        // -1 marks the countdown as idle. Any other negative value would make
        // PlayerMovment::Update treat the offer as run out and show the game over.
        pm->relifeTimer = -1;
    });
    // 9: 500 coins; the snake kept when the bridge started in "Snake" refreshes its labels.
    shell::Module::AddVideoReward(shell::BridgeKind::Service, 9, [](shell::ServiceBase& bridge) {
        shell::GlobalValue::AddToKey("Coin", 500);
        // _UpdateCoin rereads the stored balance, so the coins have to be added before it.
        if (auto* pm = bridge.Kept<PlayerMovment>("PlayerMovment")) pm->_UpdateCoin();
    });

    shell::Module::AddSceneLookup("Snake", "PlayerMovment", [](shell::ServiceBase& s) {
        GameObject* go = GameObject::Find("PlayerManager");
        s.Keep("PlayerMovment", go ? go->GetComponent<PlayerMovment>() : nullptr);
        s.Keep("MainMenu", shell::ServiceBase::FindUnder("Canvas", "MainMenu"));
        s.Keep("GameOver", shell::ServiceBase::FindUnder("Canvas", "GameOver"));
    });

    // Back on the game-over panel reloads the scene, while back on the menu leaves for "Mainmenu".
    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::SnakeGameOver, "Snake game over",
                                 [](const shell::BackContext& c) {
                                     return c.scene == "Snake" && c.service && c.service->KeptActive("GameOver");
                                 },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("Snake"); }});
    shell::Module::AddBackRoute(shell::Router::Service,
                                {shell::ServiceRoute::SnakeMenu, "Snake menu",
                                 [](const shell::BackContext& c) {
                                     return c.scene == "Snake" && c.service && c.service->KeptActive("MainMenu");
                                 },
                                 [](const shell::BackContext&) { SceneManager::LoadScene("Mainmenu"); }});
}

}  // namespace snake_blocks
