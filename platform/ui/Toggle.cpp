/*
 * Keeps a switch, its checkmark and the other toggles of its group in step. Clicks and code both
 * reach Toggle::Set, which stores the state, redraws, has the group switch the others off through
 * their own Set, and then notifies. Toggles join their group when enabled and leave it when
 * disabled.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

void Toggle::setIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* g = group_.get();
    // In a group that may not be empty, the last toggle on stays on.
    if (!on && isOn_ && g && !g->allowSwitchOff && isActiveAndEnabled()) {
        bool other = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) other = true;
        if (!other) return;
    }
    if (on == isOn_) return;
    // Must be stored before the group is told: the others may switch off only because
    // ActiveToggles already finds this one on.
    isOn_ = on;
    ShowCheckmark();
    // Listeners of the toggles switched off hear of it before this toggle's own listeners.
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowCheckmark() {
    if (Graphic* c = checkmark.get()) c->SetAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::setGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle just remembers the group; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}
void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowCheckmark();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}
void Toggle::OnDisable() {
    Selectable::OnDisable();
    // isOn_ is kept, so enabling the toggle again switches the rest of the group off.
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (t && !Contains(t)) toggles_->push_back(t);
}
void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(*toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == t; });
}
bool ToggleGroup::Contains(const Toggle* t) const {
    for (auto& r : *toggles_)
        if (r.get() == t) return true;
    return false;
}
void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Works on a copy, since listeners may add or remove toggles during the loop.
    auto list = *toggles_;
    for (auto& r : list)
        if (Toggle* t = r.get(); t && t != on && t->isOn()) {
            if (notify) t->setIsOn(false);
            else t->SetIsOnWithoutNotify(false);
        }
}
bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& r : *toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}
void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool saved = allowSwitchOff;
    // Without this the last toggle on would refuse to switch off.
    allowSwitchOff = true;
    auto list = *toggles_;
    for (auto& r : list)
        if (Toggle* t = r.get()) {
            if (notify) t->setIsOn(false);
            else t->SetIsOnWithoutNotify(false);
        }
    allowSwitchOff = saved;
}

}  // namespace platform
