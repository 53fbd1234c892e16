#pragma once
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class ToggleGroup;

// An on/off switch flipped by a click. Its graphic (a checkmark) is shown while on. In a group, turning
// one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> checkmark;
    UIEventT<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);  // notifies when it changes
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.get(); }
    void setGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool on, bool notify);
    void ShowCheckmark();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    bool Contains(const Toggle* t) const;

private:
    NoCopy<std::vector<Ref<Toggle>>> toggles_;
};

}  // namespace platform
