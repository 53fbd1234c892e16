#pragma once
#include "platform/Engine.h"

namespace platform {
class SpriteRenderer;
class TextMesh;
}  // namespace platform

namespace ball_shooter {

class RowObject;

// A brick or half brick: life from the turn score it entered with, one life per hit.
class Brick : public platform::Behaviour {
public:
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    platform::Ref<platform::TextMesh> lifeText;
    int life = 0;
    platform::Ref<RowObject> rowObject;
    bool removalPending = false;

    void Awake() override;
    void Start() override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;

    void TakeDamage();
    void SetColorBasedOnLife();
    platform::Color getTargetColorBasedOnLife() const;

private:
    platform::Routine DamageFlash();
    platform::Routine Removal();
    void ShowLife();
    platform::RoutineHandle flash_;
};

}  // namespace ball_shooter
