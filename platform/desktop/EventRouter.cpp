/*
 * Routes each SDL event to the overlay screens, the engine's Input, the host's back key or a Store
 * save, and tells the caller whether to keep running. Pointer events are converted by Logical,
 * then pass through Down, Move and Up, which share a record of who took each press, so a gesture
 * stays with one side until its release. Touches first get a small pointer id that lasts until the
 * finger lifts.
 */
#include "platform/desktop/EventRouter.h"

#include "platform/desktop/HostScreens.h"
#include "platform/host/Bridge.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "platform/ui/InputField.h"

namespace platform::desktop {
namespace {

// SDL's codes for letters and digits equal their ASCII characters, so the cast gives the
// one-character key name directly. Left and right modifiers share one code, and an unlisted key
// gives None, which Handle drops.
KeyCode KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return Input::KeyFromName(std::string(1, static_cast<char>(k)));
    if (k >= SDLK_0 && k <= SDLK_9) return Input::KeyFromName(std::string(1, static_cast<char>(k)));
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Input::KeyFromName("return");
        case SDLK_SPACE: return Input::KeyFromName("space");
        case SDLK_TAB: return Input::KeyFromName("tab");
        case SDLK_LEFT: return Input::KeyFromName("left");
        case SDLK_RIGHT: return Input::KeyFromName("right");
        case SDLK_UP: return Input::KeyFromName("up");
        case SDLK_DOWN: return Input::KeyFromName("down");
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Input::KeyFromName("shift");
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Input::KeyFromName("ctrl");
        default: return KeyCode::None;
    }
}

}  // namespace

bool EventRouter::Down(int id, Vector2 p) {
    bool overlay = screens_ && screens_->PointerDown(p);
    // Stored even when false: Up ignores an id that has no entry, so without this Input would
    // never get its release.
    overlayOwns_[id] = overlay;
    if (!overlay) Input::PointerDown(id, p);
    return overlay;
}

void EventRouter::Move(int id, Vector2 p) {
    auto it = overlayOwns_.find(id);
    // An id with no entry still moves, so Input follows the mouse with no button held.
    if (it != overlayOwns_.end() && it->second) return;
    Input::PointerMove(id, p);
}

void EventRouter::Up(int id, Vector2 p) {
    auto it = overlayOwns_.find(id);
    if (it == overlayOwns_.end()) return;  // pressed before the window saw it
    bool overlay = it->second;
    overlayOwns_.erase(it);
    if (overlay) {
        if (screens_) screens_->PointerUp(p);
    } else {
        Input::PointerUp(id, p);
    }
}

bool EventRouter::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            // The player leaving the window is the desktop's pause: what the frames changed is written now.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                Store::Save();
            // Only the close event ends the loop; losing focus or minimizing saves and carries on.
            return e.window.event != SDL_WINDOWEVENT_CLOSE;
        case SDL_APP_WILLENTERBACKGROUND: Store::Save(); return true;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event; without this test one finger would
            // press pointer 0 as well as its own.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Down(0, Logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Up(0, Logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                Move(0, Logical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN: {
            // Finds the lowest free id, rescanning after each clash: with 1 and 3 in use, 1 is
            // taken and 2 is chosen.
            int id = 1;
            for (bool taken = true; taken;) {
                taken = false;
                for (auto& [f, pid] : fingers_)
                    if (pid == id) taken = true;
                if (taken) ++id;
            }
            fingers_[e.tfinger.fingerId] = id;
            // Finger positions are fractions of the window: at 720 by 1280, (0.5, 0.25) scales to
            // (360, 320), which Logical flips to (360, 960).
            Down(id, Logical(e.tfinger.x * width_, e.tfinger.y * height_));
            return true;
        }
        case SDL_FINGERMOTION:
            if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end())
                Move(it->second, Logical(e.tfinger.x * width_, e.tfinger.y * height_));
            return true;
        case SDL_FINGERUP:
            if (auto it = fingers_.find(e.tfinger.fingerId); it != fingers_.end()) {
                Up(it->second, Logical(e.tfinger.x * width_, e.tfinger.y * height_));
                // Erased only after Up has read the id, which then becomes free for the next
                // finger.
                fingers_.erase(it);
            }
            return true;
        case SDL_KEYDOWN: {
            if (e.key.repeat) return true;
            SDL_Keycode k = e.key.keysym.sym;
            // Backspace edits a focused text field; otherwise it is the back key, as Escape is.
            if (k == SDLK_BACKSPACE && InputField::AnyFocused()) {
                Input::KeyDown(KeyCode::Backspace);
                return true;
            }
            if (k == SDLK_ESCAPE || k == SDLK_AC_BACK || k == SDLK_BACKSPACE) {
                host::BackKey();
                return true;
            }
            if (KeyCode code = KeyOf(k); code != KeyCode::None) Input::KeyDown(code);
            return true;
        }
        case SDL_KEYUP: {
            // Sent whatever has focus now, since the field may have lost it after the press; KeyOf
            // does not map Backspace.
            if (e.key.keysym.sym == SDLK_BACKSPACE) {
                Input::KeyUp(KeyCode::Backspace);
                return true;
            }
            if (KeyCode code = KeyOf(e.key.keysym.sym); code != KeyCode::None) Input::KeyUp(code);
            return true;
        }
        case SDL_TEXTINPUT: Input::TypeText(e.text.text); return true;
        default: return true;
    }
}

}  // namespace platform::desktop
