#pragma once
#include "platform/Engine.h"

namespace platform {
class Rigidbody2D;
}

namespace water_glass {

// One drop of the taps: water, gas or lava, reacting to lava drops and to hot objects.
class DynamicParticle : public platform::Behaviour {
public:
    enum STATES { WATER = 0, GAS = 1, LAVA = 2, NONE = 3 };

    STATES currentState = NONE;
    float GAS_FLOATABILITY = 7;
    float particleLifeTime = 3;
    float startTime = 0;
    bool gas = false;
    platform::Color GasCol{0.85f, 0.9f, 1.0f, 0.7f};
    float scaleValue = 1;

    static constexpr const char* kTemplate = "water-glass/DynamicParticle";
    // Layers of drops: water and lava on the built-in "Water" layer, gas on "Gas".
    static int DropLayer();
    static int GasLayer();
    // A new drop from the stored template at `at`, pushed by `force`, given its lifetime and state, under
    // `parent`; null when the template is missing.
    static DynamicParticle* Spawn(platform::Vector2 at, platform::Vector2 force, float lifetime, STATES state,
                                  platform::Transform* parent);

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const platform::Collision2D& c) override;

    void SetState(STATES s);
    void SetLifeTime(float seconds) { particleLifeTime = seconds; }

private:
    platform::Rigidbody2D* Body() const;
};

}  // namespace water_glass
