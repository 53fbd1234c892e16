/*
 * Passes the stored Android store address to the platform's link opener.
 */
#include "games/ball-shooter/RateManager.h"

#include "platform/services/Services.h"

namespace ball_shooter {

void RateManager::rateGame() { platform::WebLink::Open(androidAppStoreUrl); }

}  // namespace ball_shooter
