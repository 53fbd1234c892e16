#pragma once
#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace cheese_tower {

// A shop slot's price; its label is the text on the first child of the slot's lock.
class Character_Shop : public platform::Behaviour {
public:
    int price = 0;
    platform::Ref<platform::Text> priceText;

    void Start() override;
};

}  // namespace cheese_tower
