// Sprites, clips and sized meshes of the runner.
#include "content/kit/Kit.h"
#include "content/path-runner/PathRunnerContent.h"
#include "platform/render/Mesh.h"

#include <cmath>
#include <utility>

namespace path_runner::content {

using platform::Color;
using platform::SpriteShape;
using platform::Waveform;

// Generates box and prism meshes at their final size, and registers the runner's shapes, surface
// colours and clips under "path-runner/" names. Templates, materials and managers find these
// resources again by the same strings, so a name has to change on both sides at once.
// RegisterContent is the entry point: it puts in the assets, then the templates, then the two
// scene builders.
std::shared_ptr<platform::Mesh> BoxMesh(platform::Vector3 size) {
    // Dereferencing makes a copy, so the scaling below does not touch the mesh that Primitive
    // returned.
    auto mesh = std::make_shared<platform::Mesh>(*platform::Mesh::Primitive(platform::PrimitiveMesh::Cube));
    mesh->primitive = platform::PrimitiveMesh::Custom;
    for (platform::Vector3& v : mesh->vertices) v *= size;
    return mesh;
}

// Lays out 2 + 2 * sides vertices and 4 * sides triangles: 6 sides give 14 vertices and 24
// triangles. At least 3 sides are needed to enclose a volume.
std::shared_ptr<platform::Mesh> PrismMesh(int sides, float diameter, float height) {
    using platform::Vector3;
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->name = "path-runner/prism";
    const float r = diameter * 0.5f, h = height * 0.5f;
    // Vertex 0 and 1: the centres of the top and bottom faces; then top and bottom rings.
    mesh->vertices = {Vector3(0, h, 0), Vector3(0, -h, 0)};
    for (int i = 0; i < sides; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        mesh->vertices.push_back(Vector3(r * std::cos(a), h, r * std::sin(a)));
        mesh->vertices.push_back(Vector3(r * std::cos(a), -h, r * std::sin(a)));
    }
    auto tri = [&](int a, int b, int c) {
        // Wound so that cross(b - a, c - a) points out of the (convex, centred) solid.
        const Vector3 &pa = mesh->vertices[static_cast<size_t>(a)], &pb = mesh->vertices[static_cast<size_t>(b)],
                      &pc = mesh->vertices[static_cast<size_t>(c)];
        const Vector3 n = glm::cross(pb - pa, pc - pa);
        // The sum of the corners points from the origin, which lies inside the solid, towards the
        // triangle. A negative dot product therefore means an inward normal, and swapping two
        // corners turns it round, so callers may pass corners in either order.
        if (glm::dot(n, pa + pb + pc) < 0) std::swap(b, c);
        mesh->triangles.insert(mesh->triangles.end(), {a, b, c});
    };
    for (int i = 0; i < sides; ++i) {
        // Top vertices have even indices and the bottom one beneath follows directly. The modulo
        // closes the ring: with 6 sides, i = 5 gives t0 = 12, b0 = 13, t1 = 2, b1 = 3.
        const int t0 = 2 + 2 * i, b0 = t0 + 1, t1 = 2 + 2 * ((i + 1) % sides), b1 = t1 + 1;
        tri(0, t0, t1);
        tri(1, b0, b1);
        // The side face is a quad, split along the diagonal from t0 to b1.
        tri(t0, b0, b1);
        tri(t0, b1, t1);
    }
    return mesh;
}

void RegisterAssets() {
    kit::Shape({.name = "path-runner/rays", .shape = SpriteShape::Ring, .size = {1, 1}, .color = kit::colors::gold});
    // Character surface colours: the shop paints every character white, which tints these and keeps them.
    const struct {
        const char* name;
        Color color;
    } looks[] = {{"pearl", Color(0.95f, 0.95f, 0.97f)}, {"ruby", Color(0.88f, 0.20f, 0.28f)},
                 {"jade", Color(0.20f, 0.72f, 0.42f)},  {"amber", Color(0.98f, 0.62f, 0.16f)},
                 {"sky", Color(0.28f, 0.62f, 0.95f)},   {"violet", Color(0.58f, 0.36f, 0.86f)},
                 {"gold", Color(0.98f, 0.80f, 0.22f)},  {"night", Color(0.22f, 0.24f, 0.34f)}};
    // The names after "look-" match the character names in RegisterTemplates, which builds its
    // mainTexture strings the same way.
    for (const auto& l : looks)
        kit::Shape({.name = std::string("path-runner/look-") + l.name,
                    .shape = SpriteShape::Rect,
                    .size = {1, 1},
                    .color = l.color});

    struct ClipRow {
        const char* name;
        Waveform wave;
        float from, to, duration, volume;
    };
    const ClipRow clips[] = {{"button", Waveform::Triangle, 660, 880, 0.08f, 0.35f},
                             {"coin", Waveform::Square, 988, 1319, 0.12f, 0.25f},
                             {"hitGround", Waveform::Sine, 320, 200, 0.12f, 0.45f},
                             {"hitCenterPoint", Waveform::Triangle, 700, 1050, 0.18f, 0.45f},
                             {"fallDown", Waveform::Saw, 500, 120, 0.6f, 0.35f},
                             {"explode", Waveform::Noise, 900, 120, 0.5f, 0.5f},
                             {"rewarded", Waveform::Triangle, 523, 1046, 0.5f, 0.45f},
                             {"unlock", Waveform::Square, 392, 784, 0.35f, 0.3f},
                             {"tick", Waveform::Sine, 1200, 1200, 0.04f, 0.3f}};
    // The pitch runs from `from` to `to`; "tick" has 1200 at both ends, so it stays level.
    for (const ClipRow& c : clips)
        kit::Clip({.name = std::string("path-runner/") + c.name,
                   .wave = c.wave,
                   .frequency = c.from,
                   .frequencyEnd = c.to,
                   .duration = c.duration,
                   .volume = c.volume,
                   .secondFrequency = 0,
                   .arpeggio = {}});
}

// Scene names go in last, so what a scene needs is already registered by the time it can be asked
// for.
void RegisterContent() {
    RegisterAssets();
    RegisterTemplates();
    platform::SceneManager::Register("Gameplay", &BuildGameplay);
    platform::SceneManager::Register("Character", &BuildCharacter);
}

}  // namespace path_runner::content
