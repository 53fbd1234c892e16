#pragma once
#include "platform/core/Component.h"

namespace platform {

// Clips the UI below its object to the object's rectangle: nothing of a descendant is drawn outside it, and
// pointer hits outside it miss the descendants. Images and texts are drawn whole and their pixels cut at
// the rectangle's screen box (axis-aligned), as a mask cuts colour: a rounded tile keeps its corners
// inside and is cut straight at the edge, a label shows exactly its part inside. An image or text whose
// rectangle lies wholly outside is not drawn. Nested masks intersect.
class RectMask2D : public Behaviour {};

}  // namespace platform
