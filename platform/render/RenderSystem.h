#pragma once

namespace platform {

// Rebuilds Graphics::mutableFrame() in the Render phase: per enabled camera (by depth) its meshes,
// sprites (by sorting order, then creation), lines and world texts, then every screen-overlay canvas's UI
// (by canvas sorting order) in logical screen pixels.
class RenderSystem {
public:
    // Registers the Render hook once; called by the first camera, renderer or canvas.
    static void Install();
    // Builds the frame now (the hook calls this; tests and benchmarks may too).
    static void BuildFrame();
};

}  // namespace platform
