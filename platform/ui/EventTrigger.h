/*
 * Funnels eight kinds of pointer event into one list of entries, each pairing an event type with a
 * callback. The overrides only name their type and hand the event data to the shared Fire. Since
 * the class implements every one of these handler interfaces, an enabled trigger is the nearest
 * handler for a press, click or drag on its object, and stops it from climbing to a parent even
 * when no entry exists for that type.
 */
#pragma once
#include <vector>

#include "platform/ui/EventSystem.h"
#include "platform/ui/UIEvent.h"

namespace platform {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag
};

// Pointer events of its object bound to named methods (content) or run-time listeners.
class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        // Listeners get the data as const, so unlike a direct down handler they cannot clear
        // useDragThreshold through it.
        UIEventT<const PointerEventData&> callback;
    };
    std::vector<Entry> triggers;

    // The entry for a type (created if missing).
    UIEventT<const PointerEventData&>& On(EventTriggerType type);

    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }

private:
    void Fire(EventTriggerType t, const PointerEventData& e);
};

}  // namespace platform
