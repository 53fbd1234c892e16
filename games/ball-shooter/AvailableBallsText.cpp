#include "games/ball-shooter/AvailableBallsText.h"

#include "games/ball-shooter/BallsContainer.h"
#include "games/ball-shooter/ShootHandler.h"
#include "platform/render/TextMesh.h"

namespace ball_shooter {

using namespace platform;

void AvailableBallsText::Awake() {
    instance = this;
    if (!text) text = GetComponent<TextMesh>();
    Vector3 s = transform()->localScale();
    originalScale = Vector2(s.x, s.y);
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
    Vector2 target(originalScale.x, 0);
    while (true) {
        Vector3 s = transform()->localScale();
        if (Vector2(s.x, s.y) == target) break;
        Vector2 n = Vec::MoveTowards(Vector2(s.x, s.y), target, Time::deltaTime() * animationVelocity);
        transform()->setLocalScale(Vector3(n.x, n.y, s.z));
        co_await WaitForEndOfFrame{};
    }
}

Routine AvailableBallsText::ShowRoutine() {
    // Checked before the frame's end, so that the unfold's first step lands in the frame the fold
    // stops rather than cancelling that frame's fold step (a frame's pause mid-way).
    while (BallsContainer::instance && BallsContainer::instance->childCount() > 0) co_await NextFrame{};
    StopRoutine(hiding_);
    isHidden = false;
    while (true) {
        Vector3 s = transform()->localScale();
        if (Vector2(s.x, s.y) == originalScale) break;
        Vector2 n = Vec::MoveTowards(Vector2(s.x, s.y), originalScale, Time::deltaTime() * animationVelocity);
        transform()->setLocalScale(Vector3(n.x, n.y, s.z));
        co_await WaitForEndOfFrame{};
    }
}

}  // namespace ball_shooter
