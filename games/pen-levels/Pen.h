#pragma once
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/physics3d/Physics.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Material.h"

namespace pen_levels {

class ButtonCanvasN;

// The pen: runs forward by itself, steered sideways by a drag that also tilts it; paints the path
// pieces it passes, drains ink and refills it from collectibles, picks up coins, dies on empty ink
// or on touching anything solid but the ground, and wins at the finish.
class Pen : public platform::Behaviour {
public:
    platform::Ref<platform::Rigidbody> rb;
    float offset = 0;
    float forwardSpeed = 50;
    float rotSpeed = 10;
    float rotSensitivity = 8;
    float smoothing = 2;
    platform::Vector2 xClamp{-10, 10};
    platform::Vector2 xRotClamp{-15, 15};
    float apparentSwipeSpeed = 500;
    float health = 100;
    float inkIncreaseValue = 20;
    float decreaseFactor = 5;
    platform::Ref<platform::GameObject> inkBar;
    bool dead = false;
    bool win = false;
    std::vector<platform::Color> colors;
    platform::Color currentColor = platform::Color::white();
    std::shared_ptr<platform::Material> colorMaterial, trailMaterial, collectibleMaterial;
    platform::Vector3 store{0, 0, 0};
    platform::Vector3 storeRot{0, 0, 0};
    float timer = 0;
    int randomColor = 0;
    platform::Ref<ButtonCanvasN> bc;
    platform::Ref<platform::GameObject> collectibleParticles;
    platform::ClipPtr collectSound, drawSound, winSound, hitSound, coinSound;
    platform::Ref<platform::AudioSource> aS;
    float finalPos = 0;
    platform::Vector3 lerpedPos{0, 0, 0};
    bool move = false;
    float initialLerpSpeed = 8, finalLerpSpeed = 14;
    float timeToChange = 0.5f;
    float timerForLerp = 0;
    bool changeLerp = false;

    // Ink left at or below this kills the pen.
    static constexpr float kEmpty = 0.02f;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(platform::Collider* other) override;
    void OnCollisionEnter(const platform::Collision& c) override;
    void DeclareMethods(platform::Methods& m) override;

    void CollectibleColor();
    void OnDeath();
    void OnWin();
    void AddInk(float inkValue);
    void AddCoin();
    bool Live() const;

private:
    void PlayTemporary(const char* name, const platform::ClipPtr& clip);
};

}  // namespace pen_levels
