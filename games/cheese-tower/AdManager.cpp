/*
 * Wraps the shared game-over count to zero at its interval, raising an interval of zero to one.
 */
#include "games/cheese-tower/AdManager.h"

namespace cheese_tower {

void AdManager::Start() {
    if (showInterstitialEveryXGameover == 0) showInterstitialEveryXGameover = 1;
}

void AdManager::Update() {
    if (gameoverCounter == showInterstitialEveryXGameover) gameoverCounter = 0;
}

}  // namespace cheese_tower
