#pragma once
#include <string>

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

private:
    float fillAmount_ = 1;
};

}  // namespace platform
