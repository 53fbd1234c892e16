#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace knife {

// Shows on a button the picture, and the caption, that go with the sprite its image shows now: the
// continue button's sprite says how the continue is paid (a video or coins), the picture says it by
// its shape and the caption names only that price. Each look may bring more with it (the coin
// balance, which matters only when coins pay).
class SpriteIcons : public platform::Behaviour {
public:
    struct Look {
        std::string sprite;
        std::vector<platform::Ref<platform::GameObject>> shown;  // the picture and what else goes with it
        std::string caption;
    };
    std::vector<Look> looks;
    platform::Ref<platform::Text> caption;

    // Shows the look of the sprite the image shows now. The owner calls it when it changes the sprite,
    // so a panel shown mid-frame is right on its first frame (this component's own LateUpdate does
    // not run before it has started, a frame later).
    void Apply();
    void LateUpdate() override;
};

}  // namespace knife
