#pragma once
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace knife {

// A knife: waits below the log, flies up when thrown, sticks in the log or fails on another knife.
class Knife : public platform::Behaviour {
public:
    float speed = 25;
    bool isFire = false;
    bool isHitted = false;
    platform::Ref<platform::Rigidbody2D> rb;
    platform::ClipPtr knifeHitsfx, ThrowKnifeSfx;

    void Start() override;
    void OnCollisionEnter2D(const platform::Collision2D& c) override;
    void DeclareMethods(platform::Methods& m) override;

    void ThrowKnife();
    void DestroyMe();
    void gameOver();

    // Both box colliders of the knife switched together.
    void setCollidersEnabled(bool on);
    // Finds the body when it is needed before Start (obstacle knives are set up on creation).
    platform::Rigidbody2D* body();
};

}  // namespace knife
