#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"

namespace ragdoll_duel {

// A menu picture drawn from several images: of `Pictures`, the one whose entry in `Sprites` names the
// sprite that this object's image shows now is visible, the others hidden. The choice handlers only
// set the sprite.
class PictureOfSprite : public platform::Behaviour {
public:
    std::vector<std::string> Sprites;
    std::vector<platform::Ref<platform::GameObject>> Pictures;

    void Start() override;
    void LateUpdate() override;

private:
    void Show();
    std::string shown_;
    bool first_ = true;
};

}  // namespace ragdoll_duel
