// The tower's faces as the renderer gets them: no two lie in one plane over each other (they would fight
// pixel by pixel), and where two column lengths meet nothing of the lower one pokes past the upper, at
// any turn of the slices against each other.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/cheese-tower/CheeseContent.h"
#include "games/cheese-tower/tests/CheeseFixture.h"
#include "platform/desktop/PrimitiveMeshes.h"
#include "platform/render/MeshRenderer.h"

namespace cheese_tower::test {

using namespace platform;

namespace {

struct Face {
    Vector3 p[3];
    Vector3 n;  // unit, out of the solid
    const GameObject* object;
    const Transform* slice;
};

const Transform* SliceOf(const GameObject* go) {
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Cheese_Behavior>()) return t;
    return nullptr;
}

std::vector<Face> TowerFaces(const Transform* tower) {
    std::vector<Face> faces;
    for (MeshRenderer* r : tower->gameObject()->GetComponentsInChildren<MeshRenderer>()) {
        const Mesh* mesh = r->filter() ? r->filter()->sharedMesh() : nullptr;
        if (!mesh) continue;
        const std::vector<Vector3>* verts = &mesh->vertices;
        const std::vector<int>* idx = &mesh->triangles;
        if (mesh->primitive != PrimitiveMesh::Custom) {
            const desktop::MeshData* md = desktop::PrimitiveMeshData(mesh->primitive, 2);
            if (!md) continue;
            verts = &md->positions;
            idx = &md->indices;
        }
        const Matrix4x4 world = r->transform()->localToWorldMatrix();
        for (size_t t = 0; t + 2 < idx->size(); t += 3) {
            Face f{};
            for (int k = 0; k < 3; ++k)
                f.p[k] = Vector3(world * Vector4((*verts)[static_cast<size_t>((*idx)[t + k])], 1.0f));
            const Vector3 n = glm::cross(f.p[1] - f.p[0], f.p[2] - f.p[0]);
            if (glm::length(n) < 1e-9f) continue;
            f.n = glm::normalize(n);
            f.object = r->gameObject();
            f.slice = SliceOf(r->gameObject());
            faces.push_back(f);
        }
    }
    return faces;
}

// The area two coplanar triangles share: one clipped by the other's edges, in the plane's own axes.
float SharedArea(const Face& a, const Face& b) {
    const Vector3 u = glm::normalize(a.p[1] - a.p[0]), w = glm::cross(a.n, u);
    auto flat = [&](const Vector3& p) { return Vector2(glm::dot(p - a.p[0], u), glm::dot(p - a.p[0], w)); };
    std::vector<Vector2> poly = {flat(a.p[0]), flat(a.p[1]), flat(a.p[2])};
    Vector2 clip[3] = {flat(b.p[0]), flat(b.p[1]), flat(b.p[2])};
    auto cross2 = [](Vector2 p, Vector2 q) { return p.x * q.y - p.y * q.x; };
    if (cross2(clip[1] - clip[0], clip[2] - clip[0]) < 0) std::swap(clip[1], clip[2]);
    for (int e = 0; e < 3 && !poly.empty(); ++e) {
        const Vector2 p0 = clip[e], p1 = clip[(e + 1) % 3];
        auto side = [&](Vector2 q) { return cross2(p1 - p0, q - p0); };
        std::vector<Vector2> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            const Vector2 c = poly[i], d = poly[(i + 1) % poly.size()];
            const float sc = side(c), sd = side(d);
            if (sc >= 0) out.push_back(c);
            if ((sc >= 0) != (sd >= 0)) out.push_back(c + (d - c) * (sc / (sc - sd)));
        }
        poly = std::move(out);
    }
    float area = 0;
    for (size_t i = 0; i < poly.size(); ++i) area += cross2(poly[i], poly[(i + 1) % poly.size()]);
    return 0.5f * area;
}

bool IsPiece(const GameObject* go) { return go->CompareTag("Cheese") || go->CompareTag("Enemy"); }

// Pairs of faces in one plane that overlap by more than a sliver of a pixel (a unit is about 110 px).
std::vector<std::string> CoplanarOverlaps(const std::vector<Face>& faces) {
    std::vector<std::string> found;
    for (size_t i = 0; i < faces.size(); ++i)
        for (size_t j = i + 1; j < faces.size(); ++j) {
            const Face &a = faces[i], &b = faces[j];
            const float facing = glm::dot(a.n, b.n);
            if (std::fabs(facing) < 0.99999f) continue;
            bool inPlane = true;
            for (const Vector3& p : b.p) inPlane = inPlane && std::fabs(glm::dot(p - a.p[0], a.n)) < 1e-4f;
            if (!inPlane) continue;
            // Two pieces of one slice meet back to back at their cut: sealed inside the slice and turned
            // as one, neither face is ever in view while both pieces are there (each needs its face
            // once the slice breaks).
            if (facing < 0 && a.slice == b.slice && IsPiece(a.object) && IsPiece(b.object)) continue;
            if (SharedArea(a, b) > 1e-5f)
                found.push_back(a.object->name() + " / " + b.object->name() + " at y " + std::to_string(a.p[0].y));
        }
    return found;
}

// Where a slice's column meets the one above it: every corner of the lower length above the upper's
// bottom lies strictly inside the sides of the upper length at that height, at every turn.
std::vector<std::string> PokingJoints(const std::vector<Face>& faces, const std::vector<const Transform*>& slices) {
    std::vector<std::string> found;
    auto columnOf = [&](const Transform* slice) {
        std::vector<const Face*> out;
        for (const Face& f : faces)
            if (f.slice == slice && f.object->name() == "Column") out.push_back(&f);
        return out;
    };
    for (const Transform* upper : slices)
        for (const Transform* lower : slices) {
            if (std::fabs(upper->position().y - lower->position().y - content::kSliceSpacing) > 1e-3f) continue;
            const std::vector<const Face*> up = columnOf(upper), low = columnOf(lower);
            if (up.empty() || low.empty()) continue;
            float bottom = 1e9f;
            for (const Face* f : up)
                for (const Vector3& p : f->p) bottom = std::min(bottom, p.y);
            for (const Face* f : low)
                for (const Vector3& p : f->p) {
                    if (p.y <= bottom + 1e-4f) continue;
                    float inside = 1e9f;  // from the axis to the nearest side of the upper length
                    for (const Face* side : up) {
                        const Vector3 n = side->n;
                        const float across = std::hypot(n.x, n.z);
                        if (across < 0.9f) continue;  // a cap or a bevel, not a side
                        const float y0 = std::min({side->p[0].y, side->p[1].y, side->p[2].y});
                        const float y1 = std::max({side->p[0].y, side->p[1].y, side->p[2].y});
                        if (p.y < y0 || p.y > y1) continue;
                        const Vector3 axis(0, p.y, 0);
                        inside = std::min(inside, std::fabs(glm::dot(n, axis - side->p[0])) / across);
                    }
                    const float r = std::hypot(p.x, p.z);
                    if (r > inside - 1e-4f)
                        found.push_back("the column below y " + std::to_string(upper->position().y) +
                                        " pokes out at height " + std::to_string(p.y) + ", r " + std::to_string(r) +
                                        " past " + std::to_string(inside));
                }
        }
    return found;
}

}  // namespace

class TowerGeometryTest : public CheeseTest {};

TEST_F(TowerGeometryTest, NoFacesFightAtTheSlicesOrTheColumnJoints) {
    LoadMain();
    std::vector<Transform*> slices;
    for (Cheese_Behavior* s : Slices()) slices.push_back(s->transform());
    ASSERT_GE(slices.size(), 3u);
    struct Turns {
        const char* what;
        std::function<float(int)> degrees;  // of slice k, or NaN to keep the spawned turn
    };
    const Turns table[] = {
        {"as spawned", [](int) { return NAN; }},
        {"all alike", [](int) { return 0.0f; }},
        {"a tenth of a segment apart", [](int k) { return 3.0f * static_cast<float>(k); }},
        {"whole segments apart", [](int k) { return 30.0f * static_cast<float>(k % 3); }},
        {"at odd angles", [](int k) { return 37.3f * static_cast<float>(k); }},
    };
    for (const Turns& turns : table) {
        SCOPED_TRACE(turns.what);
        for (size_t k = 0; k < slices.size(); ++k) {
            const float d = turns.degrees(static_cast<int>(k));
            if (!std::isnan(d)) slices[k]->setLocalRotation(Quat::Euler(0, d, 0));
        }
        const std::vector<Face> faces = TowerFaces(spawner()->transform());
        ASSERT_GT(faces.size(), 100u);
        for (const std::string& s : CoplanarOverlaps(faces)) ADD_FAILURE() << "faces in one plane: " << s;
        for (const std::string& s : PokingJoints(faces, {slices.begin(), slices.end()})) ADD_FAILURE() << s;
    }
}

}  // namespace cheese_tower::test
