#include "platform/ui/Joystick.h"

#include <unordered_map>

#include "platform/core/GameObject.h"

namespace platform {

namespace {
std::unordered_map<std::string, float>& axes() {
    static std::unordered_map<std::string, float> a;
    return a;
}
}  // namespace

float Joystick::GetAxis(const std::string& name) {
    auto it = axes().find(name);
    return it == axes().end() ? 0.0f : it->second;
}

void Joystick::ResetAxes() { axes().clear(); }

void Joystick::OnPointerDown(PointerEventData& e) {
    if (pointer_ != -1) return;  // another finger holds it
    pointer_ = e.pointerId;
    e.useDragThreshold = false;  // follow from the first move
    Follow(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (e.pointerId == pointer_) Follow(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (e.pointerId == pointer_) Release();
}

void Joystick::OnDisable() {
    if (pointer_ != -1 || value_ != Vector2(0, 0)) Release();
}

void Joystick::Follow(Vector2 screen) {
    auto* rt = dynamic_cast<RectTransform*>(gameObject() ? gameObject()->transform() : nullptr);
    if (!rt) return;
    Rect r = rt->ScreenRect();
    float radius = r.width * 0.5f;
    if (radius <= 0) return;
    Vector2 v = (screen - rt->ScreenCenter()) / radius;
    float len = glm::length(v);
    if (len > 1) v /= len;
    value_ = v;
    Publish();
}

void Joystick::Release() {
    pointer_ = -1;
    value_ = {0, 0};
    Publish();
}

void Joystick::Publish() {
    axes()[horizontalAxisName] = value_.x;
    axes()[verticalAxisName] = value_.y;
    if (RectTransform* h = handle.get()) {
        auto* rt = dynamic_cast<RectTransform*>(gameObject()->transform());
        float half = rt ? rt->rect().width * 0.5f : 0.0f;
        h->setAnchoredPosition(value_ * half * handleRange);
    }
}

}  // namespace platform
