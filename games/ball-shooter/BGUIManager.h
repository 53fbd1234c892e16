/*
 * Declares the single point through which the game's screens are shown and hidden. The instance is
 * set only when Awake runs, so callers test it before use. The screen types are just
 * forward-declared, so a source file that calls into a screen must include that screen's own
 * header.
 */
#pragma once
#include "platform/Engine.h"

namespace ball_shooter {

class TutorialGUI;
class BPauseGUI;
class BShopGUI;
class BGameOverGUI;
class BMainMenuGUI;
class OneMoreChanceGUI;

// The switchboard of the screens.
class BGUIManager : public platform::Behaviour {
public:
    static inline platform::Ref<BGUIManager> instance;
    platform::Ref<TutorialGUI> tutorialGUI;
    platform::Ref<BPauseGUI> pauseGUI;
    platform::Ref<BShopGUI> shopGUI;
    platform::Ref<BGameOverGUI> gameOverGUI;
    platform::Ref<BMainMenuGUI> mainMenuGUI;
    platform::Ref<OneMoreChanceGUI> oneMoreChanceGUI;

    void Awake() override { instance = this; }

    void ShowMainMenuGUI();
    void ShowPauseGUI();
    void HidePauseGUI();
    void ShowTutorialGUI();
    void HideTutorialGUI();
    void ShowOneMoreChanceGUI();
    void HideOneMoreChanceGUI();
    void ShowGameOverGUI();
    void HideGameOverGUI();
    void ShowShopGUI();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace ball_shooter
