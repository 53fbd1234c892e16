#include "games/hook-arena/NameTagCrowd.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/hook-arena/textName.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hook_arena {

using namespace platform;

namespace {
struct Tag {
    textName* label;
    float depth;
    float x0, y0, x1, y1;
};
}  // namespace

void NameTagCrowd::LateUpdate() {
    Camera* cam = Camera::main();
    if (!cam) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    std::erase_if(labels_, [](const Ref<textName>& l) { return !l; });
    std::vector<Tag> tags;
    for (textName* l : labels_) {
        if (!l->gameObject()->activeInHierarchy() || l->gameObject()->isPendingDestroy() || !l->Showing()) continue;
        Tag t{l, cam->WorldToScreenPoint(l->Player->transform()->position()).z, 0, 0, 0, 0};
        if (l->ScreenBox(cam, t.x0, t.y0, t.x1, t.y1)) tags.push_back(t);
    }
    std::stable_sort(tags.begin(), tags.end(), [](const Tag& a, const Tag& b) { return a.depth < b.depth; });
    // The HUD's solid boxes (the boards, the counters, the hint) hide what passes under them: a tag
    // keeps clear of them as of another tag. A panel over most of the screen is left out.
    std::vector<Tag> placed;
    for (Image* img : GameObject::FindObjectsOfType<Image>()) {
        if (!img->enabled() || img->color.a < 0.5f) continue;
        auto* rt = dynamic_cast<RectTransform*>(img->transform());
        if (!rt) continue;
        const Rect r = rt->ScreenRect();
        if (r.width * r.height > 0.4f * w * h) continue;
        placed.push_back({nullptr, 0, r.xMin(), r.yMin(), r.xMax(), r.yMax()});
    }
    for (Tag& t : tags) {
        const float lo = t.label->screenMargin, hi = h - t.label->screenMargin;
        auto clear = [&](float dy) {
            if (t.y0 + dy < lo - 0.5f || t.y1 + dy > hi + 0.5f) return false;
            for (const Tag& p : placed)
                if (t.x0 < p.x1 + gap && p.x0 < t.x1 + gap && t.y0 + dy < p.y1 + gap && p.y0 < t.y1 + dy + gap)
                    return false;
            return true;
        };
        // The nearest free place: where it stands, or just above or below a tag placed before it.
        std::vector<float> shifts{0};
        for (const Tag& p : placed) {
            shifts.push_back(p.y1 + gap + 1 - t.y0);
            shifts.push_back(p.y0 - gap - 1 - t.y1);
        }
        std::stable_sort(shifts.begin(), shifts.end(), [](float a, float b) {
            return std::fabs(a) != std::fabs(b) ? std::fabs(a) < std::fabs(b) : a > b;  // up on a tie
        });
        // A tag much farther than its own height from its fighter would name the wrong one.
        const float reach = 4 * (t.y1 - t.y0);
        auto it =
            std::find_if(shifts.begin(), shifts.end(), [&](float dy) { return std::fabs(dy) <= reach && clear(dy); });
        if (it == shifts.end()) {
            t.label->ShowLabel(false);
            continue;
        }
        if (*it != 0) {
            // Perspective makes one step inexact: a second one lands the tag where it was meant to go.
            const float goal = t.y0 + *it;
            for (int step = 0; step < 2; ++step) {
                float x0, y0, x1, y1;
                if (!t.label->ScreenBox(cam, x0, y0, x1, y1)) break;
                if (std::fabs(goal - y0) < 0.25f) break;
                t.label->MoveOnScreen(cam, 0, goal - y0);
            }
            // Moved up or down the screen in perspective, it drifts sideways a little: kept inside.
            float x0, y0, x1, y1;
            if (t.label->ScreenBox(cam, x0, y0, x1, y1)) {
                const float m = t.label->screenMargin;
                if (x0 < m && x1 - x0 <= w - 2 * m) t.label->MoveOnScreen(cam, m - x0, 0);
                else if (x1 > w - m && x1 - x0 <= w - 2 * m) t.label->MoveOnScreen(cam, w - m - x1, 0);
            }
            // Where the steps did not land it clear and whole, it hides for this frame.
            if (!t.label->ScreenBox(cam, t.x0, t.y0, t.x1, t.y1) || t.x0 < 0 || t.x1 > w || t.y0 < 0 || t.y1 > h ||
                std::any_of(placed.begin(), placed.end(),
                            [&](const Tag& p) { return t.x0 < p.x1 && p.x0 < t.x1 && t.y0 < p.y1 && p.y0 < t.y1; })) {
                t.label->ShowLabel(false);
                continue;
            }
        }
        placed.push_back(t);
    }
}

}  // namespace hook_arena
