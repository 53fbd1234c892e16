#pragma once
#include "platform/Engine.h"
#include "platform/ui/EventSystem.h"

namespace jump_splash {

// A press effect for buttons: slightly smaller while the pointer is over or clicks, back on leave or release.
class ButtonKongzhi : public platform::Behaviour,
                      public platform::IPointerEnterHandler,
                      public platform::IPointerExitHandler,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IPointerClickHandler {
public:
    void OnPointerEnter(platform::PointerEventData& e) override;
    void OnPointerExit(platform::PointerEventData& e) override;
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnPointerClick(platform::PointerEventData& e) override;
};

}  // namespace jump_splash
