#pragma once
#include "platform/Engine.h"

namespace platform {
class Animator;
class Rigidbody2D;
}  // namespace platform
namespace shell {
class Service;
}

namespace toss_climb {

// The tossed character. The world climbs past it: its body moves at `speed` and the shooters and the
// ground move the opposite way, while the camera widens to keep it in view. A tap near a shooter throws
// it again, faster and longer; falling more than 6 below any shooter ends the run.
class MoveShootedCharacter : public platform::Behaviour {
public:
    MoveShootedCharacter() : distanceDeTir(5) {}

    float distanceDeTir;  // the tap window around a shooter
    platform::Ref<platform::Rigidbody2D> rb;
    static inline float speed = 0;  // shared with the shooters and the ground
    float fallingSpeed = 0;
    float shootingSpeed = 3;
    float FlyingTime = 1;  // real seconds
    platform::Ref<platform::Animator> Myanim;
    bool done = false;
    platform::Ref<platform::GameObject> Dash, Retry, MainMenu;  // templates spawned at game over
    static inline float currentHighDistance = 0;
    platform::Color night, day;
    platform::Ref<shell::Service> service;

    void Awake() override;
    void Start() override;
    void Update() override;
    void DeclareMethods(platform::Methods& m) override;

    platform::Routine fallDown();
    platform::Routine GameOver();

    // The height window, the factors a tap there applies and the window's growth.
    static constexpr float kMaxWindow = 20;
    static constexpr float kDeathDepth = 6;
    static constexpr float kPictureHeight = 23;
    static constexpr float kNightHeight = 100;
    static constexpr float kScorePerUnit = 35;

private:
    float height() const;
    void Throw(float shooterHeight, float y);
    void ShowPictures(const char* tag, bool on);
    void ShowOwnSprite(bool on);
};

}  // namespace toss_climb
