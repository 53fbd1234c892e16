#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace path_runner {

// The shop "Character": a row of the characters that the player swipes and that snaps to the nearest
// one, which stands enlarged, forward and spinning; unlock with this game's coins, or select and return.
class CharacterScroller : public platform::Behaviour {
public:
    float minCharacterScale = 1;
    float maxCharacterScale = 1.5f;
    float spaceBetweenCharacters = 10;
    float movingAmount = 2;
    float thresholdX = 5;
    float rotatingSpeed = 50;
    float snappingTime = 0.3f;
    float scrollingSpeed = 0.25f;
    platform::Color unlockColor = platform::Color::white();
    platform::Ref<platform::Text> totalCoinsTxt, characterPriceTxt;
    platform::Ref<platform::GameObject> characterPriceUI;
    platform::Ref<platform::GameObject> ShopVideoBtn;
    platform::Ref<platform::Button> selectButon, unlockButton;
    std::vector<platform::Ref<platform::GameObject>> listCharacter;
    platform::Ref<platform::GameObject> currentCharacter, lastCurrentCharacter;
    platform::RoutineHandle rotateCR;
    platform::Vector3 characterPosition{0, 0, 0};
    platform::Vector3 originalScale{1, 1, 1};
    platform::Vector3 originalAngles{0, 0, 0};
    platform::Vector3 firstPos{0, 0, 0}, currentPos{0, 0, 0};
    float firstTime = 0, currentTime = 0;
    bool isCurrentCharRotating = false, isMoving = false;

    void UnlockBtn();
    void SelectBtn();
    void BackBtn();

    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    // The copy nearest the centre slot (the earlier on a tie).
    platform::GameObject* NearestCharacter() const;
    void MoveAndScale(platform::GameObject* character, const platform::Vector3& v) const;

private:
    void StartRotating();
    void StopRotating(bool reset);
    platform::Routine Rotate();
    platform::Routine ResetRotation(platform::Ref<platform::GameObject> character);
    platform::Routine Snap(float distance);
    void PlayButtonSound(int which);
    void Recolor(platform::GameObject* character) const;
};

}  // namespace path_runner
