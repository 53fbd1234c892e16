#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Component;

// What one frame shows, in draw order, built after LateUpdate and consumed by the desktop renderer,
// the PNG capture and tests. World items are in world space with the camera that sees them;
// screen items (UI) are in logical screen pixels (720x1280, origin bottom-left, y up).
enum class PrimitiveMesh { None, Cube, Sphere, Cylinder, Capsule, Plane, Quad, Custom };
enum class SpriteShape { Rect, Circle, RoundedRect, Triangle, Diamond, Ring, Custom };

// Camera matrices: `view` maps world to eye space (x right, y up, the eye looks along +z, left-handed like
// the world), `projection` maps eye space to clip space; ndc = clip.xyz / clip.w has x, y, z in [-1, 1]
// (y up, z -1 at the near plane). The viewport is a fraction of the screen, origin bottom-left.
struct DrawCamera {
    Matrix4x4 view{1.0f};
    Matrix4x4 projection{1.0f};
    Color clearColor{0, 0, 0, 1};
    bool clears = true;
    bool orthographic = true;
    float viewportX = 0, viewportY = 0, viewportW = 1, viewportH = 1;  // normalised
    float nearClip = 0.3f, farClip = 1000;
    Vector3 position{0, 0, 0};  // eye position in the world
};

struct DrawMesh {
    int camera = 0;  // index into DrawList::cameras
    Matrix4x4 world{1.0f};
    PrimitiveMesh mesh = PrimitiveMesh::Cube;
    const std::vector<Vector3>* vertices = nullptr;  // for Custom: triangles as index triples
    const std::vector<int>* indices = nullptr;
    std::vector<Color> subMeshColors;  // one per sub-mesh of a custom mesh
    std::vector<int> subMeshStarts;    // first index of each sub-mesh
    Color color{1, 1, 1, 1};
    int sortingOrder = 0;
    std::shared_ptr<const void> keepAlive;  // owns what vertices/indices point at
    // Curved-world bend: each vertex drops by curve x (its depth along the camera's forward)^2; 0 is flat.
    float curve = 0;
    const Component* source = nullptr;  // the renderer that drew it, for checks that name objects
};

struct DrawSprite {
    int camera = 0;
    Matrix4x4 world{1.0f};  // maps the unit quad [-0.5, 0.5]^2 (times size) to the world
    Vector2 size{1, 1};
    SpriteShape shape = SpriteShape::Rect;
    const std::vector<Vector2>* outline = nullptr;  // for Custom, in sprite units
    Color color{1, 1, 1, 1};
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    float cornerRadius = 0.1f;              // RoundedRect: radius as a fraction of the smaller side
    float ringWidth = 0.15f;                // Ring: band width as a fraction of the smaller side
    std::shared_ptr<const void> keepAlive;  // owns what outline points at
    const Component* source = nullptr;      // the renderer (or particle system) that drew it
};

struct DrawLine {
    int camera = 0;
    std::vector<Vector3> points;  // world space
    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};
    bool loop = false;
    int sortingOrder = 0;
    const Component* source = nullptr;  // the line or trail renderer that drew it
};

struct DrawText {
    int camera = -1;                       // -1: screen space
    Vector3 position{0, 0, 0};             // world position (camera >= 0) or screen pixels of the rect's pivot
    Vector2 rectMin{0, 0}, rectMax{0, 0};  // screen rect (camera == -1)
    std::string text;                      // UTF-8
    float fontSize = 32;                   // pixels on the logical screen (or world units per line for world text)
    Color color{1, 1, 1, 1};
    int alignH = 1, alignV = 1;  // 0 left/top, 1 centre, 2 right/bottom
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;  // multiple of the font's line height
    // World text: maps the text plane (x right, y up, 1 = one world unit) into the world; the text block
    // sits at its origin by alignH/alignV (the anchor). Unused for screen text.
    Matrix4x4 world{1.0f};
    const Component* source = nullptr;  // the Text or TextMesh that drew it, for checks that name objects
    // Under a RectMask2D (screen text): laid out whole, it paints only its pixels inside this box
    // (logical screen pixels, the masks above intersected), in colour and owners alike.
    bool clipped = false;
    Vector2 clipMin{0, 0}, clipMax{0, 0};
};

// One shape of a composite picture, placed in the unit square of the image's rect (u right, v up,
// 0..1): its corners (bottom-left, bottom-right, top-right, top-left, turned as it is drawn).
struct QuadPart {
    SpriteShape shape = SpriteShape::Rect;
    Vector2 corners[4];
    Color color{1, 1, 1, 1};  // times the image's colour
};

struct DrawQuad {        // UI image in screen space
    Vector2 corners[4];  // bottom-left, bottom-right, top-right, top-left (rotation applied)
    Color color{1, 1, 1, 1};
    SpriteShape shape = SpriteShape::Rect;
    int fillMethod = 0;  // 0 none, 1 horizontal, 2 vertical, 3 radial360
    float fillAmount = 1;
    int fillOrigin = 0;
    bool clockwise = true;
    float cornerRadius = 0.1f, ringWidth = 0.15f;   // as for DrawSprite
    const std::vector<Vector2>* outline = nullptr;  // Custom: polygon in [-0.5, 0.5]^2 of the rect
    std::shared_ptr<const void> keepAlive;
    // A composite picture: these shapes in order (one item, one owner) in place of `shape`.
    const std::vector<QuadPart>* parts = nullptr;
    std::string sprite;                 // the sprite name (empty: plain)
    const Component* source = nullptr;  // the Image that drew it
    // Under a RectMask2D: drawn whole (corners, fill) and cut straight at this box's edges (logical
    // screen pixels, the masks above intersected), in colour and owners alike.
    bool clipped = false;
    Vector2 clipMin{0, 0}, clipMax{0, 0};
};

struct DrawItem {
    enum class Kind : uint8_t { Mesh, Sprite, Line, Text, Quad } kind;
    uint32_t index;  // into the matching vector
};

struct DrawList {
    std::vector<DrawCamera> cameras;
    std::vector<DrawMesh> meshes;
    std::vector<DrawSprite> sprites;
    std::vector<DrawLine> lines;
    std::vector<DrawText> texts;
    std::vector<DrawQuad> quads;
    // Draw order: per camera (by depth) its meshes, sprites and lines by sorting order (in that order
    // within one), then its world texts; then the UI.
    std::vector<DrawItem> order;
    void Clear();
    // Every visible text of the frame, for tests and the script's expect-text.
    std::vector<std::string> VisibleTexts() const;
};

}  // namespace platform
