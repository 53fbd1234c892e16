#pragma once
#include "platform/Engine.h"

namespace pen_levels {

// Joins the path pieces that the decorator on its object laid into one road: each piece's slab (its
// child "Slab") is reshaped so that its start is exactly the end of the piece before it, cut across
// the road halfway between the two pieces' centres and square to their mean direction. Pieces laid
// along a curve otherwise leave wedges and overlaps where they meet.
class PathJoints : public platform::Behaviour {
public:
    float width = 5;         // across the road
    float thickness = 0.3f;  // of a slab, down from its top
    float length = 10;       // the first piece starts, and the last one ends, half of it from its centre

    void Start() override;
};

}  // namespace pen_levels
