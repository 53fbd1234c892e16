#pragma once
#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace cheese_tower {

// A shop slot's price; its label is the text on the first child of the slot's lock. While the slot is
// shown, the price reads in a warning colour when the diamonds held fall short of it.
class Character_Shop : public platform::Behaviour {
public:
    int price = 0;
    platform::Ref<platform::Text> priceText;
    // The price's colour when the diamonds held fall short of it.
    platform::Color shortColor = platform::Color::FromRGBA8(255, 125, 115);

    void Start() override;
    void Update() override;

private:
    platform::Color affordColor_;
    int shownCoins_ = -1;
};

}  // namespace cheese_tower
