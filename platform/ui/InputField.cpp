#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace platform {

namespace {
// Cuts to at most `limit` code points (0: no limit), never inside a multi-byte sequence.
std::string Limit(const std::string& s, int limit) {
    if (limit <= 0) return s;
    int count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (count == limit) return s.substr(0, i);
            ++count;
        }
    }
    return s;
}
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        unsigned char b = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((b & 0xC0) != 0x80) break;
    }
}
}  // namespace

void InputField::setText(const std::string& t) { Set(t, true); }
void InputField::SetTextWithoutNotify(const std::string& t) { Set(t, false); }

void InputField::Set(const std::string& t, bool notify) {
    std::string v = Limit(t, characterLimit);
    if (v == text_) {
        Refresh();
        return;
    }
    text_ = std::move(v);
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
    if (Text* tc = textComponent.get()) tc->text = text_;
    if (Graphic* ph = placeholder.get()) ph->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    *focused_ = true;
}
void InputField::DeactivateInputField() {
    if (!*focused_) return;
    *focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Update() {
    if (!*focused_) return;
    std::string t = text_;
    bool changed = false;
    if (Input::GetKeyDown(KeyCode::Backspace) && !t.empty()) {
        PopCodePoint(t);
        changed = true;
    }
    for (char c : Input::inputString()) {
        if (c == '\b') {
            PopCodePoint(t);
            changed = true;
        } else if (c == '\n' || c == '\r') {
            continue;  // single line; Return ends editing below
        } else if (static_cast<unsigned char>(c) >= 0x20 || (c & 0x80)) {
            t.push_back(c);
            changed = true;
        }
    }
    if (changed) setText(t);
    if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

bool InputField::AnyFocused() {
    for (InputField* f : GameObject::FindObjectsOfType<InputField>())
        if (f->isFocused() && f->isActiveAndEnabled()) return true;
    return false;
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    *focused_ = false;
}

}  // namespace platform
