#pragma once
#include <SDL.h>

#include <cstdint>
#include <map>

#include "platform/core/Math.h"

namespace platform::desktop {

class HostScreens;

// Turns SDL events into engine input: the left mouse button is pointer 0, touches are pointers
// 1 and up, Escape and Backspace are the back key (Backspace edits a focused InputField instead), other keys and typed
// text go to Input. Event coordinates are the renderer's logical pixels (SDL maps them); y is flipped to point up. A
// press that starts on a host overlay belongs to the overlay until it is released.
class EventRouter {
public:
    explicit EventRouter(HostScreens* screens = nullptr, int width = 720, int height = 1280)
        : screens_(screens), width_(width), height_(height) {}
    // False when the event closes the window.
    bool Handle(const SDL_Event& e);

private:
    Vector2 Logical(float x, float y) const { return {x, static_cast<float>(height_) - y}; }
    bool Down(int id, Vector2 p);
    void Move(int id, Vector2 p);
    void Up(int id, Vector2 p);
    HostScreens* screens_;
    int width_, height_;
    std::map<int, bool> overlayOwns_;  // pointer id -> its press went to the overlay
    std::map<int64_t, int> fingers_;   // SDL finger -> pointer id
};

}  // namespace platform::desktop
