#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UI.h"

namespace cheese_tower::EndlessManager {

// The skin shop on the shop object: each child is a slot button whose first child is its lock button.
// A lock buys the skin for diamonds; an owned slot puts its skin on the ball. Ownership is stored per
// slot as "SHOP" + index; the chosen skin is not stored.
class Shop_Manager : public platform::Behaviour {
public:
    platform::Ref<platform::SpriteRenderer> Player;
    std::vector<platform::Ref<platform::Button>> CharacterButtons;
    std::vector<platform::Ref<platform::Button>> LockButtons;
    std::vector<std::string> CharacterSprites;
    platform::Ref<platform::GameObject> selectionCircle;

    void Start() override;
    void StoreButtons();
    void AddListeners();
    void LoadValues();
    void SetPlayerSprite(int index);
    void TryPurchaseCharacter(int index);
    void SaveButtonState(int index);
    int LoadButtonState(int index);

    void DeclareMethods(platform::Methods& m) override;

private:
    void ShowOwned(int index);
};

}  // namespace cheese_tower::EndlessManager
