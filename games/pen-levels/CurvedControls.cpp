/*
 * Draws the sliders and applies their values in the same Update, so a change reaches the materials
 * and the camera without waiting for another frame.
 */
#include "games/pen-levels/CurvedControls.h"

#include "platform/input/Input.h"
#include "platform/ui/ImmediateGui.h"

namespace pen_levels {

using namespace platform;
using namespace platform::Mathf;

void CurvedControls::Update() {
    // An area 5 px inside the screen's edges, one row per value.
    ImmediateGui::BeginArea(
        Rect(5, 5, static_cast<float>(Screen::width()) - 10, static_cast<float>(Screen::height()) - 10));
    ImmediateGui::BeginHorizontal();
    ImmediateGui::Label("xOffset", 100);
    Offset.x = ImmediateGui::HorizontalSlider(Offset.x, -20, 20);
    // Tested after the slider has written its value, so a press of "0" wins over the slider in
    // that frame.
    if (ImmediateGui::Button("0", 30)) Offset.x = 0;
    ImmediateGui::EndHorizontal();
    ImmediateGui::BeginHorizontal();
    ImmediateGui::Label("yOffset", 100);
    Offset.y = ImmediateGui::HorizontalSlider(Offset.y, -20, 20);
    if (ImmediateGui::Button("0", 30)) Offset.y = 0;
    ImmediateGui::EndHorizontal();
    ImmediateGui::BeginHorizontal();
    ImmediateGui::Label("Cam pos", 100);
    camPos = ImmediateGui::HorizontalSlider(camPos, -40, 30);
    ImmediateGui::EndHorizontal();
    ImmediateGui::EndArea();

    for (auto& m : Mats)
        if (m) m->SetVector("_QOffset", Vector4(Offset.x, Offset.y, 0, 0));
    if (cam) {
        // Only z is replaced: x and y set elsewhere survive, while a depth set elsewhere is
        // overwritten at the next update.
        Vector3 p = cam->position();
        cam->setPosition(Vector3(p.x, p.y, camPos));
    }
}

}  // namespace pen_levels
