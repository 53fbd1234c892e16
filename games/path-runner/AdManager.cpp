/*
 * Keeps one instance across loads and, on Start, copies each configured state count into
 * listShowAdCount, index for index. While enabled it holds a subscription to the game-state event
 * whose handler does nothing; OnDisable gives it back.
 */
#include "games/path-runner/AdManager.h"

#include "games/path-runner/GameManager1.h"

namespace path_runner::VarnelGames {

using namespace platform;

void AdManager::Awake() { KeepFirstAcrossLoads(Instance, this); }

void AdManager::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}

void AdManager::OnEnable() {
    subscription_ = GameManager1::GameStateChanged().Subscribe([](GameState1) {}, this);
}

void AdManager::OnDisable() { GameManager1::GameStateChanged().Unsubscribe(subscription_); }

void AdManager::Start() {
    listShowAdCount.clear();
    for (const ShowAdConfig& c : listShowInterstitialAdConfig) listShowAdCount.push_back(c.GameStateCountForShowAd);
}

}  // namespace path_runner::VarnelGames
