/*
 * Gives a brick as much life as the score at its Start and takes one off for each ball hit. A hit
 * it survives restarts the flash and recolours the number by the life left; the last one starts a
 * delayed removal, which leaves a particle effect and goes through the RowObject if there is one.
 */
#include "games/ball-shooter/Brick.h"

#include <string>

#include "games/ball-shooter/BColorsManager.h"
#include "games/ball-shooter/BGameOverGUI.h"
#include "games/ball-shooter/Ball.h"
#include "games/ball-shooter/RowObject.h"
#include "games/ball-shooter/ScoreHandler.h"
#include "games/ball-shooter/SoundsManager.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace ball_shooter {

using namespace platform;

namespace {
Color MaxColor() { return BColorsManager::instance ? BColorsManager::instance->brickColorOnMaxLife : Color::white(); }
Color MinColor() { return BColorsManager::instance ? BColorsManager::instance->brickColorOnMinLife : Color::white(); }
}  // namespace

void Brick::Awake() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    if (!lifeText) lifeText = GetComponentInChildren<TextMesh>(true);
    rowObject = GetComponent<RowObject>();
}

void Brick::Start() {
    // Without a ScoreHandler the brick starts at 0 and breaks at the first hit.
    life = ScoreHandler::instance ? ScoreHandler::instance->score : 0;
    ShowLife();
    if (lifeText) lifeText->color = MaxColor();
    if (spriteRenderer) spriteRenderer->color = MaxColor();
    transform()->setRotation(Quat::AngleAxis(90.0f * Random::Range(0, 4), Vector3(0, 0, 1)));
    // Must follow the brick's own quarter turn, which a text below it in the hierarchy shares;
    // this sets the number upright again.
    if (lifeText) lifeText->transform()->setRotation(Quat::identity);
}

void Brick::ShowLife() {
    if (lifeText) lifeText->text = std::to_string(life);
}

void Brick::OnCollisionEnter2D(const Collision2D& collision) {
    if (!Ball::FromCollider(collision.collider)) return;
    TakeDamage();
    if (SoundsManager::instance) SoundsManager::instance->PlayBrickHitAudio();
}

void Brick::TakeDamage() {
    BGameOverGUI::ScoreIndex += 1;
    life -= 1;
    if (life <= 0) {
        // Hits while the removal is pending still count, but the brick breaks once.
        if (!removalPending) {
            removalPending = true;
            StartRoutine(Removal());
        }
        return;
    }
    // Two flashes at once would both write the sprite's colour, each with its own target.
    if (flash_) StopRoutine(flash_);
    flash_ = StartRoutine(DamageFlash());
    ShowLife();
    if (lifeText) lifeText->color = getTargetColorBasedOnLife();
}

Color Brick::getTargetColorBasedOnLife() const {
    int s = ScoreHandler::instance ? ScoreHandler::instance->score : 0;
    if (s <= 0) return MaxColor();
    // Taking off 1/s makes the last life the minimum colour: at score 10, life 1 gives 0 and life
    // 10 gives 0.9. The current score is used, so a brick of life 10 left until score 20 drops to
    // 0.45. The check above keeps s from being a zero divisor.
    float t = static_cast<float>(life) / s - 1.0f / s;
    return Color::Lerp(MinColor(), MaxColor(), Mathf::Clamp01(t));
}

void Brick::SetColorBasedOnLife() {
    Color c = getTargetColorBasedOnLife();
    if (lifeText) lifeText->color = c;
    if (spriteRenderer) spriteRenderer->color = c;
}

Routine Brick::DamageFlash() {
    Color target = getTargetColorBasedOnLife();
    float p = 0;
    while (p < 1) {
        // Fades from black to the target in 0.1 s, about six frames at 60 per second. The last
        // step may pass 1, hence the clamp below.
        p += Time::deltaTime() / 0.1f;
        if (spriteRenderer) spriteRenderer->color = Color::Lerp(Color::black(), target, Mathf::Clamp01(p));
        co_await WaitForEndOfFrame{};
    }
}

// The brick stays in place during both waits, so balls can still hit it before it goes.
Routine Brick::Removal() {
    co_await WaitForEndOfFrame{};
    co_await WaitForFixedUpdate{};
    Instantiate(Templates::Get("ball-shooter/hitParticle"), transform()->position(), Quat::identity);
    if (rowObject) rowObject->DestroySelf();
    else Destroy(gameObject());
}

}  // namespace ball_shooter
