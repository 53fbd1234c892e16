/*
 * Copies the special points into its text each frame, so a change needs no notice; without a
 * ScoreHandler it shows 0.
 */
#include "games/ball-shooter/CoinText.h"

#include <string>

#include "games/ball-shooter/ScoreHandler.h"
#include "platform/ui/Text.h"

namespace ball_shooter {

using namespace platform;

void CoinText::Awake() {
    if (!text) text = GetComponent<Text>();
}

void CoinText::Update() {
    if (text) text->text = std::to_string(ScoreHandler::instance ? ScoreHandler::instance->specialPoints : 0);
}

}  // namespace ball_shooter
