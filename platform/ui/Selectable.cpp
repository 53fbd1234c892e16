/*
 * Turns pointer events and enabling into a state tint, and also holds the click and trigger
 * dispatch of Button and EventTrigger. The pointer handlers update the pressed and hovered flags,
 * then ApplyTint chooses one colour from those flags and IsInteractable. Interactability is worked
 * out afresh on each call, so a canvas group that changes shows in the tint only at the next
 * ApplyTint.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"

namespace platform {

void Selectable::setInteractable(bool on) {
    interactable_ = on;
    // Drops a press in progress so that turning the control back on does not show it pressed;
    // hover is kept.
    if (!on) *pressed_ = false;
    ApplyTint();
}
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (!g) break;
        // Only ends the climb after this object's remaining groups are checked, since one of them
        // may still forbid interaction.
        bool stop = false;
        for (auto* cg : g->GetComponents<CanvasGroup>()) {
            if (!cg->enabled()) continue;
            if (!cg->interactable) return false;
            if (cg->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}
Graphic* Selectable::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    // The cached graphic counts only while it sits on this same object; otherwise the lookup runs
    // again.
    if (Graphic* g = found_->get(); g && g->gameObject() == gameObject()) return g;
    auto* self = const_cast<Selectable*>(this);
    *self->found_ = GetComponent<Graphic>();
    return found_->get();
}
void Selectable::ApplyTint() { ApplyTint(IsInteractable()); }
void Selectable::ApplyTint(bool groupInteractable) {
    Graphic* g = graphic();
    if (!g) return;
    // Disabled wins over pressed, and pressed over hovered.
    Color c = !(groupInteractable && interactable_) ? colors.disabledColor
              : *pressed_                           ? colors.pressedColor
              : *hovered_                           ? colors.highlightedColor
                                                    : colors.normalColor;
    g->SetStateTint(c * colors.colorMultiplier);
}
void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    *pressed_ = true;
    ApplyTint();
}
void Selectable::OnPointerUp(PointerEventData&) {
    *pressed_ = false;
    ApplyTint();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    *hovered_ = true;
    ApplyTint();
}
void Selectable::OnPointerExit(PointerEventData&) {
    *hovered_ = false;
    *pressed_ = false;
    ApplyTint();
}
void Selectable::OnDisable() {
    *pressed_ = false;
    *hovered_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }
void Button::Press() {
    // Checked here rather than in OnPointerClick, so a press made from code obeys the same rule.
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

UIEventT<const PointerEventData&>& EventTrigger::On(EventTriggerType type) {
    for (auto& e : triggers)
        if (e.eventID == type) return e.callback;
    triggers.push_back({type, {}});
    return triggers.back().callback;
}
void EventTrigger::Fire(EventTriggerType t, const PointerEventData& e) {
    // Entries may be added while firing; index-based and over the count at the start.
    size_t n = triggers.size();
    for (size_t i = 0; i < n && i < triggers.size(); ++i)
        if (triggers[i].eventID == t) triggers[i].callback.Invoke(e);
}

}  // namespace platform
