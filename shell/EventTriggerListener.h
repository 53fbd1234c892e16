#pragma once
#include <functional>

#include "platform/Engine.h"
#include "platform/ui/EventTrigger.h"

namespace shell {

// A click relay: hands the clicked object to whoever registered onClick.
class EventTriggerListener : public platform::EventTrigger {
public:
    std::function<void(platform::GameObject*)> onClick;

    // The object's listener, added if it has none.
    static EventTriggerListener* Get(platform::GameObject* go);
    void OnPointerClick(platform::PointerEventData& e) override;
};

}  // namespace shell
