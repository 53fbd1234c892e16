#pragma once
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace knife {

// An apple on a log's rim; a knife passing through it is worth two apples.
class Apple : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> splatApple;
    platform::Ref<platform::SpriteRenderer> Sprite;
    platform::ClipPtr appleHitSfx;
    platform::Ref<platform::Rigidbody2D> rb;

    void Start() override;
    void OnTriggerEnter2D(platform::Collider2D* other) override;

    bool hit() const { return hit_; }

private:
    bool hit_ = false;
};

}  // namespace knife
