#pragma once
#include <vector>

#include "platform/Engine.h"

namespace glass_ball {

class GameManager3;
class ButtonCanvas;

// The ball queue: the front ball glides to its start point, is dragged sideways and falls when
// released; the next one is armed until the queue is empty.
class BallManager : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::GameObject>> balls;  // front = the active ball
    platform::Vector3 initialPos{0, 0, 0};
    platform::Ref<platform::GameObject> activeBall;
    bool ballsOver = false;
    float xMin = -2, xMax = 2;
    float yMin = 0, yMax = 0;  // not used
    platform::Vector3 offset{0, 0, 0};
    bool initialLerp = false;
    platform::Ref<GameManager3> gm;
    platform::Ref<ButtonCanvas> buttonScript;

    static constexpr float kRetryDelay = 5;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const platform::Collision2D&) override;
    void DeclareMethods(platform::Methods& m) override;

    void ReInitialize();
    void CheckRetry();
    // Whether the current press is being followed (it began on the field, not over the UI).
    bool aiming() const { return aiming_; }

private:
    platform::Routine Glide();
    void Snap();
    void Release();
    platform::RoutineHandle glide_;
    std::vector<platform::Ref<platform::GameObject>> released_;
    bool aiming_ = false;
    bool retryEachFrame_ = false;
};

}  // namespace glass_ball
