#pragma once
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/physics3d/Rigidbody.h"

namespace cheese_tower {

class Cheese_Behavior;

// The ball: bounces straight up from cheese, ends the run on an enemy piece unless the combo is 3 or
// more (then that slice breaks in blue), and picks up diamonds.
class Player_Controller : public platform::Behaviour {
public:
    platform::Ref<platform::Rigidbody> thisRigidbody;
    float bounceForce = 6;
    platform::Vector3 initialPosition{0, 0, 0};
    static inline int cheeseCombo = 0;
    static inline bool resetTrigger = false;
    platform::Ref<platform::AudioSource> bounceSound, cheesePerfectExplodeSound, diamondSound;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void OnTriggerEnter(platform::Collider* other) override;
    void Bounce();
    void ResetPlayer();

    static inline const platform::Color kBlue = platform::Color::FromRGBA8(0, 125, 255, 255);

private:
    void BlueBreakUp(platform::GameObject* piece);
};

}  // namespace cheese_tower
