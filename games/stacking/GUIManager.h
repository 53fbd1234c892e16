#pragma once
#include <vector>

#include "platform/Engine.h"

namespace stacking {

class TGUICanvas;

// Shows one of the three screens and closes the others through their transitions.
class GUIManager : public platform::Behaviour {
public:
    platform::Ref<TGUICanvas> mainMenuGUI, inGameGUI, gameOverGUI;
    platform::Ref<platform::GameObject> shopGUI;
    std::vector<platform::Ref<TGUICanvas>> guiArray;

    void Awake() override;

    void activateGUI(TGUICanvas* canvas);
    void activateMainMenuGUI();
    void activateInGameGUI();
    void activateGameOverGUI();
    void activateShopGUI();
    void deactivateShopGUI();
    void disableAllCanvas();
    void enableAllCanvas();

    void DeclareMethods(platform::Methods& m) override;
};

}  // namespace stacking
