/*
 * Scales and colours the aiming line each frame from DragHandler's points and the current score.
 * The sprite's own colour is saved in Awake() as the visible end of the fade, and the line starts
 * at zero size until a drag points down.
 */
#include "games/ball-shooter/HelpLine.h"

#include "games/ball-shooter/BGameManager.h"
#include "games/ball-shooter/DragHandler.h"
#include "games/ball-shooter/ScoreHandler.h"
#include "platform/render/SpriteRenderer.h"

namespace ball_shooter {

using namespace platform;

void HelpLine::Awake() {
    instance = this;
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<SpriteRenderer>(true);
    if (spriteRenderer) helpLineBaseColor = spriteRenderer->color;
    // Only alpha differs, so the fade doesn't shift the hue.
    helpLineHiddenAlphaColor = Color(helpLineBaseColor.r, helpLineBaseColor.g, helpLineBaseColor.b, 0);
    Vector3 s = transform()->localScale();
    transform()->setLocalScale(Vector3(0, 0, s.z));
}

Color HelpLine::helpLineColor() const {
    int score = ScoreHandler::instance ? ScoreHandler::instance->score : 0;
    int hide = BGameManager::instance ? BGameManager::instance->hideHelpLineAfterXScore : 0;
    // A score of 5 with a limit of 20 gives 0.25, a quarter of the way to transparent. A limit of
    // zero or a missing manager gives 1, which hides the line.
    float t = hide > 0 ? static_cast<float>(score) / hide : 1.0f;
    return Color::Lerp(helpLineBaseColor, helpLineHiddenAlphaColor, Mathf::Clamp01(t));
}

void HelpLine::Update() {
    if (spriteRenderer) spriteRenderer->color = helpLineColor();
    DragHandler* drag = DragHandler::instance;
    Vector3 s = transform()->localScale();
    if (drag && drag->isDragging) {
        if (drag->isDraggingDown()) {
            // With a ratio of 0.1, a drag of 30 pixels gives a scale of 3. While the drag points
            // up, the last scale stays.
            float d = drag->DistanceBetweenStartTouchPointAndCurrentTouchPoint() * pointerScaleRatio;
            transform()->setLocalScale(Vector3(d, d, s.z));
        }
    } else {
        transform()->setLocalScale(Vector3(0, 0, s.z));
    }
}

}  // namespace ball_shooter
