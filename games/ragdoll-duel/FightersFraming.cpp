#include "games/ragdoll-duel/FightersFraming.h"

#include <algorithm>
#include <optional>

#include "games/ragdoll-duel/CameraFollow3.h"
#include "games/ragdoll-duel/GameOverDetect.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace ragdoll_duel {

using namespace platform;

namespace {

struct Box {
    Vector2 lo, hi;
};

// What is drawn of a fighter, or nothing when it is gone or not drawn.
std::optional<Box> DrawnBox(const std::vector<Ref<Renderer>>& drawn) {
    std::optional<Box> box;
    for (const Ref<Renderer>& r : drawn) {
        if (!r || !r->enabled()) continue;
        Bounds b = r->bounds();
        Vector2 lo(b.min().x, b.min().y), hi(b.max().x, b.max().y);
        if (!box) box = Box{lo, hi};
        else box = Box{glm::min(box->lo, lo), glm::max(box->hi, hi)};
    }
    return box;
}

bool Fallen(const std::vector<Ref<GameOverDetect>>& detectors) {
    for (const Ref<GameOverDetect>& d : detectors)
        if (d && d->Done) return true;
    return false;
}

// The view centre nearest `c` along one axis, for a window [c + from, c + to], that shows [lo, hi] whole
// (centred on it, when it does not fit).
float Keep(float c, float lo, float hi, float from, float to) {
    if (hi - lo > to - from) return (lo + hi) / 2 - (from + to) / 2;
    return std::clamp(c, hi - to, lo - from);
}

// Places [lo, hi] in the window, `along` of the way through the room it leaves (0.5 centres it); when it
// does not fit, from the window's start, yet moved as little as shows [mustLo, mustHi] whole.
float Fit(float lo, float hi, float mustLo, float mustHi, float from, float to, float along) {
    float room = (to - from) - (hi - lo);
    float c = lo - from - along * std::max(room, 0.0f);
    return room >= 0 ? c : Keep(c, mustLo, mustHi, from, to);
}

}  // namespace

void FightersFraming::Start() {
    Camera* cam = Camera::main();
    if (!cam) return;
    Vector3 at = cam->transform()->position();
    openCentre_ = Vector2(at.x, at.y);
    auto* follow = cam->GetComponent<CameraFollow3>();
    camera_ = cam;
    follow_ = follow;
    openSize_ = follow ? follow->CameraSize : cam->orthographicSize;
    for (const Ref<GameObject>& f : Fighters) {
        if (!f) continue;
        Parts& p = parts_.emplace_back();
        for (Renderer* r : f->GetComponentsInChildren<Renderer>()) p.drawn.emplace_back(r);
        for (GameOverDetect* d : f->GetComponentsInChildren<GameOverDetect>()) p.detectors.emplace_back(d);
    }
    opened_ = true;
}

void FightersFraming::FixedUpdate() {
    Camera* cam = camera_.get();
    CameraFollow3* follow = follow_.get();
    if (!opened_ || !cam || !follow || follow->FollowedObject.get() != transform()) return;

    float h = cam->orthographicSize, w = h * cam->aspect();
    // At the opening size, with nobody fallen, the point stays where the scene put it: nothing to frame.
    bool anyFallen = false;
    for (const Parts& p : parts_) anyFallen = anyFallen || Fallen(p.detectors);
    if (h >= openSize_ && !anyFallen) {
        if (!resting_)
            transform()->setPosition(
                Vector3(openCentre_.x - follow->Xoffset, openCentre_.y - follow->Yoffset, transform()->position().z));
        resting_ = true;
        return;
    }
    resting_ = false;
    // The share of the screen's height under the strip's top edge.
    float floor = 0;
    if (KeepAbove && cam->pixelHeight() > 0)
        floor = std::clamp(KeepAbove->ScreenRect().yMax() / cam->pixelHeight(), 0.0f, 1.0f);
    // The view centre may move as far as the view keeps inside the opening view.
    float slackX = std::max(0.0f, (openSize_ - h) * cam->aspect()), slackY = std::max(0.0f, openSize_ - h);

    std::optional<Box> all, fallen;
    for (const Parts& p : parts_) {
        std::optional<Box> b = DrawnBox(p.drawn);
        if (!b) continue;
        all = all ? Box{glm::min(all->lo, b->lo), glm::max(all->hi, b->hi)} : *b;
        if (!Fallen(p.detectors)) continue;
        Box f = *b;
        // The hit stays in the frame too: where the part touched the foreground.
        for (const Ref<GameOverDetect>& d : p.detectors)
            if (d && d->Done) {
                f.lo = glm::min(f.lo, d->HitPoint);
                f.hi = glm::max(f.hi, d->HitPoint);
            }
        fallen = fallen ? Box{glm::min(fallen->lo, f.lo), glm::max(fallen->hi, f.hi)} : f;
    }
    float bottom = -h + 2 * h * floor;
    // Clear room around the fighters, as much of `Margin` as the window leaves; the fallen one gets the
    // same room where both fit (more would push the other out), else its own.
    Vector2 window(2 * w, h - bottom);
    auto room = [&](const Box& b) { return glm::clamp((window - (b.hi - b.lo)) / 2.0f, Vector2(0), Vector2(Margin)); };
    if (all) {
        Vector2 shared = room(*all);
        if (fallen) {
            Vector2 own = room(*fallen);
            for (int i = 0; i < 2; ++i) {
                float r = all->hi[i] - all->lo[i] <= window[i] ? shared[i] : own[i];
                fallen->lo[i] -= r;
                fallen->hi[i] += r;
            }
        }
        all->lo -= shared;
        all->hi += shared;
    }
    Vector2 centre = openCentre_;
    if (all) {
        const Box& must = fallen ? *fallen : *all;
        centre.x = Fit(all->lo.x, all->hi.x, must.lo.x, must.hi.x, -w, w, 0.5f);
        // Low in the window: the fall happens on the ground, right above the strip, and the sky above
        // stays clear under the score's stars.
        centre.y = Fit(all->lo.y, all->hi.y, must.lo.y, must.hi.y, bottom, h, 0);
    }
    centre.x = std::clamp(centre.x, openCentre_.x - slackX, openCentre_.x + slackX);
    centre.y = std::clamp(centre.y, openCentre_.y - slackY, openCentre_.y + slackY);
    // The fall is what the round end shows: drawn parts of the loser that reach past the opening view
    // (a head against a wall) stay in the frame too.
    if (fallen) {
        centre.x = Keep(centre.x, fallen->lo.x, fallen->hi.x, -w, w);
        centre.y = Keep(centre.y, fallen->lo.y, fallen->hi.y, bottom, h);
    }
    float z = transform()->position().z;
    transform()->setPosition(Vector3(centre.x - follow->Xoffset, centre.y - follow->Yoffset, z));
}

}  // namespace ragdoll_duel
