/*
 * Builds a labelled toggle: the box is the graphic it tints, and the checkmark inside takes no
 * raycasts, so taps reach the box.
 */
#include "content/knife/KnifeUi.h"

namespace knife::content {

using namespace platform;

Toggle* MakeToggle(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pos, const std::string& label) {
    Image* box = MakeImage(name, parent, anchor, pos, Vector2(80, 80), Color(0.9f, 0.9f, 0.9f), "knife/ui/rounded");
    auto* t = box->gameObject()->AddComponent<Toggle>();
    t->targetGraphic = box;
    Image* check = MakeImage("Checkmark", box->transform(), Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(56, 56),
                             Color(0.2f, 0.75f, 0.3f), "knife/ui/rounded");
    check->raycastTarget = false;
    t->checkmark = check;
    // The label spans -330 to -70 and the box starts at -40, leaving a gap of 30.
    MakeText("Label", box->transform(), Vector2(0.5f, 0.5f), Vector2(-200, 0), Vector2(260, 70), label, 36,
             Color::white(), TextAnchor::MiddleRight);
    return t;
}

}  // namespace knife::content
