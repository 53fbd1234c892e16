/*
 * Copies BGameOverGUI's shared ScoreIndex into a text each frame, using the text on its own object
 * when none is assigned.
 */
#include "games/ball-shooter/ScoreText.h"

#include <string>

#include "games/ball-shooter/BGameOverGUI.h"
#include "platform/ui/Text.h"

namespace ball_shooter {

using namespace platform;

void ScoreText::Awake() {
    if (!text) text = GetComponent<Text>();
}

void ScoreText::Update() {
    if (text) text->text = std::to_string(BGameOverGUI::ScoreIndex);
}

}  // namespace ball_shooter
