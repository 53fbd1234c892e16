#pragma once
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace pen_levels {

class CharacterInfoN;

// The colour shop's row of figures: swiped sideways, snapped to the nearest, the centred one enlarged,
// pushed forward and spinning; buy, select and video buttons.
class CharacterScrollerN : public platform::Behaviour {
public:
    float minCharacterScale = 1;
    float maxCharacterScale = 1.5f;
    float spaceBetweenCharacters = 10;
    float movingAmount = 2;
    float thresholdX = 5;
    float rotatingSpeed = 50;
    float snappingTime = 0.3f;
    float scrollingSpeed = 0.25f;
    platform::Ref<platform::Text> totalCoinsTxt, characterPriceTxt;
    platform::Ref<platform::GameObject> characterPriceUI;
    platform::Ref<platform::Button> ShopVideoBtn, ShopVideoBtn1;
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

    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    void UnlockBtn();
    void SelectBtn();
    void BackBtn();
    void VideoReward();

    CharacterInfoN* CurrentInfo() const;
    // Moves one figure by m and sets its scale and depth by its distance from the centre.
    void MoveAndScale(platform::GameObject* figure, const platform::Vector3& m) const;

private:
    void StartSpin();
    void StopSpin();
    platform::Routine Spin(platform::Ref<platform::GameObject> figure);
    platform::Routine EaseBack(platform::Ref<platform::GameObject> figure);
    platform::Routine Snap(float distance);
    platform::RoutineHandle snapCR_;
};

}  // namespace pen_levels
