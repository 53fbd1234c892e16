#pragma once
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/UI.h"

namespace circle_hop::Pellory {

// The end panel's new-character picture: the menu sets only the body's sprite, so this shows over it
// the face the character panel draws for that character.
class NewCharacterFace : public platform::Behaviour {
public:
    platform::Ref<platform::Image> image;  // the picture whose sprite names the character
    std::vector<std::string> sprites;      // per face, the sprite of the character it belongs to
    std::vector<platform::Ref<platform::GameObject>> faces;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Refresh();
    std::string shown_;  // the sprite the faces were last matched to
    bool drawn_ = false;
};

}  // namespace circle_hop::Pellory
