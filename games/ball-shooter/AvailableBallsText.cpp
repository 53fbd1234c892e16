#include "games/ball-shooter/AvailableBallsText.h"

#include <cmath>

#include "games/ball-shooter/BGameBounds.h"
#include "games/ball-shooter/BallsContainer.h"
#include "games/ball-shooter/ShootHandler.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace ball_shooter {

using namespace platform;

void AvailableBallsText::Awake() {
    instance = this;
    if (!text) text = GetComponent<TextMesh>();
    Vector3 s = transform()->localScale();
    originalScale = Vector2(s.x, s.y);
    sideOffset_ = std::fabs(transform()->localPosition().x);
}

void AvailableBallsText::Update() {
    ShootHandler* sh = ShootHandler::instance;
    if (!sh) return;
    if (sh->isShooting) {
        textToShow = std::to_string(sh->ballsToShoot);
        if (!isHidden && sh->ballsToShoot == 0) Hide();
    } else if (!isHidden) {
        textToShow = std::to_string(sh->ammos);
    }
    if (text) {
        text->text = "x" + textToShow;
        // Nearly folded flat it leaves only a line of pixels: that far folded, it is not drawn.
        const bool flat = !(transform()->localScale().y > 0.15f * originalScale.y);
        if (text->enabled() == flat) text->setEnabled(!flat);
    }
}

void AvailableBallsText::LateUpdate() {
    // Beside the launcher: on its right where the count fits inside the board, else on its left (a
    // launcher resting at the right wall would leave it over the wall).
    BGameBounds* board = BGameBounds::instance;
    Transform* launcher = transform()->parent();
    if (!text || !board || !board->rightBound || !launcher) return;
    constexpr float kGap = 0.2f;  // world units kept clear between the count and the wall
    const float width = text->bounds().size().x;
    const float offset = sideOffset_ * std::fabs(launcher->lossyScale().x);
    const bool right = launcher->position().x + offset + width <= board->rightBoundSize().min().x - kGap;
    Vector3 p = transform()->localPosition();
    p.x = right ? sideOffset_ : -sideOffset_;
    transform()->setLocalPosition(p);
    text->anchor = right ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight;

    // The plate follows the count as drawn: its side, its size, its fold.
    if (!plate) return;
    const bool shown = text->enabled() && !text->text.empty();
    if (plate->enabled() != shown) plate->setEnabled(shown);
    if (!shown) return;
    constexpr float kMargin = 0.08f;         // world units of plate around the glyphs
    constexpr float kInkToEstimate = 1.35f;  // bold glyphs run wider than the text's estimated box
    const Bounds b = text->bounds();
    const float from = right ? b.min().x - kMargin : b.max().x + kMargin;  // the count's near edge
    const float plateWidth = b.size().x * kInkToEstimate + 2 * kMargin;
    Transform* pt = plate->transform();
    const Vector3 holder = pt->parent() ? pt->parent()->lossyScale() : Vector3(1, 1, 1);
    pt->setPosition(Vector3(from + (right ? plateWidth : -plateWidth) / 2, b.center.y, pt->position().z));
    pt->setLocalScale(Vector3(plateWidth / holder.x, (b.size().y + kMargin) / holder.y, 1));
}

void AvailableBallsText::Hide() {
    StopRoutine(hiding_);
    StopRoutine(showing_);
    hiding_ = StartRoutine(HideRoutine());
    showing_ = StartRoutine(ShowRoutine());
}

void AvailableBallsText::Show() {
    StopRoutine(showing_);
    showing_ = StartRoutine(ShowRoutine());
}

Routine AvailableBallsText::HideRoutine() {
    isHidden = true;
    do {
        co_await WaitForEndOfFrame{};
    } while (StepScaleTo(Vector2(originalScale.x, 0)));
}

Routine AvailableBallsText::ShowRoutine() {
    // Checked before the frame's end, so the fold is stopped before it would take that frame's step.
    while (BallsContainer::instance && BallsContainer::instance->childCount() > 0) co_await NextFrame{};
    StopRoutine(hiding_);
    isHidden = false;
    do {
        co_await WaitForEndOfFrame{};
    } while (StepScaleTo(originalScale));
}

bool AvailableBallsText::StepScaleTo(Vector2 target) {
    Vector3 s = transform()->localScale();
    if (Vector2(s.x, s.y) == target) return false;
    Vector2 n = Vec::MoveTowards(Vector2(s.x, s.y), target, Time::deltaTime() * animationVelocity);
    transform()->setLocalScale(Vector3(n.x, n.y, s.z));
    return true;
}

}  // namespace ball_shooter
