#pragma once
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
};

// Base of interactive controls. Interactable when its own flag is set and no canvas group above turns
// interaction off. Its target graphic (the Graphic on its object unless set) is tinted by state.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    Ref<Graphic> targetGraphic;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    bool IsInteractable() const;  // own flag and canvas groups
    Graphic* graphic() const;     // targetGraphic, else the Graphic on this object

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    void Awake() override { ApplyTint(); }
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;
    // Re-reads the state into the target graphic's tint (groupInteractable: what the canvas groups
    // above allow, when the caller already knows it).
    void ApplyTint();
    void ApplyTint(bool groupInteractable);

protected:
    bool pressed() const { return *pressed_; }

private:
    bool interactable_ = true;
    NoCopy<bool> pressed_;
    NoCopy<Ref<Graphic>> found_;  // the Graphic on this object, looked up once
    NoCopy<bool> hovered_;
};

}  // namespace platform
