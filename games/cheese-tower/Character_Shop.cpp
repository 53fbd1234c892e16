#include "games/cheese-tower/Character_Shop.h"

#include <string>

namespace cheese_tower {

using namespace platform;

void Character_Shop::Start() {
    Transform* lock = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    Transform* label = lock && lock->childCount() > 0 ? lock->GetChild(0) : nullptr;
    priceText = label ? label->gameObject()->GetComponent<Text>() : nullptr;
    if (priceText) priceText->text = std::to_string(price);
}

}  // namespace cheese_tower
