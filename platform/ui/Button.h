#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

// Invokes onClick when a pointer is released over the object it was pressed on, while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent onClick;
    void OnPointerClick(PointerEventData& e) override;
    // As a click (scripts and keyboard); does nothing while not interactable or inactive.
    void Press();
};

}  // namespace platform
