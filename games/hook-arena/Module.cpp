#include "games/hook-arena/Module.h"

#include "content/hook-arena/HookContent.h"
#include "games/hook-arena/SceneManager_hook.h"
#include "games/hook-arena/ads_go.h"
#include "platform/audio/Audio.h"
#include "platform/store/Store.h"
#include "shell/Module.h"
#include "shell/Service_hook.h"

namespace hook_arena {

using namespace platform;

namespace {
// Orders 31 and 32 grant through the boot object; without it nothing is granted.
void Named(const std::string& reward) {
    if (GameObject* ads = GameObject::Find("ADS"))
        if (auto* a = ads->GetComponent<ads_go>()) a->ShowRewarded(reward);
}
}  // namespace

void RegisterModule() {
    if (!shell::Module::Claim("hook-arena")) return;
    content::RegisterContent();

    using shell::BridgeKind;
    shell::Module::AddVideoReward(BridgeKind::Service_hook, 31, [](shell::ServiceBase&) { Named("300coins"); });
    shell::Module::AddVideoReward(BridgeKind::Service_hook, 32, [](shell::ServiceBase&) { Named("X3coins"); });
    // 33: faster respawns for the next round, which starts at once.
    shell::Module::AddVideoReward(BridgeKind::Service_hook, 33, [](shell::ServiceBase&) {
        Store::SetInt("RewardHook", 120);
        SceneManager::LoadScene("game");
        if (GameObject* gm = GameObject::Find("GameManager"))
            if (auto* s = gm->GetComponent<AudioSource>()) s->Play();
    });
    // 34: one more minute of a running round; an answer that arrives after the finish pays nothing.
    shell::Module::AddVideoReward(BridgeKind::Service_hook, 34, [](shell::ServiceBase&) {
        SceneManager_hook* m = SceneManager_hook::_instance.get();
        if (!m || m->finished) return;
        if (GameObject* panel = GameObject::Find("extraTime")) {
            panel->transform()->setPosition(panel->transform()->position() + Vector3(0, 9999, 0));
            panel->SetActive(false);
        }
        m->gameTimer += 60;
        shell::Service_hook::reviveCount += 50;
    });
}

}  // namespace hook_arena
