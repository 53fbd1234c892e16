/*
 * Registers the builder for the shards of a broken glass; level scenes fetch it by kGlassPieces
 * and hand it to each glass. The root carries the lifetime script and the six shards hang below
 * it, each with its own body.
 */
#include <cmath>

#include "content/glass-ball/GlassBallContent.h"
#include "games/glass-ball/SelfDestroy.h"
#include "platform/Engine.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"

namespace glass_ball::content {

using namespace platform;

void RegisterTemplates() {
    // Six shards flung apart; they carry no collider, so they never knock anything else over.
    Templates::Register(kGlassPieces, [] {
        GameObject* root = GameObject::Create("glassPieces");
        root->AddComponent<SelfDestroy>()->lifeline = 1.2f;
        for (int i = 0; i < 6; ++i) {
            GameObject* s = GameObject::Create("Shard" + std::to_string(i), root->transform());
            // Runs from 0.35 to 2.6 radians, so the shards start spread over an upper arc, from
            // right to left.
            const float a = 0.35f + 0.45f * static_cast<float>(i);
            s->transform()->setLocalPosition({0.08f * std::cos(a), 0.1f * std::sin(a) + 0.05f * (i % 3), 0});
            s->transform()->setLocalScale({0.14f + 0.02f * (i % 3), 0.12f, 1});
            s->transform()->setLocalEulerAngles({0, 0, 40.0f * i});
            auto* sr = s->AddComponent<SpriteRenderer>();
            sr->setSprite("glass-ball/shard");
            sr->color = Color(0.72f, 0.9f, 1.0f, 0.85f);
            sr->sortingOrder = 6;
            auto* rb = s->AddComponent<Rigidbody2D>();
            rb->setMass(0.05f);
            // The vertical part stays between 0.8 and 3.2, so every shard starts upward.
            rb->setVelocity({2.2f * std::cos(a * 2.1f), 2.0f + 1.2f * std::sin(a * 1.7f)});
            // Odd and even shards spin in opposite directions.
            rb->setAngularVelocity(i % 2 ? 360.0f : -300.0f);
        }
        return root;
    });
}

}  // namespace glass_ball::content
