/*
 * Mirrors the hero view's state on enable and again in every LateUpdate, so the view's arrow
 * handlers need not notify it.
 */
#include "games/stick-bridge/HeroPreview.h"

#include "games/stick-bridge/DataManager.h"
#include "games/stick-bridge/HeroSelectionView.h"

namespace stick_bridge {

using namespace platform;

void HeroPreview::Sync() {
    if (!view) return;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (!pictures[i]) continue;
        const bool shown = i < view->players.size() && view->players[i] && view->players[i]->activeSelf();
        // Sync runs each frame, so SetActive is called only on a real change; a missing hero hides
        // its picture.
        if (pictures[i]->activeSelf() != shown) pictures[i]->SetActive(shown);
    }
    if (inUse) {
        const bool selected = view->currentPlayer == view->StoredPlayer();
        if (inUse->activeSelf() != selected) inUse->SetActive(selected);
    }
    if (title && title->text != DataManager::hero()) title->text = DataManager::hero();
}

}  // namespace stick_bridge
