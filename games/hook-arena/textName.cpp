#include "games/hook-arena/textName.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/TextMesh.h"

namespace hook_arena {

using namespace platform;

void textName::StartText(GameObject* pl) {
    transform()->SetParent(nullptr, true);
    transform()->setEulerAngles(Vector3(0, 0, 0));
    go = true;
    Player = pl;
}

void textName::Update() {
    if (!go) return;
    GameObject* p = Player.get();
    if (!p) {
        Destroy(gameObject());
        return;
    }
    transform()->setPosition(p->transform()->position());
}

void textName::LateUpdate() {
    if (!go || !Player) return;
    bool named = false;
    for (TextMesh* tm : gameObject()->GetComponentsInChildren<TextMesh>()) named = named || !tm->text.empty();
    if (plate && plate->activeSelf() != named) plate->SetActive(named);
    Camera* cam = Camera::main();
    if (!cam) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A fighter out of sight keeps its label with it: a name without its fighter would mislead.
    const Vector3 feet = cam->WorldToScreenPoint(Player->transform()->position());
    if (!(feet.z > 0) || feet.x < 0 || feet.x > w || feet.y < 0 || feet.y > h) return;
    // The screen box of the label's texts, from their world bounds.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (TextMesh* tm : gameObject()->GetComponentsInChildren<TextMesh>()) {
        if (tm->text.empty()) continue;
        Bounds b = tm->bounds();
        for (int i = 0; i < 8; ++i) {
            Vector3 corner = b.center + Vector3(i & 1 ? b.extents.x : -b.extents.x, i & 2 ? b.extents.y : -b.extents.y,
                                                i & 4 ? b.extents.z : -b.extents.z);
            Vector3 s = cam->WorldToScreenPoint(corner);
            if (!(s.z > 0)) return;  // behind the camera: nothing to keep on screen
            x0 = std::min(x0, s.x);
            x1 = std::max(x1, s.x);
            y0 = std::min(y0, s.y);
            y1 = std::max(y1, s.y);
        }
    }
    if (x0 > x1) return;
    auto inside = [this](float lo, float hi, float size) {
        if (hi - lo > size - 2 * screenMargin) return 0.0f;  // wider than the screen: leave it
        if (lo < screenMargin) return screenMargin - lo;
        if (hi > size - screenMargin) return size - screenMargin - hi;
        return 0.0f;
    };
    const float dx = inside(x0, x1, w), dy = inside(y0, y1, h);
    if (dx == 0 && dy == 0) return;
    // Pixels per world unit along x and y where the label stands.
    const Vector3 at = transform()->position();
    const Vector3 s0 = cam->WorldToScreenPoint(at);
    const float px = cam->WorldToScreenPoint(at + Vector3(1, 0, 0)).x - s0.x;
    const float py = cam->WorldToScreenPoint(at + Vector3(0, 1, 0)).y - s0.y;
    Vector3 shift(0, 0, 0);
    if (std::fabs(px) > 1e-3f) shift.x = dx / px;
    if (std::fabs(py) > 1e-3f) shift.y = dy / py;
    transform()->setPosition(at + shift);
}

}  // namespace hook_arena
