/*
 * Attaches a click listener to an object on demand and forwards clicks to one replaceable
 * callback.
 */
#include "shell/EventTriggerListener.h"

namespace shell {

EventTriggerListener* EventTriggerListener::Get(platform::GameObject* go) {
    if (!go) {
        platform::Log::Warn("EventTriggerListener::Get: no object");
        return nullptr;
    }
    // Reuses an existing listener, so repeated calls share one onClick.
    if (auto* l = go->GetComponent<EventTriggerListener>()) return l;
    return go->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::OnPointerClick(platform::PointerEventData& e) {
    platform::EventTrigger::OnPointerClick(e);
    if (onClick) onClick(gameObject());
}

}  // namespace shell
