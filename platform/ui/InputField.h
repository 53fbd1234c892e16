#pragma once
#include <string>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// Single-line text entry. A click focuses it; while focused it takes the frame's typed text
// (Input::inputString()), Backspace deletes the last character and Return ends editing (onEndEdit).
// Pressing elsewhere also ends editing. characterLimit 0 means no limit; limits count characters.
class InputField : public Selectable, public IPointerClickHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    UIEventT<const std::string&> onValueChanged;
    UIEventT<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(const std::string& t);  // cut to the limit; notifies on change
    void SetTextWithoutNotify(const std::string& t);
    bool isFocused() const { return *focused_; }
    // Whether some live, enabled field is being edited (the desktop then gives Backspace to it).
    static bool AnyFocused();
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& e) override;
    void OnSelect() override { ActivateInputField(); }
    void OnDeselect() override { DeactivateInputField(); }
    void Update() override;
    void OnDisable() override;
    void Start() override { Refresh(); }

private:
    void Set(const std::string& t, bool notify);
    void Refresh();
    std::string text_;
    NoCopy<bool> focused_;
};

}  // namespace platform
