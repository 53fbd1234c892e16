/*
 * Converts between screen pixels and canvas units and keeps root canvases placed over the screen.
 * One blended scale factor drives both the reported size and the root's transform, and a nested
 * canvas takes that factor from its outermost ancestor canvas. Instances join RenderSystem's list
 * 2 when constructed and leave it when destroyed; the gathering of drawable roots reads that list,
 * filters it and orders it.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Canvas::Canvas() {
    RenderSystem::Install();
    EventSystem::Install();
    RenderSystem::Add(2, this, *regIndex_);
}
// regIndex_ is left out of the copied members: the copy registers itself and so gets an index of
// its own.
Canvas::Canvas(const Canvas& o)
    : Behaviour(o),
      renderMode(o.renderMode),
      sortingOrder(o.sortingOrder),
      overrideSorting(o.overrideSorting),
      referenceResolution(o.referenceResolution),
      matchWidthOrHeight(o.matchWidthOrHeight) {
    RenderSystem::Add(2, this, *regIndex_);
}
Canvas::~Canvas() { RenderSystem::Remove(2, *regIndex_); }

void Canvas::Awake() {
    RenderSystem::Install();
    EventSystem::Install();
    if (isRootCanvas()) RefreshPose();
}

float Canvas::scaleFactor() const {
    if (Canvas* root = rootCanvas(); root && root != this) return root->scaleFactor();
    // The floors of 1 here and below keep the divisions and logarithms finite for a zero-sized
    // reference or screen.
    float rw = std::max(referenceResolution.x, 1.0f), rh = std::max(referenceResolution.y, 1.0f);
    float lw = std::log2(std::max(Screen::width(), 1) / rw);
    float lh = std::log2(std::max(Screen::height(), 1) / rh);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    // For a 720x1280 reference, a 1440x1280 screen and match 0.5, the logs are 1 and 0, so the
    // factor is 2^0.5, about 1.41.
    return std::exp2(lw + (lh - lw) * m);
}

Vector2 Canvas::size() const {
    if (!isRootCanvas())
        if (auto* rt = transform() ? transform()->asRect() : nullptr) return rt->rect().size();
    float s = scaleFactor();
    return {Screen::width() / s, Screen::height() / s};
}

bool Canvas::isRootCanvas() const {
    Transform* t = transform();
    for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (p->gameObject() && p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}
Canvas* Canvas::rootCanvas() const {
    const Canvas* found = this;
    Transform* t = transform();
    for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (p->gameObject())
            if (Canvas* c = p->gameObject()->GetComponent<Canvas>()) found = c;
    return const_cast<Canvas*>(found);
}

void Canvas::RefreshPose() {
    Transform* t = transform();
    if (!t || !isRootCanvas()) return;
    float s = scaleFactor();
    Vector3 centre(Screen::width() * 0.5f, Screen::height() * 0.5f, 0);
    // Screen pixels are world units for overlay UI: put the root over the screen wherever it hangs.
    Transform* p = t->parent();
    Vector3 local = p ? p->InverseTransformPoint(centre) : centre;
    if (t->localPosition() != local) t->setLocalPosition(local);
    Vector3 ps = p ? p->lossyScale() : Vector3(1);
    // Divides the parent's scale out so that the world scale comes to s: with s 1.5 under a parent
    // scaled by 2, the local scale is 0.75. An axis the parent scales to zero takes s itself,
    // which avoids the division.
    Vector3 ls(ps.x != 0 ? s / ps.x : s, ps.y != 0 ? s / ps.y : s, ps.z != 0 ? s / ps.z : s);
    if (t->localScale() != ls) t->setLocalScale(ls);
    Quaternion want = p ? glm::inverse(p->rotation()) : Quat::identity;
    if (t->localRotation() != want) t->setLocalRotation(want);
}

void Canvas::CollectRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (void* p : RenderSystem::reg(2).items) {
        auto* c = static_cast<Canvas*>(p);
        if (!c) continue;
        GameObject* g = c->gameObject();
        if (!g || g->isTemplate() || g->isPendingDestroy() || !c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        // Stable insertion by sorting order: a scene has a handful of canvases, and a stable sort
        // would take a buffer from the heap every frame.
        size_t at = out.size();
        out.push_back(c);
        // The strict comparison keeps equal orders in list order: adding a 0 to 0, 5 shifts only
        // the 5 and gives 0, 0, 5.
        for (; at > 0 && c->sortingOrder < out[at - 1]->sortingOrder; --at) out[at] = out[at - 1];
        out[at] = c;
    }
}
std::vector<Canvas*> Canvas::rootCanvases() {
    std::vector<Canvas*> out;
    CollectRootCanvases(out);
    return out;
}

}  // namespace platform
