/*
 * Flattens the UI of the root canvases into one list, laying out rects on the way down. The walk
 * is depth first and adds a parent before its children, so later entries lie on top. An object
 * receives its parent's rect, group state and clip box and hands down its own version, without
 * changing what its siblings get. Hit tests then need only the stored corners and clip boxes.
 */
#include "platform/ui/UIWalk.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <typeinfo>

#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace platform {

uint16_t UIKindOf(const Component* c) {
    // The top bit marks a component already classified (its dynamic type never changes).
    constexpr uint16_t kKnown = 0x8000;
    // A component of no UI kind is stored as 0x8000, not 0, so it too is classified only once.
    if (uint16_t tag = c->kindTag()) return tag & ~kKnown;
    static std::vector<std::pair<const std::type_info*, uint16_t>> cache;
    const std::type_info* ti = &typeid(*c);
    uint16_t k = 0;
    bool found = false;
    for (auto& [t, kk] : cache)
        if (t == ti) {
            k = kk;
            found = true;
            break;
        }
    if (!found) {
        if (dynamic_cast<const RectTransform*>(c)) k |= kRect;
        if (dynamic_cast<const Graphic*>(c)) k |= kGraphic;
        if (dynamic_cast<const Image*>(c)) k |= kImage;
        if (dynamic_cast<const Text*>(c)) k |= kText;
        if (dynamic_cast<const CanvasGroup*>(c)) k |= kGroup;
        if (dynamic_cast<const Selectable*>(c)) k |= kSelectable;
        if (dynamic_cast<const Canvas*>(c)) k |= kCanvas;
        if (dynamic_cast<const RectMask2D*>(c)) k |= kMask;
        cache.push_back({ti, k});
    }
    c->setKindTag(k | kKnown);
    return k;
}

namespace {
struct GroupState {
    float alpha;
    bool interactable, blocks;
    bool clipped = false;
    Vector2 clipMin{0, 0}, clipMax{0, 0};
};

void Walk(Transform* t, const GroupState& in, const Rect& parentRect, std::vector<UIElement>& out, bool root) {
    GameObject* go = t->gameObject();
    if (!go || !go->activeInHierarchy() || go->isPendingDestroy()) return;
    RectTransform* rt = t->asRect();
    Graphic* graphics[4];
    uint16_t kinds[4];
    int ng = 0;
    Selectable* selectables[4];
    int ns = 0;
    bool mask = false;
    // The state handed down, copied only where a group or a mask on this object changes it.
    const GroupState* gs = &in;
    GroupState own_gs;
    // Copies the inherited state on the first change and returns that same copy afterwards, so a
    // group and a mask on one object add up while the parent's state stays untouched.
    auto edit = [&]() -> GroupState& {
        if (gs != &own_gs) {
            own_gs = *gs;
            gs = &own_gs;
        }
        return own_gs;
    };
    const auto& comps = go->components();
    for (size_t i = 1; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        uint16_t k = UIKindOf(c);
        if (!k) continue;
        if (k & kGraphic) {
            auto* g = static_cast<Graphic*>(c);
            if (g->enabled() && ng < 4) {
                kinds[ng] = k;
                graphics[ng++] = g;
            }
        } else if (k & kGroup) {
            auto* cg = static_cast<CanvasGroup*>(c);
            if (!cg->enabled()) continue;
            GroupState& g = edit();
            // Such a group replaces the inherited values: under a parent alpha of 0.5 its own 0.5
            // stays 0.5, where the other branch gives 0.25. The clip box is inherited either way.
            if (cg->ignoreParentGroups) {
                g.alpha = cg->alpha;
                g.interactable = cg->interactable;
                g.blocks = cg->blocksRaycasts;
            } else {
                g.alpha *= cg->alpha;
                g.interactable = g.interactable && cg->interactable;
                g.blocks = g.blocks && cg->blocksRaycasts;
            }
        } else if (k & kSelectable) {
            if (ns < 4) selectables[ns++] = static_cast<Selectable*>(c);
        } else if (k & kMask) {
            mask = mask || static_cast<Behaviour*>(c)->enabled();
        } else if ((k & kCanvas) && !root) {
            // Elements are added only after this loop, so returning here drops the object's own
            // graphics as well.
            if (!static_cast<Canvas*>(c)->enabled()) return;  // a disabled nested canvas hides its subtree
        }
    }
    // Tints follow the groups' interactable state as it is now.
    for (int i = 0; i < ns; ++i) selectables[i]->ApplyTint(gs->interactable);
    Rect own = parentRect;
    if (rt) {
        // A root's rect is read as it stands; below it a rect is laid out from its parent's, so
        // the parent must be done first.
        if (root) {
            own = rt->rect();
        } else {
            own = rt->SyncAndRectIn(parentRect);
        }
        if (ng || mask) {
            const std::array<Vector2, 4>& cs = rt->CornersOf(own);
            // Reads the state before the mask block below edits it; swapping the two would put the
            // mask's own box on these entries.
            for (int i = 0; i < ng; ++i)
                out.push_back({graphics[i], kinds[i], rt, cs, own.size(), gs->alpha * graphics[i]->GetAlpha(),
                               gs->interactable, gs->blocks, gs->clipped, gs->clipMin, gs->clipMax});
            if (mask) {
                // The mask's own graphics are not clipped by it; its descendants are.
                Vector2 lo = glm::min(glm::min(cs[0], cs[1]), glm::min(cs[2], cs[3]));
                Vector2 hi = glm::max(glm::max(cs[0], cs[1]), glm::max(cs[2], cs[3]));
                if (gs->clipped) {
                    lo = glm::max(lo, gs->clipMin);
                    // The outer max keeps the box from turning inside out: a mask at x 600..700
                    // under a clip of 160..560 gives lo 600 and hi 600, a box without width.
                    hi = glm::max(lo, glm::min(hi, gs->clipMax));
                }
                GroupState& g = edit();
                g.clipped = true;
                g.clipMin = lo;
                g.clipMax = hi;
            }
        }
    } else if (root) {
        Vector2 sz = go->GetComponent<Canvas>()->size();
        // Centres the rect on the origin: a 720 x 1280 canvas gives {-360, -640, 720, 1280}.
        own = {-sz.x * 0.5f, -sz.y * 0.5f, sz.x, sz.y};
    } else {
        own = {};  // below a plain transform a rect has no parent rect
    }
    for (Transform* ch : t->children()) {
        // An inactive child is skipped here, without the call: menus keep many hidden panels.
        const GameObject* cg = ch->gameObject();
        if (cg && cg->activeInHierarchy() && !cg->isPendingDestroy()) Walk(ch, *gs, own, out, false);
    }
}
}  // namespace

void CollectUI(std::vector<UIElement>& out) {
    out.clear();
    static std::vector<Canvas*> roots;  // kept between frames: no allocation per frame
    Canvas::CollectRootCanvases(roots);
    for (Canvas* c : roots) {
        c->RefreshPose();
        // The empty parent rect is never used, as a root takes its own rect or the canvas size.
        Walk(c->transform(), GroupState{1, true, true}, Rect{}, out, true);
    }
}

bool UIHit(const UIElement& e, Vector2 p) {
    // A point exactly on the clip box's edge still counts as inside.
    if (e.clipped && (p.x < e.clipMin.x || p.y < e.clipMin.y || p.x > e.clipMax.x || p.y > e.clipMax.y)) return false;
    return QuadContains(e.corners, p);
}

// Takes the cross product of each edge with the point; the point is inside a convex quad when no
// two signs differ, whichever way the corners run. For a 10 x 10 square at the origin, (5, 5)
// gives 50 four times, while (15, 5) gives 50 and -50. A zero, on an edge line, counts for neither
// side; four zeros, as with a quad collapsed to one point, mean no hit.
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
