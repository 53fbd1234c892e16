#include "games/hook-arena/NameTagCrowd.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "games/hook-arena/textName.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Graphics.h"

namespace hook_arena {

using namespace platform;

void NameTagCrowd::AddHudBoxes(float screenArea) {
    // The HUD's images as the last frame drew them: the draw list already holds their screen corners,
    // and they move only when a panel shows or hides. A panel over most of the screen is left out, and
    // so is an image too faint to hide anything.
    for (const DrawQuad& q : Graphics::frame().quads) {
        if (q.color.a < 0.2f) continue;
        float x0 = q.corners[0].x, x1 = x0, y0 = q.corners[0].y, y1 = y0;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, q.corners[i].x), x1 = std::max(x1, q.corners[i].x);
            y0 = std::min(y0, q.corners[i].y), y1 = std::max(y1, q.corners[i].y);
        }
        if ((x1 - x0) * (y1 - y0) > 0.4f * screenArea) continue;
        placed_.push_back({nullptr, 0, x0, y0, x1, y1});
    }
}

void NameTagCrowd::LateUpdate() {
    Camera* cam = Camera::main();
    if (!cam) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    std::erase_if(labels_, [](const Ref<textName>& l) { return !l; });
    tags_.clear();
    for (textName* l : labels_) {
        if (!l->gameObject()->activeInHierarchy() || l->gameObject()->isPendingDestroy() || !l->Showing()) continue;
        Box t{l, 0, 0, 0, 0, 0};
        if (l->FrameBox(cam, t.depth, t.x0, t.y0, t.x1, t.y1)) tags_.push_back(t);
    }
    std::stable_sort(tags_.begin(), tags_.end(), [](const Box& a, const Box& b) { return a.depth < b.depth; });
    // The HUD's solid boxes (the boards, the counters, the stick and its hint) hide what passes under
    // them: a tag keeps clear of them as of another tag.
    placed_.clear();
    AddHudBoxes(w * h);
    std::vector<Box>& placed = placed_;
    for (Box& t : tags_) {
        const float lo = t.label->screenMargin, hi = h - t.label->screenMargin;
        auto clear = [&](float dy) {
            if (t.y0 + dy < lo - 0.5f || t.y1 + dy > hi + 0.5f) return false;
            for (const Box& p : placed)
                if (t.x0 < p.x1 + gap && p.x0 < t.x1 + gap && t.y0 + dy < p.y1 + gap && p.y0 < t.y1 + dy + gap)
                    return false;
            return true;
        };
        // The nearest free place: where it stands, or just above or below a tag placed before it.
        // A tag much farther than its own height from its fighter would name the wrong one.
        const float reach = 4 * (t.y1 - t.y0);
        float dy = 0;
        if (!clear(0)) {
            shifts_.clear();
            for (const Box& p : placed) {
                const float up = p.y1 + gap + 1 - t.y0, down = p.y0 - gap - 1 - t.y1;
                if (std::fabs(up) <= reach) shifts_.push_back(up);
                if (std::fabs(down) <= reach) shifts_.push_back(down);
            }
            // Equal shifts are equal values, so an unstable sort searches them in the same order.
            std::sort(shifts_.begin(), shifts_.end(), [](float a, float b) {
                return std::fabs(a) != std::fabs(b) ? std::fabs(a) < std::fabs(b) : a > b;  // up on a tie
            });
            auto it = std::find_if(shifts_.begin(), shifts_.end(), clear);
            if (it == shifts_.end()) {
                t.label->ShowLabel(false);
                continue;
            }
            dy = *it;
        }
        if (dy != 0) {
            // Perspective makes one step inexact: a second one lands the tag where it was meant to go.
            const float goal = t.y0 + dy;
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
                            [&](const Box& p) { return t.x0 < p.x1 && p.x0 < t.x1 && t.y0 < p.y1 && p.y0 < t.y1; })) {
                t.label->ShowLabel(false);
                continue;
            }
        }
        placed.push_back(t);
    }
}

}  // namespace hook_arena
