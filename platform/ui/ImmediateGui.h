#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace platform {

class GameObject;

// Immediate-mode controls: a component calls them every frame (from Update) and they show for that
// frame only; a button answers true in the frame it is clicked, a slider returns its value (within its
// range), moved by a drag. Each call takes the next pooled UI element of its kind (Image, Text, Button, Slider on a
// canvas drawn over every other), so drawing and pointer input are the UI's own: a press on a control goes to it and to
// nothing under it. Elements not called in a frame are hidden before that frame is drawn.
//
// Rects are screen pixels, origin bottom-left (as the pointer). Inside an area the controls stack from
// its top edge down, one row each; between BeginHorizontal and EndHorizontal they share one row left
// to right, where a width of 0 takes an equal share of what the fixed widths leave.
class ImmediateGui {
public:
    static constexpr float kRowHeight = 48;
    static constexpr float kSpacing = 6;
    static constexpr int kFontSize = 20;

    static void Label(const Rect& r, const std::string& text);
    static bool Button(const Rect& r, const std::string& text);
    static float HorizontalSlider(const Rect& r, float value, float min, float max);

    static void BeginArea(const Rect& r);
    static void EndArea();
    static void BeginHorizontal();
    static void EndHorizontal();
    static void Label(const std::string& text, float width = 0);
    static bool Button(const std::string& text, float width = 0);
    static float HorizontalSlider(float value, float min, float max, float width = 0);

    // The canvas the controls are drawn on (null before the first call), and the texts of the buttons
    // that answered true in the last frame (what was pressed, for tests and scripts).
    static GameObject* Root();
    static const std::vector<std::string>& Clicked();
    // Forgets the pool and the layout (tests).
    static void Reset();
};

}  // namespace platform
