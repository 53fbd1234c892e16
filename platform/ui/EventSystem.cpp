/*
 * Turns each frame's touches into press, click, drag and hover calls on scene objects. A pass
 * collects the UI once, finds the topmost target under each touch, and updates a per-finger record
 * that lasts from the first sight of the finger until it ends or vanishes. Press chooses the
 * targets, Move may turn the press into a drag, and Release settles the click and clears the
 * record's targets. All this state is shared by the whole process, whichever EventSystem is
 * current; the instances hold only the selection and the drag threshold.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIWalk.h"

namespace platform {

namespace {
// Instances in order of construction; current() takes the first usable one, so this order decides
// between several.
std::vector<EventSystem*>& systems() {
    static std::vector<EventSystem*> v;
    return v;
}

struct PointerState {
    int id = 0;
    PointerEventData data;
    // Kept apart from pointerPress, which may be an object that handles only the down and which a
    // starting drag can clear.
    Ref<GameObject> clickTarget;
    bool world = false;  // the press hit no UI: its phases go to the world handler
    bool seen = false;
};

struct State {
    std::vector<PointerState> pointers;
    std::vector<UIElement> ui;
    EventSystem::WorldPointerHandler world;
    std::vector<std::pair<int, bool>> over;  // pointer id -> over UI, for the frame `overFrame`
    int overFrame = -1;
};
State& state() {
    static State s;
    return s;
}

// The list is scanned from its end, where the topmost elements are. Elements that do not block
// raycasts or are not targets are passed over, so the ones beneath them can be hit.
GameObject* TopHit(const std::vector<UIElement>& ui, Vector2 p) {
    for (size_t i = ui.size(); i-- > 0;) {
        const UIElement& e = ui[i];
        if (!e.blocksRaycasts || !e.graphic->raycastTarget) continue;
        if (UIHit(e, p)) return e.graphic->gameObject();
    }
    return nullptr;
}

// The nearest object from go up the parent chain with an active, enabled handler of type I.
template <class I>
GameObject* HandlerObject(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        GameObject* g = t->gameObject();
        // An inactive object does not end the climb; its parent is still tried.
        if (!g || !g->activeInHierarchy()) continue;
        for (auto& c : g->components())
            if (dynamic_cast<I*>(c.get())) {
                auto* b = dynamic_cast<Behaviour*>(c.get());
                // A component that is not a Behaviour has no enabled state to check, so it counts
                // as a handler as it is.
                if (!b || b->isActiveAndEnabled()) return g;
            }
    }
    return nullptr;
}

// Sends to every active, enabled handler of type I on go; false if there was none.
template <class I, class F>
bool Execute(GameObject* go, F&& f) {
    if (!go || !go->activeInHierarchy() || go->isPendingDestroy()) return false;
    // The handlers are gathered before any is called, because a callback may add or destroy
    // components and upset a walk over the live list. The Ref beside each pointer lets the second
    // loop skip a handler that an earlier one destroyed.
    std::vector<std::pair<Ref<Component>, I*>> hs;
    for (auto& c : go->components())
        if (auto* h = dynamic_cast<I*>(c.get())) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || b->isActiveAndEnabled()) hs.push_back({Ref<Component>(c.get()), h});
        }
    for (auto& [ref, h] : hs)
        if (ref) f(h);
    return !hs.empty();
}

template <class I, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
    GameObject* target = HandlerObject<I>(go);
    if (target) Execute<I>(target, f);
    return target;
}

bool IsAncestorOrSelf(GameObject* a, GameObject* of) {
    for (Transform* t = of ? of->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == a) return true;
    return false;
}

// Sends exits from the old target upwards, then enters from the new one upwards, both stopping
// below their nearest common ancestor. Going from A/B/x to A/C/y exits x and B, then enters y and
// C, while A hears nothing. With a null hit there is no common ancestor, so the exits run up to
// the root.
void Hover(PointerState& st, GameObject* hit) {
    GameObject* old = st.data.pointerEnter.get();
    if (old == hit) return;
    GameObject* common = nullptr;
    for (Transform* t = hit ? hit->transform() : nullptr; t && old; t = t->parent())
        if (IsAncestorOrSelf(t->gameObject(), old)) {
            common = t->gameObject();
            break;
        }
    // Set before the calls, so exit handlers already see the new target in pointerEnter.
    st.data.pointerEnter = hit;
    for (Transform* t = old ? old->transform() : nullptr; t && t->gameObject() != common; t = t->parent())
        Execute<IPointerExitHandler>(t->gameObject(), [&](IPointerExitHandler* h) { h->OnPointerExit(st.data); });
    for (Transform* t = hit ? hit->transform() : nullptr; t && t->gameObject() != common; t = t->parent())
        Execute<IPointerEnterHandler>(t->gameObject(), [&](IPointerEnterHandler* h) { h->OnPointerEnter(st.data); });
}

// The nearest object with an enabled Selectable, or null, in which case Press clears the
// selection.
GameObject* SelectableObject(GameObject* hit) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (auto* s = t->gameObject()->GetComponent<Selectable>())
            if (s->isActiveAndEnabled()) return t->gameObject();
    return nullptr;
}

// Ends a press in a fixed order: up, click, end of drag, then hover exits. The targets are cleared
// only after the calls that use them, and a cancelled release skips just the click.
void Release(PointerState& st, GameObject* hit, bool canceled) {
    PointerEventData& d = st.data;
    if (GameObject* press = d.pointerPress.get())
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
    GameObject* click = st.clickTarget.get();
    // Compares click handlers rather than raw hits, so pressing a button's label and releasing
    // over its icon still clicks the button. A drag that took over the press has cleared
    // eligibleForClick by now.
    if (!canceled && click && d.eligibleForClick && HandlerObject<IPointerClickHandler>(hit) == click) {
        ++d.clickCount;
        d.clickTime = Time::unscaledTime();
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler* h) { h->OnPointerClick(d); });
    }
    if (d.dragging)
        if (GameObject* drag = d.pointerDrag.get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(d); });
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    st.clickTarget = nullptr;
    Hover(st, nullptr);  // the finger is lifted: it is over nothing now
}

// Resets the record for a new press and chooses its receivers. The flags are set before the down
// handlers run, so what a handler changes in them stays in force for the rest of the press.
void Press(PointerState& st, GameObject* hit) {
    PointerEventData& d = st.data;
    d.pressPosition = d.position;
    d.delta = {0, 0};
    d.useDragThreshold = true;
    d.eligibleForClick = true;
    d.dragging = false;
    d.rawPointerPress = hit;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    Hover(st, hit);
    EventSystem::current()->SetSelectedGameObject(SelectableObject(hit));
    GameObject* press =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler* h) { h->OnPointerDown(d); });
    // With no down handler above the hit, the click handler stands in, so it gets the matching up
    // call and counts as the pressed object when a drag begins.
    if (!press) press = HandlerObject<IPointerClickHandler>(hit);
    d.pointerPress = press;
    st.clickTarget = HandlerObject<IPointerClickHandler>(hit);
    d.pointerDrag = HandlerObject<IDragHandler>(hit);
}

void Move(PointerState& st) {
    PointerEventData& d = st.data;
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    if (!d.dragging) {
        float threshold = EventSystem::current()->pixelDragThreshold;
        // With a threshold of 10, a move of (6, 7) is about 9.2 and waits, while (6, 8) is exactly
        // 10 and starts the drag.
        if (d.useDragThreshold && glm::length(d.position - d.pressPosition) < threshold) return;
        // Handlers of the begin event still see dragging as false; it is set right after.
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(d); });
        d.dragging = true;
        // Dragging something other than the pressed object cancels the press (a scrolled list).
        if (GameObject* press = d.pointerPress.get(); press && press != drag) {
            // The up is sent now and pointerPress cleared, so Release does not send a second one.
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    // The frame that begins a drag also reaches this line. Its delta is that frame's step alone,
    // not the whole distance from the press.
    if (d.dragging && d.delta != Vector2(0, 0)) Execute<IDragHandler>(drag, [&](IDragHandler* h) { h->OnDrag(d); });
}
}  // namespace

EventSystem::EventSystem() {
    Install();
    *regIndex_ = 0;
    systems().push_back(this);
}
// The selection is not copied; the new instance starts with none.
EventSystem::EventSystem(const EventSystem& o) : Behaviour(o), pixelDragThreshold(o.pixelDragThreshold) {
    systems().push_back(this);
}
EventSystem::~EventSystem() { std::erase(systems(), this); }

EventSystem* EventSystem::current() {
    for (EventSystem* e : systems()) {
        GameObject* g = e->gameObject();
        if (g && !g->isTemplate() && !e->isPendingDestroy() && e->isActiveAndEnabled()) return e;
    }
    static EventSystem* fallback = [] {
        auto* e = new EventSystem();  // lives for the process; not attached to an object
        // The constructor put it on the list; taking it off leaves the loop above with the other
        // instances only.
        std::erase(systems(), e);
        return e;
    }();
    return fallback;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    GameObject* old = currentSelectedGameObject.get();
    if (old == go) return;
    // Changed before the callbacks, so a nested call that selects the same object returns at once.
    currentSelectedGameObject = go;
    if (old)
        for (auto* s : old->GetComponents<Selectable>()) s->OnDeselect();
    if (go)
        for (auto* s : go->GetComponents<Selectable>()) s->OnSelect();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 p) {
    std::vector<UIElement> ui;
    CollectUI(ui);
    std::vector<GameObject*> out;
    for (size_t i = ui.size(); i-- > 0;) {
        const UIElement& e = ui[i];
        if (!e.blocksRaycasts || !e.graphic->raycastTarget) continue;
        if (UIHit(e, p)) out.push_back(e.graphic->gameObject());
    }
    return out;
}
GameObject* EventSystem::RaycastTop(Vector2 p) {
    std::vector<UIElement> ui;
    CollectUI(ui);
    return TopHit(ui, p);
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    State& s = state();
    // The pass's results are reused within its frame. If they hold 0 not over and 1 over, then -1
    // gives true and 0 gives false, while an unlisted id such as 7 goes on to the live touches.
    if (s.overFrame == Time::frameCount()) {
        for (auto& [id, over] : s.over)
            if ((pointerId < 0 || id == pointerId) && over) return true;
        if (pointerId < 0 || std::any_of(s.over.begin(), s.over.end(), [&](auto& o) { return o.first == pointerId; }))
            return false;
    }
    // Not seen by this frame's pass (a pointer injected since, or no pass yet): ask now.
    for (const Touch& t : Input::touches())
        if ((pointerId < 0 || t.fingerId == pointerId) && RaycastTop(t.position)) return true;
    return false;
}

void EventSystem::SetWorldPointerHandler(WorldPointerHandler h) {
    Install();
    state().world = std::move(h);
}

void EventSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Input::InstallFrameHook();  // the snapshot must come first
    World::Get().AddHook(Phase::FrameStart, [] { Process(); });
}

// Drops the records without sending up, exit or end-of-drag calls; the world handler stays set.
void EventSystem::ResetPointers() {
    State& s = state();
    s.pointers.clear();
    s.over.clear();
    s.overFrame = -1;
}

void EventSystem::Process() {
    State& s = state();
    const auto& touches = Input::touches();
    s.over.clear();
    // Stamped before the early return below, so that a frame without touches also counts as seen
    // by IsPointerOverUI.
    s.overFrame = Time::frameCount();
    for (auto& p : s.pointers) p.seen = false;
    if (touches.empty() && s.pointers.empty()) return;
    CollectUI(s.ui);

    for (const Touch& t : touches) {
        auto it = std::find_if(s.pointers.begin(), s.pointers.end(), [&](auto& p) { return p.id == t.fingerId; });
        if (it == s.pointers.end()) {
            PointerState ps;
            ps.id = t.fingerId;
            ps.data.pointerId = t.fingerId;
            // Starting at the touch's own position makes the first delta zero instead of a jump
            // from the origin.
            ps.data.position = ps.data.pressPosition = t.position;
            s.pointers.push_back(std::move(ps));
            it = s.pointers.end() - 1;
        }
        size_t index = static_cast<size_t>(it - s.pointers.begin());
        GameObject* hit = TopHit(s.ui, t.position);
        s.over.push_back({t.fingerId, hit != nullptr});
        {
            PointerState& st = s.pointers[index];
            st.seen = true;
            st.data.delta = t.position - st.data.position;
            st.data.position = t.position;
            st.data.pointerCurrentRaycast.gameObject = hit;
            st.data.pointerCurrentRaycast.screenPosition = t.position;
        }
        // Handlers may add pointers' state only through Input, so the reference below stays valid.
        PointerState& st = s.pointers[index];
        switch (t.phase) {
            case TouchPhase::Began:
                // Decided once at the press: a finger that went down on the world keeps reporting
                // to the world handler even after it slides over UI.
                st.world = hit == nullptr;
                if (hit) {
                    Press(st, hit);
                } else {
                    EventSystem::current()->SetSelectedGameObject(nullptr);
                    if (s.world) s.world(t.fingerId, t.position, t.phase);
                }
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Hover(st, hit);
                Move(st);
                if (st.world && s.world) s.world(t.fingerId, t.position, t.phase);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                Release(st, hit, t.phase == TouchPhase::Canceled);
                if (st.world && s.world) s.world(t.fingerId, t.position, t.phase);
                // Marks the record for removal below. Release has already emptied its targets, so
                // the sweep does not end it twice.
                st.seen = false;  // finished
                break;
        }
    }
    // Pointers that ended, or vanished (input reset), are dropped; a vanished one ends as cancelled.
    for (auto& p : s.pointers)
        if (!p.seen && (p.data.pointerPress || p.data.dragging || p.data.pointerEnter)) Release(p, nullptr, true);
    std::erase_if(s.pointers, [](const PointerState& p) { return !p.seen; });
}

}  // namespace platform
