// Sprites, clips and the piece mesh of the cheese tower.
#include <cmath>
#include <utility>

#include "content/cheese-tower/CheeseContent.h"
#include "content/kit/Kit.h"
#include "platform/render/Mesh.h"

namespace cheese_tower::content {

using namespace platform;

namespace {
const Color kSkinColors[kSkins] = {
    Color::FromRGBA8(255, 90, 120),  Color::FromRGBA8(80, 200, 255),  Color::FromRGBA8(120, 220, 90),
    Color::FromRGBA8(250, 250, 250), Color::FromRGBA8(170, 110, 255), Color::FromRGBA8(255, 150, 40),
    Color::FromRGBA8(40, 40, 50),    Color::FromRGBA8(255, 215, 0),   Color::FromRGBA8(0, 190, 170),
};
const int kPrices[kSkins] = {0, 25, 25, 40, 40, 60, 60, 100, 150};

// Three points on each arc: the hull is exact for a 30-degree sector and adds area only inside the
// hole, which the ball never reaches.
std::vector<Vector3> MakeHull() {
    std::vector<Vector3> v;
    const float half = 180.0f / kSegments * Mathf::Deg2Rad;
    for (float y : {kPieceTop, kPieceBottom})
        for (float r : {kInnerRadius, kOuterRadius})
            for (float a : {-half, 0.0f, half}) v.emplace_back(r * std::sin(a), y, -r * std::cos(a));
    return v;
}
}  // namespace

std::string SkinSprite(int slot) { return "cheese-tower/skin" + std::to_string(slot); }
int SkinPrice(int slot) { return slot >= 0 && slot < kSkins ? kPrices[slot] : 0; }

const std::vector<Vector3>& PieceHull() {
    static const std::vector<Vector3> hull = MakeHull();
    return hull;
}

std::shared_ptr<Mesh> PieceMesh() {
    static std::shared_ptr<Mesh> mesh = [] {
        auto m = std::make_shared<Mesh>();
        m->name = "cheese-tower/piece";
        m->vertices = PieceHull();
        // Index of (top/bottom, inner/outer, arc point).
        auto at = [](int bottom, int outer, int k) { return bottom * 6 + outer * 3 + k; };
        auto& v = m->vertices;
        // Each face is wound so that its normal points away from the piece's middle.
        const Vector3 middle = (v[at(0, 0, 1)] + v[at(1, 1, 1)]) * 0.5f;
        auto tri = [&](int a, int b, int c) {
            const Vector3 n = glm::cross(v[b] - v[a], v[c] - v[a]);
            const Vector3 centre = (v[a] + v[b] + v[c]) / 3.0f;
            if (glm::dot(n, centre - middle) < 0) std::swap(b, c);
            m->triangles.insert(m->triangles.end(), {a, b, c});
        };
        auto quad = [&](int a, int b, int c, int d) {
            tri(a, b, c);
            tri(a, c, d);
        };
        for (int k = 0; k < 2; ++k) {
            quad(at(0, 0, k), at(0, 0, k + 1), at(0, 1, k + 1), at(0, 1, k));  // top
            quad(at(1, 0, k), at(1, 0, k + 1), at(1, 1, k + 1), at(1, 1, k));  // bottom
            quad(at(0, 1, k), at(0, 1, k + 1), at(1, 1, k + 1), at(1, 1, k));  // outer wall
            quad(at(0, 0, k), at(0, 0, k + 1), at(1, 0, k + 1), at(1, 0, k));  // inner wall
        }
        quad(at(0, 0, 0), at(0, 1, 0), at(1, 1, 0), at(1, 0, 0));  // the two cut faces
        quad(at(0, 0, 2), at(0, 1, 2), at(1, 1, 2), at(1, 0, 2));
        return m;
    }();
    return mesh;
}

// The slices turn at random, so two column lengths meet turned against each other: lengths of one
// radius with caps at the joint fight there (the lower cap's corners show past the upper wall, and the
// cap and the wall tie in depth). So each length narrows a little from its bottom to its top, so much
// that its top's corners stay inside the sides of the length above at any turn, and reaches down past
// the joint into the length below. Its cap lies level with its slice's top face, inside the length
// above, and only shows on the top slice. One band of sides and a cap: about as many faces as a plain
// capped cylinder of the same sides, the step at a joint about two pixels, no face in the plane of
// another. Twelve sides, one to a segment: each side costs the rasteriser a tall row walk per face.
std::shared_ptr<Mesh> ColumnMesh() {
    static std::shared_ptr<Mesh> mesh = [] {
        constexpr int kSides = 12;
        constexpr float kOverlap = 0.03f;  // below the joint with the next slice's length
        const float bottom = kPieceTop - kSliceSpacing - kOverlap;
        const float rBottom = kColumnRadius + 0.005f;
        // The length above is narrowest at the middle of a side, cos(180 / sides) of its radius there, and
        // at the joint, a share f of its height above its bottom, its radius is rBottom - (rBottom - rTop) f.
        // This length's top corners stay inside that by a margin:
        // rTop = (rBottom - (rBottom - rTop) f) cos - margin, solved for rTop.
        const float f = kOverlap / (kPieceTop - bottom), c = std::cos(Mathf::PI / kSides), margin = 0.001f;
        const float rTop = (rBottom * (1 - f) * c - margin) / (1 - f * c);
        auto m = std::make_shared<Mesh>();
        m->name = "cheese-tower/column";
        auto& v = m->vertices;
        for (const auto& [r, y] : {std::pair{rBottom, bottom}, std::pair{rTop, kPieceTop}})
            for (int s = 0; s < kSides; ++s) {
                const float a = 2 * Mathf::PI * static_cast<float>(s) / kSides;
                v.emplace_back(r * std::cos(a), y, r * std::sin(a));
            }
        // Wound to face away from a point on the axis below the face: outward for the sides, up for the cap.
        auto tri = [&](int a, int b, int c) {
            const Vector3 n = glm::cross(v[b] - v[a], v[c] - v[a]);
            const Vector3 centroid = (v[a] + v[b] + v[c]) / 3.0f;
            if (glm::dot(n, centroid - Vector3(0, centroid.y - 1, 0)) < 0) std::swap(b, c);
            m->triangles.insert(m->triangles.end(), {a, b, c});
        };
        for (int s = 0; s < kSides; ++s) {
            const int t = (s + 1) % kSides;
            tri(s, t, kSides + t);
            tri(s, kSides + t, kSides + s);
        }
        // The cap zigzags across the rim rather than fanning out of one corner: its faces stay short,
        // which the rows of the rasteriser walk.
        for (int lo = kSides, hi = 2 * kSides - 1; hi - lo > 1;) {
            tri(lo, lo + 1, hi);
            if (hi - ++lo > 1) tri(lo, hi - 1, hi), --hi;
        }
        return m;
    }();
    return mesh;
}

void RegisterAssets() {
    for (int i = 0; i < kSkins; ++i)
        kit::Shape(
            {.name = SkinSprite(i), .shape = SpriteShape::Circle, .size = {0.6f, 0.6f}, .color = kSkinColors[i]});
    kit::Shape({.name = "cheese-tower/splash", .shape = SpriteShape::Circle, .size = {0.5f, 0.5f}});
    kit::Shape({.name = "cheese-tower/diamond",
                .shape = SpriteShape::Diamond,
                .size = {0.35f, 0.45f},
                .color = Color::FromRGBA8(90, 230, 255)});
    kit::Shape({.name = "cheese-tower/backdrop", .shape = SpriteShape::Rect});

    kit::Clip({.name = "cheese-tower/bounce",
               .wave = platform::Waveform::Sine,
               .frequency = 220,
               .frequencyEnd = 140,
               .duration = 0.12f,
               .volume = 0.45f});
    kit::Clip({.name = "cheese-tower/blue",
               .wave = platform::Waveform::Square,
               .frequency = 520,
               .frequencyEnd = 1400,
               .duration = 0.35f,
               .volume = 0.3f});
    kit::Clip({.name = "cheese-tower/diamond",
               .wave = platform::Waveform::Sine,
               .frequency = 1568,
               .duration = 0.18f,
               .volume = 0.35f,
               .secondFrequency = 2093});
    // The combo notes climb a major scale.
    const float steps[] = {1.0f, 1.122f, 1.26f, 1.335f, 1.498f, 1.682f, 1.888f, 2.0f};
    for (int i = 0; i < 8; ++i)
        kit::Clip({.name = "cheese-tower/perfect" + std::to_string(i),
                   .wave = platform::Waveform::Triangle,
                   .frequency = 523.25f * steps[i],
                   .duration = 0.22f,
                   .volume = 0.4f});
}

}  // namespace cheese_tower::content
