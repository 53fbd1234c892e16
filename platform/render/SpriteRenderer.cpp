/*
 * Turns a named sprite and its object's transform into world bounds and a DrawSprite in the
 * frame's draw list. While no sprite has been found, spriteSize repeats the lookup, so bounds and
 * Emit both call it first.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/FrameBuilder.h"

namespace platform {

void SpriteRenderer::setSprite(const std::string& name) {
    sprite_ = name;
    cached_ = name.empty() ? nullptr : Sprites::GetShared(name);
}
Vector2 SpriteRenderer::spriteSize() const {
    // A sprite registered after it was assigned is picked up here.
    if (!cached_ && !sprite_.empty() && Sprites::Exists(sprite_))
        const_cast<SpriteRenderer*>(this)->cached_ = Sprites::GetShared(sprite_);
    return cached_ ? cached_->size : Vector2(0, 0);
}

Bounds SpriteRenderer::bounds() const {
    Transform* t = transform();
    if (!t) return {};
    Vector2 h = spriteSize() * 0.5f;
    const Matrix4x4& m = t->localToWorldMatrix();
    Vector3 c(m[3]);
    // Sums the absolute half axes, so the box still encloses a rotated sprite: 2 by 1 turned 90
    // degrees gives extents 0.5 and 1.
    Vector3 ex = glm::abs(Vector3(m[0]) * h.x) + glm::abs(Vector3(m[1]) * h.y);
    Bounds b;
    b.center = c;
    b.extents = ex;
    return b;
}

void SpriteRenderer::Emit(FrameBuilder& fb, int camera) {
    // Comes before the test of cached_, because this call may fill it.
    Vector2 size = spriteSize();
    if (!cached_) return;
    // Built in place: no temporary to move its matrix and keeper out of.
    fb.sprites.push_back({sortingOrder, static_cast<uint32_t>(fb.list.sprites.size())});
    DrawSprite& d = fb.list.sprites.emplace_back();
    d.camera = camera;
    d.world = transform()->localToWorldMatrix();
    d.size = size;
    d.shape = cached_->shape;
    if (d.shape == SpriteShape::Custom) {
        // Points into the sprite itself, so keepAlive must share its ownership.
        d.outline = &cached_->outline;
        d.keepAlive = cached_;
    }
    // Radii become fractions of the shorter side: 0.1 on a 4 by 2 sprite gives 0.05. The floor
    // avoids dividing by zero.
    float side = std::max(1e-6f, std::min(size.x, size.y));
    d.cornerRadius = cached_->cornerRadius / side;
    d.ringWidth = cached_->ringWidth / side;
    d.color = color * cached_->color * materialColor();
    d.flipX = flipX;
    d.flipY = flipY;
    d.sortingOrder = sortingOrder;
    d.source = this;
}

}  // namespace platform
