#pragma once
#include <string>

#include "platform/Engine.h"

namespace circle_hop::Pellory {

class CharactersCtrl;

// The run's shared state and the names of the stored keys and animator parameters.
class GameManager : public platform::Behaviour {
public:
    // The first manager that wakes; a later one leaves it unchanged while it lives.
    static inline platform::Ref<GameManager> instance;

    platform::Ref<platform::GameObject> mainCamera;
    platform::Ref<platform::GameObject> hurtsEffect;
    platform::Ref<platform::GameObject> ClassKeeper;
    platform::Ref<CharactersCtrl> CharacterCtrlSc;
    platform::Ref<platform::GameObject> Player;  // set by the character loader
    int Score = 0;
    int AcornQty = 0;
    float Delta = 0;
    float LineWidth = 0;
    platform::Color generalColor = platform::Color::white();
    std::string strIsToTransparent = "IsToTransparent";
    std::string strIsScaleDown = "IsScaleDown";
    std::string strBestScore = "BestScore";
    std::string strIsSoundOn = "IsSoundOn";
    std::string strSessionCount = "SessionCount";
    std::string strAcorn = "acorns";
    std::string strSelectedCharacter = "SelectedCharacter";
    std::string strIsEarned = "IsEarned";
    bool IsGameOver = false;

    // Wakes before the character loader, the course and the event wiring, which all read it.
    int executionOrder() const override { return -100; }
    void Awake() override;
    void Start() override;

    // Both colours as 32-bit colours, all four channels compared.
    static bool SameColor32(const platform::Color& a, const platform::Color& b);
};

}  // namespace circle_hop::Pellory
