/*
 * Declares a grid cell that ties a design index to its widgets, its colours and sounds for the
 * locked and unlocked states, and references to the shop and a knife.
 */
#pragma once
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/ui/UI.h"

namespace knife {

// Forward declarations are enough because this header only holds references and pointers to these
// two types.
class Knife;
class KnifeShop;

// One knife design in the shop grid.
class ShopItem : public platform::Behaviour {
public:
    // Until another index is assigned, the item stands for design 0, the one that needs no stored
    // unlock.
    int index = 0;
    platform::Ref<platform::Image> bgImage, knifeImage;
    platform::Ref<platform::Text> knifeName;
    platform::Ref<platform::GameObject> selectIamge;
    platform::Color unlockKnifeBGColor = platform::Color::white();
    platform::Color lockKnifeBGColor = platform::Color::gray();
    platform::Color unlockKnifeColor = platform::Color::clear();
    platform::Color lockKnifeColor = platform::Color::black();
    platform::ClipPtr unlockKnifesfx, lockKnifesfx, confirmKnifeSfx;
    platform::Ref<KnifeShop> shopRef;
    platform::Ref<Knife> knifeRef;

    // Design 0 is always owned; the others are stored as "KnifeUnlock_<index>".
    bool KnifeUnlock() const;
    void setKnifeUnlock(bool on);
    bool selected() const;
    void setSelected(bool on);

    void setup(int i, KnifeShop* shop);
    void UpdateUIColor();
    void OnClick();
    void DeclareMethods(platform::Methods& m) override;

    // Static, so a design's storage key can be built from its index without an item.
    static std::string KeyFor(int index);
};

}  // namespace knife
