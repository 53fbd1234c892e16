/*
 * Keeps a number within a range and converts it to anchors, and a pointer position back to the
 * number. Presses and drags go through SetFromScreen and setNormalizedValue to Set, where code and
 * range changes also arrive. Set stores the value, redraws, and then notifies.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"

namespace platform {

void Slider::setMinValue(float v) {
    min_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::setMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::setValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    // NaN is unequal even to itself, so once stored it would make each later Set look like a
    // change.
    if (std::isnan(v)) v = min_;
    // The bounds may be given in reverse order; the clamp gets them sorted.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) v = Mathf::Round(v);
    // An unchanged value still needs a redraw because the range may have moved: 5 in 0 to 10 fills
    // half, in 0 to 20 a quarter.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    // Stored before the event, so a listener that reads the slider sees the new value.
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(min_, max_)) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}
void Slider::setNormalizedValue(float v) { setValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(v))); }

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool reverse = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = (direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft) ? 0 : 1;
    if (RectTransform* f = fillRect.get()) {
        Vector2 lo(0, 0), hi(1, 1);
        // At n = 0.25 a reversed fill spans 0.75 to 1 on its axis, and the handle sits at 0.75.
        if (reverse) lo[axis] = 1 - n;
        else hi[axis] = n;
        f->setAnchorMin(lo);
        f->setAnchorMax(hi);
    }
    if (RectTransform* h = handleRect.get()) {
        Vector2 lo(0, 0), hi(1, 1);
        lo[axis] = hi[axis] = reverse ? 1 - n : n;
        h->setAnchorMin(lo);
        h->setAnchorMax(hi);
    }
}

void Slider::SetFromScreen(Vector2 p) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    Rect r = rt->ScreenRect();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    // With r.x 100 and width 200, a press at 150 gives 0.25, or 0.75 from right to left. A rect
    // without size gives 0 before the flip.
    float t = horizontal ? (r.width > 0 ? (p.x - r.x) / r.width : 0) : (r.height > 0 ? (p.y - r.y) / r.height : 0);
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1 - t;
    setNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    e.useDragThreshold = false;
    SetFromScreen(e.position);
}
void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    SetFromScreen(e.position);
}
void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace platform
