// The drawing path: a draw list built from the input (cameras anywhere, near and far planes at their
// extremes, coordinates up to 1e30, NaN and infinity, degenerate and huge triangles, masks, long texts
// at any size and scale) is rendered as the PNG capture renders it, then judged by the layout check
// and the visible-text queries as --check and expect-text judge a frame.
#include <cmath>
#include <limits>
#include <memory>

#include "fuzz/FuzzSupport.h"
#include "platform/desktop/Offscreen.h"
#include "platform/desktop/RasterQueue.h"
#include "platform/headless/ScriptUi.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/UI.h"

using namespace platform;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A float that is often one of the values that break arithmetic, else a plain one of any scale.
float Value(fuzz::Input& in) {
    uint8_t k = in.U8();
    switch (k & 31) {
        case 0: return 0;
        case 1: return 1;
        case 2: return -1;
        case 3: return kNaN;
        case 4: return kInf;
        case 5: return -kInf;
        case 6: return 1e30f;
        case 7: return -1e30f;
        case 8: return std::numeric_limits<float>::max();
        case 9: return 1e-30f;
        case 10: return std::numeric_limits<float>::denorm_min();
        case 11: return -0.0f;
        case 12: return 1e-4f;  // the nearest near plane the engine makes
        case 13: return 1e6f;
        case 14: return in.Float();  // any bits at all
        case 15:
        case 16:
        case 17:
        case 18: return static_cast<float>(static_cast<int8_t>(in.U8())) / 16.0f;  // near the origin
        case 19:
        case 20:
        case 21:
        case 22: return static_cast<float>(in.U8()) * 6.0f - 100.0f;  // screen pixels, a little past
        default: {                                                    // any magnitude up to 1e30
            float mantissa = static_cast<float>(static_cast<int8_t>(in.U8())) / 128.0f;
            return mantissa * std::pow(10.0f, static_cast<float>(in.U8() % 61) - 30.0f);
        }
    }
}

Vector2 Vec2(fuzz::Input& in) { return {Value(in), Value(in)}; }

// A mask's clip box over an item: cutting into it near its own box (as a list row passing a scroll
// view's edge), or any box at all (empty, inverted, infinite, NaN).
template <class Item>
void Clip(fuzz::Input& in, Item& item, Vector2 lo, Vector2 hi) {
    item.clipped = true;
    if (in.U8() & 1) {
        item.clipMin = Vec2(in);
        item.clipMax = Vec2(in);
    } else {
        const Vector2 size = hi - lo;
        item.clipMin = lo + size * Vector2(in.U8() / 255.0f - 0.25f, in.U8() / 255.0f - 0.25f);
        item.clipMax = hi - size * Vector2(in.U8() / 255.0f - 0.25f, in.U8() / 255.0f - 0.25f);
    }
}
Vector3 Vec3(fuzz::Input& in) { return {Value(in), Value(in), Value(in)}; }

Color Colour(fuzz::Input& in) {
    uint8_t k = in.U8();
    if (k < 8) return {Value(in), Value(in), Value(in), Value(in)};  // a tween run wild
    Color c = Color::FromRGBA8(in.U8(), in.U8(), in.U8(), 255);
    c.a = k < 64 ? 1.0f : k < 96 ? 0.0f : static_cast<float>(k) / 255.0f;
    return c;
}

Matrix4x4 Raw(fuzz::Input& in) {
    Matrix4x4 m;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) m[c][r] = Value(in);
    return m;
}

// Position, rotation (degrees, Z then X then Y as everywhere) and scale, or any sixteen numbers.
Matrix4x4 Pose(fuzz::Input& in) {
    uint8_t k = in.U8();
    if (k < 16) return Matrix4x4(1.0f);
    if (k < 24) return Raw(in);
    Vector3 p = Vec3(in), euler = Vec3(in);
    Vector3 s = k < 128 ? Vector3(Value(in)) : Vec3(in);
    return glm::translate(Matrix4x4(1.0f), p) * glm::mat4_cast(Quat::Euler(euler)) * glm::scale(Matrix4x4(1.0f), s);
}

int SmallInt(fuzz::Input& in) { return static_cast<int8_t>(in.U8()); }

// Texts: scripts the font chain splits into runs, line breaks, invalid UTF-8, and long repeats.
const char* const kPieces[] = {
    "Score 12",
    "再来",
    "最高分: 99",
    "\n",
    "*",
    " ",
    "مرحبا بالعالم",
    "สวัสดี",
    "नमस्ते",
    "Привет",
    "x",
    "\xe2\x80\x8f",
    "\xcc\x81",
    "\xf0\x9f\x98\x80",
    "\xff\xfe\x80",
    "\xe4\xb8",
    "a\tb",
    "W",
    "...........",
    "\r\n",
    "٣",
};
std::string Words(fuzz::Input& in) {
    std::string s;
    uint8_t k = in.U8();
    if (k < 32) return in.Text();  // raw bytes
    int parts = 1 + in.U8() % 8;
    for (int i = 0; i < parts; ++i) {
        const char* p = kPieces[in.U8() % (sizeof kPieces / sizeof kPieces[0])];
        int repeat = k >= 224 ? 1 + in.U8() * 4 : 1;  // up to a thousand times: a line far wider than the screen
        for (int r = 0; r < repeat && s.size() < 8192; ++r) s += p;
    }
    return s;
}

// The objects the check names and whose masks clip: a canvas, masks inside it, and the items' owners.
struct Owners {
    Transform* canvas = nullptr;
    std::vector<Transform*> masks;

    void Build(fuzz::Input& in) {
        GameObject* c = GameObject::CreateWith<RectTransform>("Canvas");
        c->AddComponent<Canvas>();
        canvas = c->transform();
        int n = in.U8() % 4;
        for (int i = 0; i < n; ++i) {
            Transform* parent = masks.empty() || in.U8() % 2 ? canvas : masks.back();
            GameObject* m = GameObject::CreateWith<RectTransform>("Mask" + std::to_string(i), parent);
            static_cast<RectTransform*>(m->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, Vec2(in), Vec2(in));
            m->AddComponent<RectMask2D>()->setEnabled(in.U8() % 8 != 0);
            masks.push_back(m->transform());
        }
    }
    Transform* Parent(fuzz::Input& in) {
        size_t k = in.U8() % (masks.size() + 1);
        return k == 0 ? canvas : masks[k - 1];
    }
    // An owner under the canvas or a mask, placed over the item's box, sometimes allowed to overlap.
    template <class T>
    const T* Owner(fuzz::Input& in, const char* name, Vector2 lo, Vector2 hi) {
        uint8_t k = in.U8();
        if (k < 48) return nullptr;
        GameObject* g = GameObject::CreateWith<RectTransform>(name, Parent(in));
        static_cast<RectTransform*>(g->transform())->Set({0, 0}, {0, 0}, {0.5f, 0.5f}, (lo + hi) * 0.5f, hi - lo);
        T* c = g->AddComponent<T>();
        if (k >= 240) g->AddComponent<AllowOverlap>();
        else if (k >= 232) g->SetActive(false);
        return c;
    }
};

// A world item's renderer, on an object of its own, so that what covers a text can be named.
template <class T>
const T* WorldOwner(fuzz::Input& in, const char* name) {
    if (in.U8() < 64) return nullptr;
    return GameObject::Create(name)->AddComponent<T>();
}

struct Geometry {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    std::vector<Vector2> outline;
};

void AddCamera(fuzz::Input& in, DrawList& list) {
    DrawCamera dc;
    uint8_t k = in.U8();
    if (k < 16) {  // any matrices at all
        dc.view = Raw(in);
        dc.projection = Raw(in);
        dc.orthographic = k & 1;
        dc.position = Vec3(in);
    } else {  // as the engine builds them from a camera's fields
        auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
        cam->orthographic = k & 1;
        cam->orthographicSize = Value(in);
        cam->fieldOfView = Value(in);
        cam->nearClipPlane = Value(in);
        cam->farClipPlane = Value(in);
        if (in.U8() < 64) cam->rect = Rect(Value(in), Value(in), Value(in), Value(in));
        cam->transform()->setPosition(Vec3(in));
        cam->transform()->setRotation(Quat::Euler(Vec3(in)));
        dc = RenderSystem::DrawCameraOf(*cam);
    }
    dc.clearColor = Colour(in);
    dc.clears = in.U8() % 4 != 0;
    list.cameras.push_back(dc);
}

void AddItem(fuzz::Input& in, DrawList& list, Owners& owners) {
    const int cameras = static_cast<int>(list.cameras.size());
    uint8_t kind = in.U8() % 5;
    // World items need a camera: the engine emits them per camera.
    if (kind < 3 && cameras == 0) kind = 3 + kind % 2;
    auto camera = [&] { return in.U8() % cameras; };
    switch (kind) {
        case 0: {
            DrawMesh m;
            m.camera = camera();
            m.world = Pose(in);
            m.mesh = static_cast<PrimitiveMesh>(in.U8() % 8);
            m.color = Colour(in);
            m.sortingOrder = SmallInt(in);
            if (in.U8() < 32) m.curve = Value(in);
            m.source = WorldOwner<MeshRenderer>(in, "Mesh");
            if (m.mesh == PrimitiveMesh::Custom) {
                auto s = std::make_shared<Geometry>();
                int nv = in.U8() % 48;
                for (int i = 0; i < nv; ++i) s->vertices.push_back(Vec3(in));
                int ni = in.U8() % 96;
                // Mostly valid indices; a mesh whose vertices were cut after its triangles keeps some past the end.
                for (int i = 0; i < ni; ++i) s->indices.push_back(in.U8() % (nv + 2));
                int subs = in.U8() % 4;
                for (int i = 0; i < subs; ++i) {
                    m.subMeshStarts.push_back(in.U8() % (ni + 1));
                    m.subMeshColors.push_back(Colour(in));
                }
                m.vertices = &s->vertices;
                m.indices = &s->indices;
                m.keepAlive = s;
            }
            list.meshes.push_back(std::move(m));
            list.order.push_back({DrawItem::Kind::Mesh, static_cast<uint32_t>(list.meshes.size() - 1)});
            break;
        }
        case 1: {
            DrawSprite s;
            s.camera = camera();
            s.world = Pose(in);
            s.size = Vec2(in);
            s.shape = static_cast<SpriteShape>(in.U8() % 7);
            s.color = Colour(in);
            uint8_t f = in.U8();
            s.flipX = f & 1;
            s.flipY = f & 2;
            s.sortingOrder = SmallInt(in);
            if (f & 4) s.cornerRadius = Value(in);
            if (f & 8) s.ringWidth = Value(in);
            s.source = WorldOwner<SpriteRenderer>(in, "Sprite");
            if (s.shape == SpriteShape::Custom) {
                auto st = std::make_shared<Geometry>();
                int n = in.U8() % 24;
                for (int i = 0; i < n; ++i) st->outline.push_back(Vec2(in));
                s.outline = &st->outline;
                s.keepAlive = st;
            }
            list.sprites.push_back(std::move(s));
            list.order.push_back({DrawItem::Kind::Sprite, static_cast<uint32_t>(list.sprites.size() - 1)});
            break;
        }
        case 2: {
            DrawLine l;
            l.camera = camera();
            int n = in.U8() % 32;
            for (int i = 0; i < n; ++i) l.points.push_back(Vec3(in));
            l.startWidth = Value(in);
            l.endWidth = in.U8() < 128 ? l.startWidth : Value(in);
            l.startColor = Colour(in);
            l.endColor = in.U8() < 128 ? l.startColor : Colour(in);
            l.loop = in.U8() & 1;
            l.sortingOrder = SmallInt(in);
            l.source = WorldOwner<LineRenderer>(in, "Line");
            list.lines.push_back(std::move(l));
            list.order.push_back({DrawItem::Kind::Line, static_cast<uint32_t>(list.lines.size() - 1)});
            break;
        }
        case 3: {
            DrawText t;
            uint8_t f = in.U8();
            t.camera = cameras > 0 && (f & 1) ? camera() : -1;
            t.text = Words(in);
            t.fontSize = f & 2 ? Value(in) : static_cast<float>(in.U8());
            t.color = Colour(in);
            t.alignH = in.U8() % 3;
            t.alignV = in.U8() % 3;
            t.bold = f & 4;
            t.italic = f & 8;
            if (f & 16) t.lineSpacing = Value(in);
            if (t.camera < 0) {
                t.rectMin = Vec2(in);
                t.rectMax = f & 32 ? Vec2(in) : t.rectMin + Vector2(in.U8() * 3.0f, in.U8());
                t.position = Vector3((t.rectMin + t.rectMax) * 0.5f, 0);
                t.source = owners.Owner<Text>(in, "Label", t.rectMin, t.rectMax);
            } else {
                t.position = Vec3(in);
                t.world = Pose(in);
                t.source = WorldOwner<TextMesh>(in, "WorldText");
            }
            if (f & 64) Clip(in, t, t.rectMin, t.rectMax);
            list.texts.push_back(std::move(t));
            list.order.push_back({DrawItem::Kind::Text, static_cast<uint32_t>(list.texts.size() - 1)});
            break;
        }
        default: {
            DrawQuad q;
            uint8_t f = in.U8();
            if (f & 1) {  // any four corners
                for (auto& c : q.corners) c = Vec2(in);
            } else {  // an upright box, as most images are
                Vector2 lo = Vec2(in), size = f & 2 ? Vec2(in) : Vector2(in.U8() * 4.0f, in.U8() * 6.0f);
                q.corners[0] = lo;
                q.corners[1] = {lo.x + size.x, lo.y};
                q.corners[2] = lo + size;
                q.corners[3] = {lo.x, lo.y + size.y};
            }
            q.color = Colour(in);
            q.shape = static_cast<SpriteShape>(in.U8() % 7);
            q.fillMethod = in.U8() % 4;
            if (q.fillMethod) {
                q.fillAmount = Value(in);
                q.fillOrigin = in.U8() % 4;
                q.clockwise = f & 4;
            }
            if (f & 8) q.cornerRadius = Value(in);
            if (f & 16) q.ringWidth = Value(in);
            if (q.shape == SpriteShape::Custom) {
                auto st = std::make_shared<Geometry>();
                int n = in.U8() % 24;
                for (int i = 0; i < n; ++i) st->outline.push_back(Vec2(in));
                q.outline = &st->outline;
                q.keepAlive = st;
            }
            if (f & 32) q.sprite = "fuzz/sprite";
            Vector2 lo = glm::min(glm::min(q.corners[0], q.corners[1]), glm::min(q.corners[2], q.corners[3]));
            Vector2 hi = glm::max(glm::max(q.corners[0], q.corners[1]), glm::max(q.corners[2], q.corners[3]));
            if (f & 64) Clip(in, q, lo, hi);
            q.source = owners.Owner<Image>(in, "Image", lo, hi);
            list.quads.push_back(std::move(q));
            list.order.push_back({DrawItem::Kind::Quad, static_cast<uint32_t>(list.quads.size() - 1)});
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpEngine();
    desktop::RasterQueue::SetThreaded(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    platform::World::Get().Reset();
    DrawList list;
    Owners owners;
    owners.Build(in);
    int cameras = in.U8() % 5;
    for (int i = 0; i < cameras; ++i) AddCamera(in, list);
    for (int items = 0; !in.empty() && items < 64; ++items) AddItem(in, list, owners);

    static desktop::OffscreenFrame frame;
    frame.Render(list);
    // The check and the text queries read the frame's list, as they do after a tick.
    Graphics::mutableFrame() = std::move(list);
    std::vector<std::string> out;
    std::string error;
    headless::ui::Readable(out, error);
    // expect-text's query repeats most of the check's work: one input in four (by its length) runs it.
    if ((size & 3) == 0) headless::ui::DrawnTexts(out, "", error);
    headless::ui::VisibleTexts(out, error);
    return 0;
}
