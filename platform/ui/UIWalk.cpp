#include "platform/ui/UIWalk.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

namespace {
struct GroupState {
    float alpha;
    bool interactable, blocks;
};

void Walk(Transform* t, GroupState gs, std::vector<UIElement>& out, bool root) {
    GameObject* go = t->gameObject();
    if (!go || !go->activeInHierarchy() || go->isPendingDestroy()) return;
    auto* rt = dynamic_cast<RectTransform*>(t);
    Graphic* graphics[4];
    int ng = 0;
    Selectable* selectables[4];
    int ns = 0;
    for (auto& up : go->components()) {
        Component* c = up.get();
        if (c == t) continue;
        if (auto* g = dynamic_cast<Graphic*>(c)) {
            if (g->enabled() && ng < 4) graphics[ng++] = g;
        } else if (auto* cg = dynamic_cast<CanvasGroup*>(c)) {
            if (!cg->enabled()) continue;
            if (cg->ignoreParentGroups) gs = {cg->alpha, cg->interactable, cg->blocksRaycasts};
            else gs = {gs.alpha * cg->alpha, gs.interactable && cg->interactable, gs.blocks && cg->blocksRaycasts};
        } else if (auto* sel = dynamic_cast<Selectable*>(c)) {
            if (ns < 4) selectables[ns++] = sel;
        } else if (!root) {
            if (auto* cv = dynamic_cast<Canvas*>(c))
                if (!cv->enabled()) return;  // a disabled nested canvas hides its subtree
        }
    }
    // Tints follow the groups' interactable state as it is now.
    for (int i = 0; i < ns; ++i) selectables[i]->ApplyTint(gs.interactable);
    if (rt) {
        if (!root) rt->Sync();
        if (ng) {
            Rect r = rt->rect();
            const Matrix4x4& m = rt->localToWorldMatrix();
            auto P = [&](float x, float y) { return Vector2(m * Vector4(x, y, 0, 1)); };
            std::array<Vector2, 4> cs{P(r.xMin(), r.yMin()), P(r.xMax(), r.yMin()), P(r.xMax(), r.yMax()),
                                      P(r.xMin(), r.yMax())};
            for (int i = 0; i < ng; ++i)
                out.push_back({graphics[i], rt, cs, gs.alpha * graphics[i]->GetAlpha(), gs.interactable, gs.blocks});
        }
    }
    for (Transform* ch : t->children()) Walk(ch, gs, out, false);
}
}  // namespace

void CollectUI(std::vector<UIElement>& out) {
    out.clear();
    for (Canvas* c : Canvas::rootCanvases()) {
        c->RefreshPose();
        Walk(c->transform(), {1, true, true}, out, true);
    }
}

bool QuadContains(const std::array<Vector2, 4>& c, Vector2 p) {
    int pos = 0, neg = 0;
    for (int i = 0; i < 4; ++i) {
        Vector2 a = c[i], b = c[(i + 1) % 4];
        float cr = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cr > 0) ++pos;
        else if (cr < 0) ++neg;
    }
    return !(pos && neg) && (pos || neg);
}

}  // namespace platform
