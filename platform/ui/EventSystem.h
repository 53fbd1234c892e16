#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/input/Input.h"

namespace platform {

class GameObject;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Vector2 screenPosition{0, 0};
    int depth = 0;  // 0 = topmost
};

// One pointer's state as handlers see it. Objects are handles: they may be gone by the next frame.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 delta{0, 0};
    Ref<GameObject> pointerPress;     // the object that got the down (or would get the click)
    Ref<GameObject> rawPointerPress;  // the raycast hit at the press
    Ref<GameObject> pointerEnter;     // the raycast hit under the pointer now
    Ref<GameObject> pointerDrag;      // the drag receiver
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // a down handler may clear it to drag from the first move
    int clickCount = 0;
    float clickTime = 0;
};

// Pointer handlers. A behaviour implements the ones it wants; an event goes to the nearest object up the
// parent chain from the hit that has an active, enabled handler for it (to all such handlers there).
struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// Turns the frame's touches into UI pointer events. It runs in the FrameStart phase right after the input
// snapshot (before Start and Update of the frame), over every touch of Input::touches(); with multi-touch
// off Input reports only the first. It works whether or not the scene has an EventSystem component;
// the component only makes `current()` scene-owned.
// A press that hits no UI goes to the world pointer handler (colliders), and so do its later phases.
class EventSystem : public Behaviour {
public:
    EventSystem();
    EventSystem(const EventSystem& o);
    ~EventSystem() override;

    Ref<GameObject> currentSelectedGameObject;
    float pixelDragThreshold = 10;

    // The first active, enabled EventSystem component, else a process-wide one (never null).
    static EventSystem* current();
    void SetSelectedGameObject(GameObject* go);

    // UI raycast targets under a screen point, topmost first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPos);
    static GameObject* RaycastTop(Vector2 screenPos);
    // Whether the pointer (-1: any current touch, else the mouse position) is over a UI raycast target.
    static bool IsPointerOverUI(int pointerId = -1);
    bool IsPointerOverGameObject(int pointerId = -1) const { return IsPointerOverUI(pointerId); }

    using WorldPointerHandler = std::function<void(int pointerId, Vector2 screen, TouchPhase phase)>;
    static void SetWorldPointerHandler(WorldPointerHandler h);

    // Registers the FrameStart hook once (after Input's). Called by the first canvas.
    static void Install();
    // One pass over the current touches (the hook calls it; tests and benchmarks may too).
    static void Process();
    // Forgets every pointer's state (tests).
    static void ResetPointers();

private:
    NoCopy<size_t> regIndex_;
};

}  // namespace platform
