#pragma once
#include <string>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

// Draws a named sprite in the transform's XY plane, centred on the transform.
class SpriteRenderer : public Renderer {
public:
    Color color = Color::white();
    bool flipX = false, flipY = false;

    const std::string& sprite() const { return sprite_; }
    void setSprite(const std::string& name);  // unknown names log once and draw nothing
    // The sprite's size in world units (before scale); (0, 0) without a sprite.
    Vector2 spriteSize() const;

    Bounds bounds() const override;
    void Emit(FrameBuilder& fb, int camera) override;

private:
    std::string sprite_;
    std::shared_ptr<const Sprite> cached_;
};

}  // namespace platform
