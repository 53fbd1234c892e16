#pragma once
#include "platform/Engine.h"

namespace stick_bridge {

// Brings a parallax layer's pieces round: a piece wholly past the left-edge trigger ("LeftSide")
// moves `span` ahead, so a layer of a few pieces lasts for a course of any length.
class LayerLoop : public platform::Behaviour {
public:
    float span = 0;  // the layer's length: the distance a piece jumps ahead
    void Start() override;
    void LateUpdate() override;

private:
    platform::Ref<platform::GameObject> leftSide_;
};

}  // namespace stick_bridge
