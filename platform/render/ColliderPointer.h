#pragma once

namespace platform {

// Feeds pointer 0 (the mouse, or the first touch) to the colliders the main camera sees, once per frame
// in the FrameStart phase after the UI pass: OnMouseDown/Drag/Up/UpAsButton for a press that hit no UI,
// OnMouseEnter/Exit while the pointer is down over a collider and not over UI (a press that began on a
// collider keeps its target even when it slides over UI). The UI event system's world pointer handler
// belongs to this.
class ColliderPointer {
public:
    // Registers the frame hook once per process; called by RenderSystem::Install.
    static void Install();
    // One pass (the hook calls it).
    static void Process();
};

}  // namespace platform
