#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {
// The content's screen box and the viewport's, and the screen-to-canvas scale.
struct Frame {
    Rect view, box;
    float scale = 1;
};
bool Measure(const ScrollRect& s, Frame& f) {
    auto* vp = dynamic_cast<RectTransform*>(s.transform());
    RectTransform* c = s.content.get();
    if (!vp || !c) return false;
    f.view = vp->ScreenRect();
    f.box = c->ScreenRect();
    Canvas* canvas = vp->rootCanvas();
    f.scale = canvas ? std::max(1e-6f, canvas->scaleFactor()) : 1.0f;
    return true;
}
// How far (screen pixels) the content may move along one axis so that it still covers the viewport.
float Clamp1(float delta, float viewMin, float viewMax, float boxMin, float boxMax) {
    float lo = viewMax - boxMax, hi = viewMin - boxMin;  // delta range keeping both edges outside
    if (lo > hi) return 0;                               // smaller than the viewport: stays put
    return std::clamp(delta, lo, hi);
}
}  // namespace

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& e) { ScrollBy(e.delta); }

void ScrollRect::ScrollBy(Vector2 d) {
    Frame f;
    if (!Measure(*this, f)) return;
    Vector2 move{0, 0};
    if (horizontal) move.x = Clamp1(d.x, f.view.xMin(), f.view.xMax(), f.box.xMin(), f.box.xMax());
    if (vertical) move.y = Clamp1(d.y, f.view.yMin(), f.view.yMax(), f.box.yMin(), f.box.yMax());
    if (move == Vector2(0, 0)) return;
    RectTransform* c = content.get();
    c->setAnchoredPosition(c->anchoredPosition() + move / f.scale);
}

float ScrollRect::verticalNormalizedPosition() const {
    Frame f;
    if (!Measure(*this, f)) return 0;
    float range = f.box.height - f.view.height;
    if (range <= 0) return 0;
    return std::clamp((f.view.yMax() - f.box.yMax()) / -range, 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
    Frame f;
    if (!Measure(*this, f)) return;
    float range = f.box.height - f.view.height;
    if (range <= 0) return;
    float target = f.view.yMax() + std::clamp(v, 0.0f, 1.0f) * range;  // the content's top edge
    float d = target - f.box.yMax();
    RectTransform* c = content.get();
    c->setAnchoredPosition(c->anchoredPosition() + Vector2(0, d / f.scale));
}

}  // namespace platform
