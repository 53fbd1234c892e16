#pragma once
#include <memory>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace platform {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A UI picture: a named sprite (its shape and base colour) stretched over the rect, tinted by color.
// Filled images show fillAmount of it: horizontally, vertically or radially from fillOrigin
// (radial360: 0 bottom, 1 right, 2 top, 3 left).
class Image : public Graphic {
public:
    std::string sprite;  // empty: a plain rectangle
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v);  // clamped to [0, 1]
    void SetNativeSize();         // sprite size at 100 pixels per unit
    // The registered sprite named by `sprite` (null when none), looked up again only when the name
    // or the registry changes: the frame asks every image every frame.
    const std::shared_ptr<const Sprite>& resolvedSprite() const {
        if (resolvedGeneration_ == Sprites::generation() && resolvedName_ == sprite) return resolved_;
        return Resolve();
    }

private:
    const std::shared_ptr<const Sprite>& Resolve() const;
    float fillAmount_ = 1;
    mutable std::string resolvedName_;
    mutable uint64_t resolvedGeneration_ = 0;
    mutable std::shared_ptr<const Sprite> resolved_;
};

}  // namespace platform
