#pragma once
#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"

namespace path_runner {

// The copy a landing leaves behind: it spreads flat and fades, then goes back to its pool.
class FadingGroundController : public platform::Behaviour {
public:
    platform::Ref<platform::MeshRenderer> render;

    void FadingGround(const platform::Color& color, float scaleFactor);

private:
    platform::Routine Fade(float scaleFactor);
};

}  // namespace path_runner
