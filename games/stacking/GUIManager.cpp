/*
 * Switches between the three screens in guiArray by activating the wanted one first and then
 * deactivating the rest. The shop is a plain object outside that array, so opening it switches off
 * the Canvas components of the three screens, and closing it switches them back on. Which screen
 * is active is not touched by that, so nothing has to be remembered while the shop is open.
 */
#include "games/stacking/GUIManager.h"

#include "games/stacking/TGUICanvas.h"
#include "platform/ui/Canvas.h"

namespace stacking {

using namespace platform;

// The array holds the references as they are now; a screen assigned later is not closed by
// activateGUI.
void GUIManager::Awake() { guiArray = {mainMenuGUI, inGameGUI, gameOverGUI}; }

// With null, nothing opens and all three screens close.
void GUIManager::activateGUI(TGUICanvas* canvas) {
    if (canvas) canvas->activateCanvas();
    for (const Ref<TGUICanvas>& c : guiArray)
        if (c && c.get() != canvas) c->deactivateCanvas();
}

void GUIManager::activateMainMenuGUI() { activateGUI(mainMenuGUI); }
void GUIManager::activateInGameGUI() { activateGUI(inGameGUI); }
void GUIManager::activateGameOverGUI() { activateGUI(gameOverGUI); }

void GUIManager::activateShopGUI() {
    disableAllCanvas();
    if (shopGUI) shopGUI->SetActive(true);
}

void GUIManager::deactivateShopGUI() {
    if (shopGUI) shopGUI->SetActive(false);
    enableAllCanvas();
}

void GUIManager::disableAllCanvas() {
    for (const Ref<TGUICanvas>& c : guiArray)
        if (c)
            if (auto* canvas = c->GetComponent<Canvas>()) canvas->setEnabled(false);
}

void GUIManager::enableAllCanvas() {
    for (const Ref<TGUICanvas>& c : guiArray)
        if (c)
            if (auto* canvas = c->GetComponent<Canvas>()) canvas->setEnabled(true);
}

void GUIManager::DeclareMethods(Methods& m) {
    m.Add("activateMainMenuGUI", &GUIManager::activateMainMenuGUI);
    m.Add("activateInGameGUI", &GUIManager::activateInGameGUI);
    m.Add("activateGameOverGUI", &GUIManager::activateGameOverGUI);
    m.Add("activateShopGUI", &GUIManager::activateShopGUI);
    m.Add("deactivateShopGUI", &GUIManager::deactivateShopGUI);
    m.Add("disableAllCanvas", &GUIManager::disableAllCanvas);
    m.Add("enableAllCanvas", &GUIManager::enableAllCanvas);
}

}  // namespace stacking
