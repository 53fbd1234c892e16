/*
 * Rolls 1 to 100 once; a chance of 30 keeps rolls up to 30.
 */
#include "games/cheese-tower/Diamond_Appearance.h"

namespace cheese_tower {

void Diamond_Appearance::Start() {
    if (platform::Random::Range(1, 101) > appearanceChance) platform::Destroy(gameObject());
}

}  // namespace cheese_tower
