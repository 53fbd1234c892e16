/*
 * Keeps a single boot object alive between scenes, opens the first scene after a short delay and
 * pays out video rewards. Start drops a duplicate before anything else, then schedules LoadMenu. A
 * reward arrives by name through ShowRewarded, which stores it in paramReward for
 * HandleRewardBasedVideoRewarded to pay and reset.
 */
#include "games/hook-arena/ads_go.h"

#include "games/hook-arena/MenuManager_hook.h"
#include "platform/core/IntMath.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "shell/Service_hook.h"
#include "shell/TextParse.h"

namespace hook_arena {

using namespace platform;

void ads_go::Start() {
    checkOtherADS();
    // checkOtherADS may just have destroyed this object; a duplicate must neither persist nor
    // schedule a second load.
    if (gameObject()->isPendingDestroy()) return;
    DontDestroyOnLoad(gameObject());
    Invoke("LoadMenu", 2);
}

void ads_go::checkOtherADS() {
    // Takes a temporary name so that the search for "ADS" cannot find this object itself.
    gameObject()->setName("qwe");
    if (GameObject::Find("ADS")) {
        Destroy(gameObject());
        return;
    }
    gameObject()->setName("ADS");
}

void ads_go::LoadMenu() {
    // The scene is opened once per object, however often this is called.
    if (loads != 0) return;
    loads = 1;
    if (GameObject* cam = GameObject::Find("Main Camera"))
        if (auto* b = cam->GetComponent<shell::Service_hook>()) b->CallUIType();
    if (!redirectToScene.empty()) SceneManager::LoadScene(redirectToScene);
}

void ads_go::Update() { gameTimer += Time::deltaTime(); }

void ads_go::ShowRewarded(const std::string& param) {
    paramReward = param;
    HandleRewardBasedVideoRewarded();
}

void ads_go::HandleRewardBasedVideoRewarded() {
    gameTimer = 0;
    if (paramReward == "300coins") {
        if (GameObject* go = GameObject::Find("MenuManager"))
            if (auto* menu = go->GetComponent<MenuManager_hook>()) menu->SetGold(300);
    } else if (paramReward == "X3coins") {
        // The shown round gold is our own text, but a text that is not a number pays nothing.
        int g = 0;
        if (GameObject* go = GameObject::Find("t_goldEarn"))
            if (auto* t = go->GetComponent<Text>())
                if (auto v = shell::TextParse::Int(t->text)) g = *v;
        // Adds twice the shown gold, so 120 adds 240. The 2LL keeps the doubling from overflowing
        // an int before the saturated add.
        Store::SetInt("Gold", AddSaturated(Store::GetInt("Gold"), 2LL * g));
        SceneManager::LoadScene("menu");
    }
    // With the name reset, a repeated callback without a new ShowRewarded matches no reward and
    // pays nothing.
    paramReward.assign(1, '0');
}

void ads_go::HandleRewardBasedVideoLoaded() {
    rewardReady = true;
    Log::Info("hook-arena: rewarded video loaded");
}
void ads_go::HandleRewardBasedVideoOpened() { Log::Info("hook-arena: rewarded video opened"); }
void ads_go::HandleRewardBasedVideoStarted() { Log::Info("hook-arena: rewarded video started"); }

void ads_go::DeclareMethods(Methods& m) {
    // LoadMenu is reached by this string through Invoke in Start, so the two must stay the same.
    m.Add("LoadMenu", &ads_go::LoadMenu);
    m.Add("checkOtherADS", &ads_go::checkOtherADS);
    m.Add("ShowRewarded", &ads_go::ShowRewarded);
    m.Add("HandleRewardBasedVideoRewarded", &ads_go::HandleRewardBasedVideoRewarded);
    m.Add("HandleRewardBasedVideoLoaded", &ads_go::HandleRewardBasedVideoLoaded);
    m.Add("HandleRewardBasedVideoOpened", &ads_go::HandleRewardBasedVideoOpened);
    m.Add("HandleRewardBasedVideoStarted", &ads_go::HandleRewardBasedVideoStarted);
    m.Add("HandleRewardBasedVideoClosed", &ads_go::HandleRewardBasedVideoClosed);
    m.Add("HandleRewardBasedVideoLeftApplication", &ads_go::HandleRewardBasedVideoLeftApplication);
    m.Add("ShowInterstitial", &ads_go::ShowInterstitial);
    m.Add("ShowBanner", &ads_go::ShowBanner);
    m.Add("HideBanner", &ads_go::HideBanner);
    m.Add("RequestBanner", &ads_go::RequestBanner);
}

}  // namespace hook_arena
