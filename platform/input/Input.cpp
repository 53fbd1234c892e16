#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform {

void Screen::SetSize(int w, int h) {
    if (w <= 0 || h <= 0) {
        Log::Warn("screen size ", w, "x", h, " ignored");
        return;
    }
    width_ = w;
    height_ = h;
}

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
    p->pressedRaw = true;
}
void Input::PointerMove(int id, Vector2 pos) {
    if (Pointer* p = Find(id, id == 0)) p->pos = pos;
}
void Input::PointerUp(int id, Vector2 pos) {
    if (Pointer* p = Find(id, false)) {
        p->pos = pos;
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

void Input::KeyDown(KeyCode k) {
    int i = static_cast<int>(k);
    if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) return;
    keysRawDown_[i] = true;
}
void Input::KeyUp(KeyCode k) {
    int i = static_cast<int>(k);
    if (i <= 0 || i >= static_cast<int>(KeyCode::Count)) return;
    keysRawUp_[i] = true;
}
void Input::TypeText(const std::string& utf8) { textRaw_ += utf8; }

void Input::BeginFrame() {
    constexpr int n = static_cast<int>(KeyCode::Count);
    for (int i = 0; i < n; ++i) {
        keysDown_[i] = keysRawDown_[i] && !keys_[i];
        if (keysRawDown_[i]) keys_[i] = true;
        keysUp_[i] = keysRawUp_[i] && keys_[i];
        if (keysRawUp_[i]) keys_[i] = false;
        // A press and release within one frame still shows as down this frame, up the next.
        if (keysRawDown_[i] && keysRawUp_[i]) {
            keys_[i] = true;
            keysUp_[i] = false;
            keysRawUp_[i] = true;
            keysRawDown_[i] = false;
            continue;
        }
        keysRawDown_[i] = keysRawUp_[i] = false;
    }
    text_ = std::move(textRaw_);
    textRaw_.clear();

    std::erase_if(pointers_, [](const Pointer& p) { return !p.down && !p.pressedRaw && !p.releasedRaw; });
    touches_.clear();
    for (auto& p : pointers_) {
        p.began = p.pressedRaw;
        // A tap within one frame: began now, ended next frame.
        if (p.pressedRaw && p.releasedRaw && !p.down) {
            p.ended = false;
            p.pressedRaw = false;
            p.down = true;
            p.releasedRaw = false;
            p.pendingRelease = true;
        } else if (p.pendingRelease) {
            p.ended = true;
            p.down = false;
            p.pendingRelease = false;
            p.pressedRaw = p.releasedRaw = false;
        } else {
            p.ended = p.releasedRaw;
            p.pressedRaw = p.releasedRaw = false;
        }
        Touch t;
        t.fingerId = p.id;
        t.position = p.pos;
        t.deltaPosition = p.began ? Vector2(0, 0) : p.pos - p.prev;
        t.phase = p.began   ? TouchPhase::Began
                  : p.ended ? TouchPhase::Ended
                  : (t.deltaPosition != Vector2(0, 0)) ? TouchPhase::Moved
                                                       : TouchPhase::Stationary;
        p.prev = p.pos;
        if (p.down || p.ended || p.began) touches_.push_back(t);
    }
    std::stable_sort(touches_.begin(), touches_.end(),
                     [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    if (!multiTouch_ && touches_.size() > 1) touches_.resize(1);
    if (Pointer* m = Find(0, false)) mouse_ = m->pos;
}

void Input::Reset() {
    pointers_.clear();
    touches_.clear();
    constexpr int n = static_cast<int>(KeyCode::Count);
    for (int i = 0; i < n; ++i) keys_[i] = keysRawDown_[i] = keysRawUp_[i] = keysDown_[i] = keysUp_[i] = false;
    text_.clear();
    textRaw_.clear();
}

void Input::InstallFrameHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().AddHook(Phase::FrameStart, [] { BeginFrame(); });
}

bool Input::GetMouseButtonDown(int b) {
    if (b != 0) return false;
    Pointer* p = Find(0, false);
    return p && p->began;
}
bool Input::GetMouseButton(int b) {
    if (b != 0) return false;
    Pointer* p = Find(0, false);
    return p && (p->down || p->began) && !p->ended;
}
bool Input::GetMouseButtonUp(int b) {
    if (b != 0) return false;
    Pointer* p = Find(0, false);
    return p && p->ended;
}
Vector3 Input::mousePosition() { return Vector3(mouse_, 0); }
int Input::touchCount() { return static_cast<int>(touches_.size()); }
Touch Input::GetTouch(int i) {
    if (i < 0 || i >= touchCount()) {
        Log::Warn("touch index ", i, " out of range (", touchCount(), " touches)");
        return {};
    }
    return touches_[i];
}
const std::vector<Touch>& Input::touches() { return touches_; }

bool Input::GetKeyDown(KeyCode k) { return keysDown_[static_cast<int>(k)]; }
bool Input::GetKey(KeyCode k) { return keys_[static_cast<int>(k)]; }
bool Input::GetKeyUp(KeyCode k) { return keysUp_[static_cast<int>(k)]; }
bool Input::anyKeyDown() {
    for (bool b : keysDown_)
        if (b) return true;
    for (auto& p : pointers_)
        if (p.began) return true;
    return false;
}

KeyCode Input::KeyFromName(const std::string& raw) {
    std::string n = raw;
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
