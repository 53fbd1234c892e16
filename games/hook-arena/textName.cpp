#include "games/hook-arena/textName.h"

#include <algorithm>
#include <cmath>

#include "games/hook-arena/NameTagCrowd.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

namespace hook_arena {

using namespace platform;

void textName::StartText(GameObject* pl) {
    // The scene's crowd pass keeps crowded names apart, after each label has followed its fighter.
    if (!go)
        if (auto* crowd = GameObject::FindObjectOfType<NameTagCrowd>()) crowd->Add(this);
    texts_.clear();
    for (TextMesh* tm : gameObject()->GetComponentsInChildren<TextMesh>(true)) texts_.emplace_back(tm);
    if (plate && plateMin_ == 0) plateMin_ = plate->transform()->localScale().x;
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

bool textName::LabelBox(Camera* cam, float& x0, float& y0, float& x1, float& y1, Vector3& centre,
                        bool withPlate) const {
    x0 = y0 = 1e9f;
    x1 = y1 = -1e9f;
    bool any = false;
    auto add = [&](const Bounds& b) {
        for (int i = 0; i < 8; ++i) {
            Vector3 corner = b.center + Vector3(i & 1 ? b.extents.x : -b.extents.x, i & 2 ? b.extents.y : -b.extents.y,
                                                i & 4 ? b.extents.z : -b.extents.z);
            Vector3 s = cam->WorldToScreenPoint(corner);
            if (!(s.z > 0)) return false;  // behind the camera: nothing to keep on screen
            x0 = std::min(x0, s.x);
            x1 = std::max(x1, s.x);
            y0 = std::min(y0, s.y);
            y1 = std::max(y1, s.y);
        }
        return true;
    };
    // A text within the plate's world box projects within the plate's screen box: only the plate is
    // projected then (a box's inside lies in front of the camera when its corners do).
    Bounds plateBounds;
    bool withinPlate = false;
    if (withPlate && plate && plate->activeInHierarchy())
        if (auto* r = plate->GetComponent<Renderer>()) {
            plateBounds = r->bounds();
            if (!add(plateBounds)) return false;
            withinPlate = true;
        }
    bool behind = false;
    ForTexts([&](TextMesh* tm) {
        if (behind || tm->text.empty()) return;
        Bounds b = tm->bounds();
        centre = b.center;
        any = true;
        if (withinPlate && plateBounds.Contains(b.min()) && plateBounds.Contains(b.max())) return;
        behind = !add(b);
    });
    if (behind) return false;
    return any && x0 <= x1;
}

bool textName::Showing() const {
    if (!go || !Player || !shown_) return false;
    bool any = false;
    ForTexts([&](TextMesh* tm) { any = any || (!tm->text.empty() && tm->enabled()); });
    return any;
}

bool textName::ScreenBox(Camera* cam, float& x0, float& y0, float& x1, float& y1) const {
    Vector3 centre;
    return LabelBox(cam, x0, y0, x1, y1, centre, true);
}

bool textName::FrameBox(Camera* cam, float& depth, float& x0, float& y0, float& x1, float& y1) const {
    if (boxValid_ && boxFrame_ == Time::frameCount()) {
        depth = depth_;
        x0 = box_[0], y0 = box_[1], x1 = box_[2], y1 = box_[3];
        return true;
    }
    if (!Player) return false;
    depth = cam->WorldToScreenPoint(Player->transform()->position()).z;
    return ScreenBox(cam, x0, y0, x1, y1);
}

void textName::FitPlate() {
    // The plate is as wide as its name and a margin, never narrower than the content made it.
    const TextMesh* named = nullptr;
    ForTexts([&](TextMesh* tm) {
        if (!named && !tm->text.empty()) named = tm;
    });
    if (!named || named->text == fitted_) return;
    fitted_ = named->text;
    // A world text is drawn with its line height as the font's size.
    const float width = Text::Measure(fitted_, 100).x * (named->lineHeight() / 100.0f);
    Vector3 s = plate->transform()->localScale();
    s.x = std::max(plateMin_, width + 2 * plateMargin);
    plate->transform()->setLocalScale(s);
}

void textName::MoveOnScreen(Camera* cam, float dx, float dy) {
    float x0, y0, x1, y1;
    Vector3 centre;
    if (!LabelBox(cam, x0, y0, x1, y1, centre)) return;
    boxValid_ = false;
    // Pixels per world unit along x and z where the label's text stands.
    const Vector3 s0 = cam->WorldToScreenPoint(centre);
    const float px = cam->WorldToScreenPoint(centre + Vector3(1, 0, 0)).x - s0.x;
    const float pz = cam->WorldToScreenPoint(centre + Vector3(0, 0, 1)).y - s0.y;
    Vector3 shift(0, 0, 0);
    if (std::fabs(px) > 1e-3f) shift.x = dx / px;
    if (std::fabs(pz) > 1e-3f) shift.z = dy / pz;
    transform()->setPosition(transform()->position() + shift);
}

void textName::LateUpdate() {
    boxValid_ = false;
    if (!go || !Player) return;
    bool named = false;
    ForTexts([&](TextMesh* tm) { named = named || !tm->text.empty(); });
    if (plate && plate->activeSelf() != named) plate->SetActive(named);
    if (plate && named) FitPlate();
    Camera* cam = Camera::main();
    if (!cam) return;
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A fighter out of sight keeps its label with it, since a name without its fighter would mislead;
    // the label then shows only while it is wholly on screen, never cut by the edge.
    const Vector3 feet = cam->WorldToScreenPoint(Player->transform()->position());
    depth_ = feet.z;
    // The crowd pass reads the box measured last here instead of measuring it again.
    auto keep = [this](float x0, float y0, float x1, float y1) {
        box_[0] = x0, box_[1] = y0, box_[2] = x1, box_[3] = y1;
        boxValid_ = true;
        boxFrame_ = Time::frameCount();
    };
    if (!(feet.z > 0) || feet.x < 0 || feet.x > w || feet.y < 0 || feet.y > h) {
        float x0, y0, x1, y1;
        Vector3 centre;
        const bool whole = LabelBox(cam, x0, y0, x1, y1, centre, true) && x0 >= 0 && x1 <= w && y0 >= 0 && y1 <= h;
        ShowLabel(whole);
        if (whole) keep(x0, y0, x1, y1);
        return;
    }
    ShowLabel(true);
    auto inside = [this](float lo, float hi, float size) {
        if (hi - lo > size - 2 * screenMargin) return 0.0f;  // wider than the screen: leave it
        if (lo < screenMargin) return screenMargin - lo;
        if (hi > size - screenMargin) return size - screenMargin - hi;
        return 0.0f;
    };
    // The whole tag, plate and name, stays inside. The label is moved over the ground (x sideways, z up the screen),
    // which shifts it on screen with little change of size; the perspective makes the first step inexact, so a few
    // steps converge.
    for (int step = 0; step < 3; ++step) {
        float x0, y0, x1, y1;
        Vector3 centre;
        if (!LabelBox(cam, x0, y0, x1, y1, centre, true)) return;
        const float dx = inside(x0, x1, w), dy = inside(y0, y1, h);
        if (std::fabs(dx) < 0.5f && std::fabs(dy) < 0.5f) {
            keep(x0, y0, x1, y1);
            return;
        }
        MoveOnScreen(cam, dx, dy);
    }
}

void textName::ShowLabel(bool on) {
    if (shown_ == on) return;
    shown_ = on;
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) r->setEnabled(on);
}

}  // namespace hook_arena
