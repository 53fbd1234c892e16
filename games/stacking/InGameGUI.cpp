/*
 * Copies the score into the label every frame, leaving the old text while any link is missing.
 */
#include "games/stacking/InGameGUI.h"

#include <string>

#include "games/stacking/Game5Manager.h"
#include "games/stacking/ScoreHandler1.h"

namespace stacking {

void InGameGUI::Update() {
    if (scoreText && gameManager && gameManager->scoreHandler)
        scoreText->text = std::to_string(gameManager->scoreHandler->score);
}

}  // namespace stacking
