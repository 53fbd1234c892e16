#include "games/pen-levels/PathJoints.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace pen_levels {

using namespace platform;

namespace {

constexpr float kLedge = 0.1f;
// The ramp behind a piece's start: its drop (more than the piece's bounce of 0.2) and its slope.
constexpr float kRampDrop = 0.3f, kRampSlope = 0.3f;

// A slab between two joints (left and right corners of its top, in the world), in the slab's space:
// its top, its two sides and its start face. The end face looks away from the camera behind the pen
// and the bottom lies on the ground: neither is ever seen. The start face stops a hair below the top,
// so that at rest, where it meets the piece before, the two tops decide the pixels alone (the face
// ties with them along the joint otherwise, and wins pixels in a dotted row). Behind that hair a ledge
// in the top's colour reaches in under the top: what looks through the hair while the piece bounces
// up, or through a pixel of the joint that rounding leaves to neither top (their corners come through
// different transforms), finds the road's colour rather than the ground.
std::shared_ptr<Mesh> SlabMesh(Transform* slab, const Vector3 (&start)[2], const Vector3 (&end)[2], float thickness) {
    auto m = std::make_shared<Mesh>();
    m->name = "pen-levels/road";
    auto& v = m->vertices;
    for (const Vector3& p : {start[0], start[1], end[0], end[1]}) v.push_back(slab->InverseTransformPoint(p));
    const Vector3 down(0, thickness, 0), hair(0, 0.003f, 0);
    for (int i = 0; i < 4; ++i) v.push_back(v[static_cast<size_t>(i)] - down);
    const Vector3 up(0, 1, 0), back = v[0] + v[1] - v[2] - v[3], left = v[0] + v[2] - v[1] - v[3];
    const Vector3 ledge = -glm::normalize(back) * kLedge;
    // Behind the start, a gentle ramp down under the piece before: while this piece bounces up, the
    // ramp, lit almost as the top is, fills the step above the piece before instead of the dark start
    // face. Deep enough for the whole bounce.
    const Vector3 ramp = glm::normalize(back) * (kRampDrop / kRampSlope) - Vector3(0, kRampDrop, 0);
    for (const Vector3& p :
         {v[0] - hair, v[1] - hair, v[0] - hair + ledge, v[1] - hair + ledge, v[0] - hair + ramp, v[1] - hair + ramp})
        v.push_back(p);
    // Each face wound to face `out`.
    auto quad = [&](int a, int b, int c, int d, Vector3 out) {
        for (const auto& t : {std::array<int, 3>{a, b, c}, std::array<int, 3>{a, c, d}}) {
            int p = t[0], q = t[1], r = t[2];
            if (glm::dot(glm::cross(v[q] - v[p], v[r] - v[p]), out) < 0) std::swap(q, r);
            m->triangles.insert(m->triangles.end(), {p, q, r});
        }
    };
    quad(0, 1, 3, 2, up);
    quad(0, 2, 6, 4, left);
    quad(1, 3, 7, 5, -left);
    quad(8, 9, 5, 4, back);
    quad(8, 9, 11, 10, up);
    quad(8, 9, 13, 12, up + glm::normalize(back) * kRampSlope);
    return m;
}

}  // namespace

void PathJoints::Start() {
    std::vector<Transform*> slabs;
    for (Transform* t : transform()->children())
        if (t->gameObject()->CompareTag("Fill"))
            if (Transform* slab = t->Find("Slab"); slab && slab->gameObject()->GetComponent<MeshFilter>())
                slabs.push_back(slab);
    const size_t n = slabs.size();
    if (n == 0) return;
    auto piece = [&](size_t i) { return slabs[i]->parent(); };
    // Joint k lies between piece k - 1 and piece k; joints 0 and n are the road's two ends.
    std::vector<Vector3> left(n + 1), right(n + 1);
    const Vector3 up(0, 1, 0);
    for (size_t k = 0; k <= n; ++k) {
        Vector3 at, along;
        if (k == 0) {
            along = piece(0)->forward();
            at = piece(0)->position() - along * (length * 0.5f);
        } else if (k == n) {
            along = piece(n - 1)->forward();
            at = piece(n - 1)->position() + along * (length * 0.5f);
        } else {
            along = piece(k - 1)->forward() + piece(k)->forward();
            at = (piece(k - 1)->position() + piece(k)->position()) * 0.5f;
        }
        Vector3 across = glm::cross(up, along);
        const float len = glm::length(across);
        across = len > 1e-6f ? across / len : Vector3(1, 0, 0);
        left[k] = at - across * (width * 0.5f);
        right[k] = at + across * (width * 0.5f);
    }
    for (size_t i = 0; i < n; ++i) {
        Transform* slab = slabs[i];
        // Its top at its piece's height, as the cube's was: the slab sits half its thickness down.
        slab->setLocalScale(Vector3(1));
        const float top = piece(i)->position().y;
        auto level = [&](Vector3 p) { return Vector3(p.x, top, p.z); };
        const Vector3 s[2] = {level(left[i]), level(right[i])}, e[2] = {level(left[i + 1]), level(right[i + 1])};
        slab->gameObject()->GetComponent<MeshFilter>()->setSharedMesh(SlabMesh(slab, s, e, thickness));
    }
}

}  // namespace pen_levels
