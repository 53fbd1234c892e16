/*
 * Adapts sprite renderers, UI graphics, canvas groups and cameras to the general Color and Fade
 * tweens, which work through a getter and a setter. Each form checks its pointer, then passes the
 * object on as the tween's target along with lambdas that read and write one field of it. A null
 * pointer logs a warning and yields an empty handle, so settings chained onto the result do
 * nothing.
 */
#include "platform/tween/TweenShortcuts.h"

#include "platform/core/Log.h"

namespace platform {

namespace {
template <class T>
bool Check(T* p, const char* what) {
    if (!p) Log::Warn("Tweens::", what, ": no target");
    return p != nullptr;
}
}  // namespace

// The lambdas run only while the target lives: the tween holds it by handle and dies with it.
Tween Tweens::Color(SpriteRenderer* r, ::platform::Color to, float duration) {
    if (!Check(r, "Color")) return {};
    return Color(
        r, [r] { return r->color; }, [r](::platform::Color c) { r->color = c; }, to, duration);
}
Tween Tweens::Fade(SpriteRenderer* r, float alpha, float duration) {
    if (!Check(r, "Fade")) return {};
    return Fade(
        r, [r] { return r->color; }, [r](::platform::Color c) { r->color = c; }, alpha, duration);
}
Tween Tweens::Color(Graphic* g, ::platform::Color to, float duration) {
    if (!Check(g, "Color")) return {};
    return Color(
        g, [g] { return g->color; }, [g](::platform::Color c) { g->color = c; }, to, duration);
}
Tween Tweens::Fade(Graphic* g, float alpha, float duration) {
    if (!Check(g, "Fade")) return {};
    return Fade(
        g, [g] { return g->color; }, [g](::platform::Color c) { g->color = c; }, alpha, duration);
}
Tween Tweens::Fade(CanvasGroup* g, float alpha, float duration) {
    if (!Check(g, "Fade")) return {};
    // The spelled-out function types select the plain float Fade; the colour Fade takes the same
    // number of arguments.
    return Fade(g, std::function<float()>([g] { return g->alpha; }),
                std::function<void(float)>([g](float a) { g->alpha = a; }), alpha, duration);
}
Tween Tweens::Color(Camera* c, ::platform::Color to, float duration) {
    if (!Check(c, "Color")) return {};
    return Color(
        c, [c] { return c->backgroundColor; }, [c](::platform::Color x) { c->backgroundColor = x; }, to, duration);
}

}  // namespace platform
