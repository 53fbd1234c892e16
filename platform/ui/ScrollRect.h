#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"

namespace platform {

class RectTransform;

// Drag-scrolled content inside a viewport. Put it on the viewport object (with a RectMask2D and a raycast
// target, so that presses between the items reach it); `content` is a child rectangle larger than the
// viewport. A drag moves the content with the finger, held within its bounds: the content's edges never
// come inside the viewport's (a content smaller than the viewport stays where it is put). A press that
// becomes a drag is no longer a click on the item under it (the event system cancels the press).
class ScrollRect : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData&) override {}

    // Moves the content by a screen-pixel delta along the enabled axes, then keeps it in bounds.
    void ScrollBy(Vector2 screenDelta);
    // 0 at the content's top (left) edge, 1 at its bottom (right); 0 when it does not scroll.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v);
};

}  // namespace platform
