/*
 * Reads the stored score again each frame, so a new record appears without any notification; a
 * missing entry shows 0.
 */
#include "games/ball-shooter/HighScoreText.h"

#include <string>

#include "platform/store/Store.h"
#include "platform/ui/Text.h"

namespace ball_shooter {

using namespace platform;

void HighScoreText::Awake() {
    if (!text) text = GetComponent<Text>();
}

void HighScoreText::Update() {
    if (text) text->text = std::to_string(Store::GetInt("HighScoreIndex", 0));
}

}  // namespace ball_shooter
