#pragma once
#include "platform/core/Component.h"

namespace platform {

// Clips the UI below its object to the object's rectangle: nothing of a descendant is drawn outside it, and
// pointer hits outside it miss the descendants. Drawn quads are cut to the rectangle (axis-aligned clip);
// a text is shown only while the centre of its rectangle lies inside. Nested masks intersect.
class RectMask2D : public Behaviour {};

}  // namespace platform
