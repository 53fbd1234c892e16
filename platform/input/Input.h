#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

enum class KeyCode {
    None,
    Escape,
    Backspace,
    Return,
    Space,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    LeftShift,
    LeftControl,
    Count
};

// Logical screen: 720x1280 portrait pixels, origin bottom-left, y up.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h);
    static bool keepAwake() { return keepAwake_; }
    static void setKeepAwake(bool on) { keepAwake_ = on; }

private:
    static inline int width_ = 720, height_ = 1280;
    static inline bool keepAwake_ = false;
};

// Per-frame input state. Front ends and scripts inject raw events; BeginFrame turns them into the
// snapshot that components read during the frame. Pointer 0 is the mouse and also the first touch.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static bool multiTouchEnabled() { return multiTouch_; }
    static void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    static bool GetKeyDown(KeyCode k);
    static bool GetKey(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static bool anyKeyDown();
    static const std::string& inputString() { return text_; }  // text typed this frame (UTF-8)
    static KeyCode KeyFromName(const std::string& name);       // "escape", "space", "a", "1", ...

    // Injection (front ends, scripts, tests); takes effect at the next BeginFrame.
    static void PointerDown(int id, Vector2 pos);
    static void PointerMove(int id, Vector2 pos);
    static void PointerUp(int id, Vector2 pos);
    static void PointerUp(int id);
    static void KeyDown(KeyCode k);
    static void KeyUp(KeyCode k);
    static void TypeText(const std::string& utf8);
    static bool pointerHeld(int id);
    static Vector2 pointerPosition(int id);

    static void BeginFrame();
    static void Reset();
    static void InstallFrameHook();  // registers BeginFrame with the world (once)

private:
    struct Pointer {
        int id;
        Vector2 pos, prev;
        bool down = false;        // currently pressed (raw)
        bool held = false;        // pressed in the snapshot
        bool pressedRaw = false;  // a press happened since the last frame
        bool releasedRaw = false;
        bool began = false, ended = false;  // in the snapshot
        bool pendingRelease = false;        // released within the frame it was pressed
    };
    static Pointer* Find(int id, bool create);
    static inline std::vector<Pointer> pointers_;
    static inline std::vector<Touch> touches_;
    static inline bool multiTouch_ = true;
    static inline bool keys_[static_cast<int>(KeyCode::Count)] = {};
    static inline bool keysRawDown_[static_cast<int>(KeyCode::Count)] = {};
    static inline bool keysRawUp_[static_cast<int>(KeyCode::Count)] = {};
    static inline bool keysRawHeld_[static_cast<int>(KeyCode::Count)] = {};  // raw state after the last event
    static inline int primary_ = -1;  // the followed finger while multi-touch is off
    static inline bool keysDown_[static_cast<int>(KeyCode::Count)] = {};
    static inline bool keysUp_[static_cast<int>(KeyCode::Count)] = {};
    static inline std::string textRaw_, text_;
    static inline Vector2 mouse_{0, 0};
};

}  // namespace platform
