/*
 * Turns raw pointer, key and text events into a snapshot that scripts read for one frame. The
 * injection calls record events in raw flags; BeginFrame consumes those flags, works out the down,
 * held and up states, and rebuilds the touch list behind the getters. The state is static and
 * shared by all callers, so BeginFrame should run once per frame, ahead of the code that reads
 * input. A press and a release that fall between two frames are spread over two snapshots.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

void Screen::SetSize(int w, int h) {
    // Rejects the pair as a whole, so a bad width or height leaves the previous size in force.
    if (w <= 0 || h <= 0) {
        Log::Warn("screen size ", w, "x", h, " ignored");
        return;
    }
    width_ = w;
    height_ = h;
}

// Returns a pointer into pointers_, which a later push_back or erase can invalidate; use it at
// once and do not store it.
Input::Pointer* Input::Find(int id, bool create) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    if (!create) return nullptr;
    pointers_.push_back(Pointer{id, {0, 0}, {0, 0}});
    return &pointers_.back();
}

void Input::PointerDown(int id, Vector2 pos) {
    Pointer* p = Find(id, true);
    p->pos = pos;
    p->down = true;
    // Latched separately from down, so the press is still known if the finger lifts before the
    // next BeginFrame.
    p->pressedRaw = true;
}
void Input::PointerMove(int id, Vector2 pos) {
    // The mouse may hover without a press, so pointer 0 is created here; moves of an unknown
    // finger are dropped.
    if (Pointer* p = Find(id, id == 0)) p->pos = pos;
}
void Input::PointerUp(int id, Vector2 pos) {
    if (Pointer* p = Find(id, false)) {
        p->pos = pos;
        // A release counts only after a press; a stray one just updates the position.
        if (p->down || p->pressedRaw) p->releasedRaw = true;
        p->down = false;
    }
}
void Input::PointerUp(int id) {
    if (Pointer* p = Find(id, false)) PointerUp(id, p->pos);
}
bool Input::pointerHeld(int id) {
    Pointer* p = Find(id, false);
    return p && p->down;
}
Vector2 Input::pointerPosition(int id) {
    Pointer* p = Find(id, false);
    return p ? p->pos : Vector2(0, 0);
}

// The code indexes the key arrays, so None and values outside the enum are dropped. Down and up
// latch until BeginFrame, while keysRawHeld_ keeps the last event and so tells press-release from
// release-press.
void Input::KeyDown(KeyCode k) {
    int i = static_cast<int>(k);
    if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) return;
    keysRawDown_[i] = true;
    keysRawHeld_[i] = true;
}
void Input::KeyUp(KeyCode k) {
    int i = static_cast<int>(k);
    if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) return;
    keysRawUp_[i] = true;
    keysRawHeld_[i] = false;
}
void Input::TypeText(const std::string& utf8) { textRaw_ += utf8; }

void Input::BeginFrame() {
    // Every press and every release shows for at least one frame: a press and release between two
    // frames shows down now and up next frame; a release and re-press shows up now and down next.
    constexpr int n = static_cast<int>(KeyCode::Count);
    for (int i = 0; i < n; ++i) {
        bool held = keys_[i], d = keysRawDown_[i], u = keysRawUp_[i];
        keysDown_[i] = keysUp_[i] = false;
        keysRawDown_[i] = keysRawUp_[i] = false;
        // A release without a press on a key that is not held matches no branch and is forgotten.
        // So is a repeated press of a held key, which therefore gives no second down.
        if (!held) {
            if (d) {
                keysDown_[i] = keys_[i] = true;
                // The key already ended up released, so the release is put back for the next
                // frame.
                if (u && !keysRawHeld_[i]) keysRawUp_[i] = true;
            }
        } else if (u) {
            keysUp_[i] = true;
            keys_[i] = false;
            if (d && keysRawHeld_[i]) keysRawDown_[i] = true;
        }
    }
    text_ = std::move(textRaw_);
    // A moved-from string has unspecified content, so it is cleared before new text is appended.
    textRaw_.clear();

    // Runs before the update so that a pointer which ended last frame stayed readable through that
    // frame. Pointer 0 is kept to go on tracking the mouse.
    std::erase_if(pointers_, [](const Pointer& p) {
        return !p.down && !p.held && !p.pressedRaw && !p.releasedRaw && !p.pendingRelease && p.id != 0;
    });
    touches_.clear();
    for (auto& p : pointers_) {
        bool wasHeld = p.held;
        p.began = p.ended = false;
        if (p.pendingRelease) {
            // The release of last frame's tap; raw events since then wait for the next frame.
            p.ended = true;
            p.held = false;
            p.pendingRelease = false;
        } else if (!wasHeld) {
            if (p.pressedRaw) {
                p.began = p.held = true;
                // A tap: this frame reports Began, and the flag makes the next one report Ended.
                if (!p.down) p.pendingRelease = true;
            }
            p.pressedRaw = p.releasedRaw = false;
        } else {
            if (p.releasedRaw) {
                p.ended = true;
                p.held = false;
                p.pressedRaw = p.down;  // pressed again since: begins next frame
            } else {
                // A second press without a release must not start a new touch later.
                p.pressedRaw = false;
            }
            p.releasedRaw = false;
        }
        Touch t;
        t.fingerId = p.id;
        t.position = p.pos;
        // On the first frame prev may date from before the press, so the delta is forced to zero.
        t.deltaPosition = p.began ? Vector2(0, 0) : p.pos - p.prev;
        t.phase = p.began                              ? TouchPhase::Began
                  : p.ended                            ? TouchPhase::Ended
                  : (t.deltaPosition != Vector2(0, 0)) ? TouchPhase::Moved
                                                       : TouchPhase::Stationary;
        p.prev = p.pos;
        // A hovering mouse is tracked but is not a touch.
        if (p.held || p.ended || p.began) touches_.push_back(t);
    }
    std::stable_sort(touches_.begin(), touches_.end(),
                     [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    if (!multiTouch_) {
        // One finger at a time: the first to go down is followed until it lifts; others are ignored.
        auto listed = [](int id) {
            return std::any_of(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
        };
        // A lifted finger is still listed in its Ended frame, so the followed slot frees up one
        // frame later. A finger already down by then is not adopted, since only Began qualifies.
        if (primary_ >= 0 && !listed(primary_)) primary_ = -1;
        if (primary_ < 0)
            for (auto& t : touches_)
                if (t.phase == TouchPhase::Began) {
                    primary_ = t.fingerId;
                    break;
                }
        // With no followed finger primary_ is -1, which empties the list as long as finger ids are
        // not negative.
        std::erase_if(touches_, [](const Touch& t) { return t.fingerId != primary_; });
    } else {
        primary_ = -1;
    }
    if (Pointer* m = Find(0, false)) mouse_ = m->pos;
}

void Input::Reset() {
    pointers_.clear();
    touches_.clear();
    constexpr int n = static_cast<int>(KeyCode::Count);
    for (int i = 0; i < n; ++i)
        keys_[i] = keysRawDown_[i] = keysRawUp_[i] = keysRawHeld_[i] = keysDown_[i] = keysUp_[i] = false;
    primary_ = -1;
    text_.clear();
    textRaw_.clear();
}

void Input::InstallFrameHook() {
    static bool installed = false;
    // A second hook would run BeginFrame twice in a frame, and the second run would wipe the down
    // and up flags.
    if (installed) return;
    installed = true;
    World::Get().AddHook(Phase::FrameStart, [] { BeginFrame(); });
}

// Button 0 is read from pointer 0 itself, not from touches_, so the one-finger filter does not
// affect it.
bool Input::GetMouseButtonDown(int b) {
    if (b != 0) return false;
    Pointer* p = Find(0, false);
    return p && p->began;
}
bool Input::GetMouseButton(int b) {
    if (b != 0) return false;
    Pointer* p = Find(0, false);
    return p && p->held;
}
bool Input::GetMouseButtonUp(int b) {
    if (b != 0) return false;
    Pointer* p = Find(0, false);
    return p && p->ended;
}
Vector3 Input::mousePosition() { return Vector3(mouse_, 0); }
int Input::touchCount() { return static_cast<int>(touches_.size()); }
// Check touchCount() first: an index out of range logs a warning and yields a default Touch, with
// finger 0 and phase Began.
Touch Input::GetTouch(int i) {
    if (i < 0 || i >= touchCount()) {
        Log::Warn("touch index ", i, " out of range (", touchCount(), " touches)");
        return {};
    }
    return touches_[i];
}
// The list is rebuilt by BeginFrame, so references to its elements do not outlast the frame.
const std::vector<Touch>& Input::touches() { return touches_; }

static bool ValidKey(KeyCode k) {
    return static_cast<int>(k) > 0 && static_cast<int>(k) < static_cast<int>(KeyCode::Count);
}
bool Input::GetKeyDown(KeyCode k) { return ValidKey(k) && keysDown_[static_cast<int>(k)]; }
bool Input::GetKey(KeyCode k) { return ValidKey(k) && keys_[static_cast<int>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return ValidKey(k) && keysUp_[static_cast<int>(k)]; }
bool Input::anyKeyDown() {
    for (bool b : keysDown_)
        if (b) return true;
    for (auto& p : pointers_)
        if (p.began) return true;
    return false;
}

KeyCode Input::KeyFromName(const std::string& raw) {
    std::string n = raw;
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return std::tolower(c); });
    if (n == "escape" || n == "esc" || n == "back") return KeyCode::Escape;
    if (n == "backspace") return KeyCode::Backspace;
    if (n == "return" || n == "enter") return KeyCode::Return;
    if (n == "space") return KeyCode::Space;
    if (n == "tab") return KeyCode::Tab;
    if (n == "left") return KeyCode::LeftArrow;
    if (n == "right") return KeyCode::RightArrow;
    if (n == "up") return KeyCode::UpArrow;
    if (n == "down") return KeyCode::DownArrow;
    if (n == "shift") return KeyCode::LeftShift;
    if (n == "ctrl" || n == "control") return KeyCode::LeftControl;
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
    return KeyCode::None;
}

}  // namespace platform
