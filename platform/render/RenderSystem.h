#pragma once
#include <cstddef>
#include <vector>

namespace platform {

class Camera;
class Renderer;
struct DrawCamera;
class Canvas;

// Rebuilds Graphics::mutableFrame() in the Render phase: per enabled camera (by depth) its meshes,
// sprites and lines in one sequence by sorting order (within one: meshes, sprites, lines, each by
// creation), then its world texts, then every screen-overlay canvas's UI
// (by canvas sorting order) in logical screen pixels.
class RenderSystem {
public:
    // Registers the Render hook once; called by the first camera, renderer or canvas.
    static void Install();
    // Builds the frame now (the hook calls this; tests and benchmarks may too).
    static void BuildFrame();

    // What the draw list carries of a camera: its matrices, clear, viewport, clip planes and eye.
    static DrawCamera DrawCameraOf(const Camera& cam);

    // Every live camera, renderer and canvas (templates and inactive ones included), creation order.
    static std::vector<Camera*> cameras();
    static std::vector<Canvas*> canvases();
    template <class F>
    static void ForEachRenderer(F&& f);

private:
    friend class Camera;
    friend class Renderer;
    friend class Canvas;
    struct Reg {
        std::vector<void*> items;
        size_t holes = 0;
    };
    static Reg& reg(int kind);  // 0 cameras, 1 renderers, 2 canvases
    static void Add(int kind, void* p, size_t& index);
    static void Remove(int kind, size_t index);
    static void Compact(int kind);
};

template <class F>
void RenderSystem::ForEachRenderer(F&& f) {
    for (void* p : reg(1).items)
        if (p) f(static_cast<Renderer*>(p));
}

}  // namespace platform
