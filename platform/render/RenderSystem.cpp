#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/ParticleSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ColliderPointer.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/Graphics.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWalk.h"

namespace platform {

RenderSystem::Reg& RenderSystem::reg(int kind) {
    static Reg regs[3];
    return regs[kind];
}
void RenderSystem::Add(int kind, void* p, size_t& index) {
    Reg& r = reg(kind);
    index = r.items.size();
    r.items.push_back(p);
}
void RenderSystem::Remove(int kind, size_t index) {
    Reg& r = reg(kind);
    if (index < r.items.size() && r.items[index]) {
        r.items[index] = nullptr;
        ++r.holes;
    }
}
void RenderSystem::Compact(int kind) {
    Reg& r = reg(kind);
    if (r.holes < 32 || r.holes * 2 < r.items.size()) return;
    size_t n = 0;
    for (void* p : r.items) {
        if (!p) continue;
        r.items[n] = p;
        if (kind == 0) *static_cast<Camera*>(p)->regIndex_ = n;
        else if (kind == 1) *static_cast<Renderer*>(p)->regIndex_ = n;
        else *static_cast<Canvas*>(p)->regIndex_ = n;
        ++n;
    }
    r.items.resize(n);
    r.holes = 0;
}
DrawCamera RenderSystem::DrawCameraOf(const Camera& cam) {
    DrawCamera dc;
    dc.view = cam.worldToCameraMatrix();
    dc.projection = cam.projectionMatrix();
    dc.clearColor = cam.backgroundColor;
    dc.clears = cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox;
    dc.orthographic = cam.orthographic;
    dc.viewportX = cam.rect.x;
    dc.viewportY = cam.rect.y;
    dc.viewportW = cam.rect.width;
    dc.viewportH = cam.rect.height;
    dc.nearClip = cam.nearClipPlane;
    dc.farClip = cam.farClipPlane;
    dc.position = cam.transform()->position();
    return dc;
}

std::vector<Camera*> RenderSystem::cameras() {
    std::vector<Camera*> out;
    for (void* p : reg(0).items)
        if (p) out.push_back(static_cast<Camera*>(p));
    return out;
}
std::vector<Canvas*> RenderSystem::canvases() {
    std::vector<Canvas*> out;
    for (void* p : reg(2).items)
        if (p) out.push_back(static_cast<Canvas*>(p));
    return out;
}

void RenderSystem::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().AddHook(Phase::Render, [] { BuildFrame(); });
    ColliderPointer::Install();
}

namespace {
bool Drawn(const Behaviour* b) {
    GameObject* g = b->gameObject();
    return g && !g->isTemplate() && !b->isPendingDestroy() && b->isActiveAndEnabled();
}

struct Scratch {
    std::vector<Camera*> cams;
    std::vector<Renderer*> live;
    std::vector<Bounds> bounds;
    std::vector<ParticleSystem*> particles;
    std::vector<UIElement> ui;
    FrameBuilder* fb = nullptr;
};

// Items in creation order (world texts keep theirs).
void Append(DrawList& dl, const std::vector<FrameBuilder::Item>& items, DrawItem::Kind kind) {
    size_t at = dl.order.size();
    dl.order.resize(at + items.size());
    for (auto& it : items) dl.order[at++] = {kind, it.index};
}

// One camera's meshes, world sprites and lines in one sequence by sorting order; within an order its
// meshes, then sprites, then lines, each by creation. The desktop sorts the sprites of an order that has
// meshes by depth with the mesh triangles and draws lines without depth, so lines come last in their
// order: they paint over what shares it and never split that depth-sorted pass.
void AppendWorldItems(DrawList& dl, FrameBuilder& fb) {
    auto less = [](const FrameBuilder::Item& a, const FrameBuilder::Item& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    };
    struct Run {
        std::vector<FrameBuilder::Item>* items;
        DrawItem::Kind kind;
        size_t at = 0;
    } runs[] = {
        {&fb.meshes, DrawItem::Kind::Mesh}, {&fb.sprites, DrawItem::Kind::Sprite}, {&fb.lines, DrawItem::Kind::Line}};
    size_t total = 0;
    for (Run& r : runs) {
        if (!std::is_sorted(r.items->begin(), r.items->end(), less)) std::sort(r.items->begin(), r.items->end(), less);
        total += r.items->size();
    }
    dl.order.reserve(dl.order.size() + total);
    for (size_t n = 0; n < total; ++n) {
        // The lowest order next; a tie goes to the earlier run (meshes, sprites, lines).
        Run* next = nullptr;
        for (Run& r : runs)
            if (r.at < r.items->size() && (!next || (*r.items)[r.at].order < (*next->items)[next->at].order)) next = &r;
        dl.order.push_back({next->kind, (*next->items)[next->at++].index});
    }
}

// Particles as circles facing the camera, one sprite each.
void EmitParticles(FrameBuilder& fb, int camera, const Camera* cam, const std::vector<ParticleSystem*>& systems) {
    Matrix4x4 facing = glm::mat4_cast(cam->transform()->rotation());
    for (ParticleSystem* ps : systems) {
        if (ps->particles().empty() || !cam->CullsLayer(ps->gameObject()->layer())) continue;
        bool local = !ps->main.worldSpace;
        Matrix4x4 toWorld = local ? ps->transform()->localToWorldMatrix() : Matrix4x4(1.0f);
        for (const Particle& p : ps->particles()) {
            if (!(p.size > 0) || !(p.color.a > 0)) continue;
            Vector3 at = local ? Vector3(toWorld * Vector4(p.position, 1.0f)) : p.position;
            if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z) || !std::isfinite(p.size))
                continue;
            DrawSprite d;
            d.camera = camera;
            d.world = glm::translate(Matrix4x4(1.0f), at) * facing;
            d.size = {p.size, p.size};
            d.shape = SpriteShape::Circle;
            d.color = p.color;
            d.sortingOrder = ps->sortingOrder;
            d.source = ps;
            fb.sprites.push_back({ps->sortingOrder, static_cast<uint32_t>(fb.list.sprites.size())});
            fb.list.sprites.push_back(std::move(d));
        }
    }
}

void AlignOf(TextAnchor a, int& h, int& v) {
    int i = static_cast<int>(a);
    h = i % 3;
    v = i / 3;
}

// Under a RectMask2D: whether any of the element's box is inside the clip box (one wholly outside
// is not drawn at all).
bool ClipVisible(const UIElement& e) {
    Vector2 lo = e.corners[0], hi = e.corners[0];
    for (auto& p : e.corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return hi.x > e.clipMin.x && hi.y > e.clipMin.y && lo.x < e.clipMax.x && lo.y < e.clipMax.y;
}
// The renderer cuts the item's pixels to the clip box, as a mask cuts colour: the item keeps its own
// shape (rounded corners, fill, every glyph in place) and is cut straight at the box's edges.
template <class Item>
void ClipTo(const UIElement& e, Item& item) {
    item.clipped = e.clipped;
    item.clipMin = e.clipMin;
    item.clipMax = e.clipMax;
}

void EmitUI(DrawList& dl, std::vector<UIElement>& ui) {
    for (auto& e : ui) {
        Graphic* g = e.graphic;
        Color c = g->color * g->stateTint();
        c.a *= e.alpha;
        if (c.a <= 0.0f) continue;
        if (e.clipped && !ClipVisible(e)) continue;
        if (e.kind & kImage) {
            auto* img = static_cast<Image*>(g);
            if (img->type == ImageType::Filled && img->fillAmount() <= 0) continue;
            // Built in place: no temporary to move its name and keeper out of.
            DrawQuad& q = dl.quads.emplace_back();
            for (int i = 0; i < 4; ++i) q.corners[i] = e.corners[i];
            if (e.clipped) ClipTo(e, q);
            if (!img->sprite.empty()) {
                if (const auto& s = img->resolvedSprite()) {
                    q.shape = s->shape;
                    c = c * s->color;
                    float side = std::max(1e-6f, std::min(s->size.x, s->size.y));
                    q.cornerRadius = s->cornerRadius / side;
                    q.ringWidth = s->ringWidth / side;
                    if (!s->parts.empty()) {
                        q.parts = &s->parts;
                        q.keepAlive = s;
                    } else if (s->shape == SpriteShape::Custom) {
                        // Outline points in sprite units; the desktop maps them by the sprite size.
                        q.outline = &s->outline;
                        q.keepAlive = s;
                    }
                }
                q.sprite = img->sprite;
            }
            q.color = c;
            q.source = g;
            if (img->type == ImageType::Filled) {
                q.fillMethod = img->fillMethod == FillMethod::Horizontal ? 1
                               : img->fillMethod == FillMethod::Vertical ? 2
                                                                         : 3;
                q.fillAmount = img->fillAmount();
                q.fillOrigin = img->fillOrigin;
                q.clockwise = img->fillClockwise;
            }
            dl.order.push_back({DrawItem::Kind::Quad, static_cast<uint32_t>(dl.quads.size() - 1)});
        } else if (e.kind & kText) {
            auto* tx = static_cast<Text*>(g);
            if (tx->text.empty()) continue;
            DrawText& d = dl.texts.emplace_back();
            d.camera = -1;
            Vector2 lo = e.corners[0], hi = e.corners[0];
            for (auto& p : e.corners) {
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            if (e.clipped) ClipTo(e, d);
            d.rectMin = lo;
            d.rectMax = hi;
            d.position = e.rect->position();
            d.text = tx->text;
            float sy = glm::length(Vector3(e.rect->localToWorldMatrix()[1]));
            // Only best fit needs the rect's size; most texts draw at their own size.
            const int size = tx->resizeTextForBestFit ? tx->FittedSize(e.size) : tx->fontSize;
            d.fontSize = static_cast<float>(size) * sy;
            d.color = c;
            AlignOf(tx->alignment, d.alignH, d.alignV);
            d.bold = tx->fontStyle == FontStyle::Bold || tx->fontStyle == FontStyle::BoldAndItalic;
            d.italic = tx->fontStyle == FontStyle::Italic || tx->fontStyle == FontStyle::BoldAndItalic;
            d.lineSpacing = tx->lineSpacing;
            d.source = g;
            dl.order.push_back({DrawItem::Kind::Text, static_cast<uint32_t>(dl.texts.size() - 1)});
        }
    }
}
}  // namespace

void RenderSystem::BuildFrame() {
    static Scratch s;
    DrawList& dl = Graphics::mutableFrame();
    dl.Clear();
    Compact(0);
    Compact(1);
    Compact(2);

    s.cams.clear();
    for (void* p : reg(0).items)
        if (p && Drawn(static_cast<Camera*>(p))) s.cams.push_back(static_cast<Camera*>(p));
    // Stable insertion by depth: a scene has a camera or two, and a stable sort would take a buffer
    // from the heap every frame.
    for (size_t i = 1; i < s.cams.size(); ++i) {
        Camera* c = s.cams[i];
        size_t at = i;
        for (; at > 0 && c->depth < s.cams[at - 1]->depth; --at) s.cams[at] = s.cams[at - 1];
        s.cams[at] = c;
    }

    s.live.clear();
    for (void* p : reg(1).items) {
        if (!p) continue;
        auto* r = static_cast<Renderer*>(p);
        *r->visible_ = false;
        if (Drawn(r)) s.live.push_back(r);
    }
    for (Renderer* r : s.live) r->BeforeFrame();
    s.bounds.resize(s.live.size());
    for (size_t i = 0; i < s.live.size(); ++i) s.bounds[i] = s.live[i]->bounds();
    s.particles.clear();
    for (ParticleSystem* p : ParticleSystem::All())
        if (Drawn(p)) s.particles.push_back(p);

    static FrameBuilder fb{dl, {}, {}, {}, {}};  // the frame list is one object; keeps the item buffers
    for (size_t ci = 0; ci < s.cams.size(); ++ci) {
        Camera* cam = s.cams[ci];
        const DrawCamera& dc = dl.cameras.emplace_back(DrawCameraOf(*cam));
        fb.Clear();
        int camIndex = static_cast<int>(ci);
        for (size_t i = 0; i < s.live.size(); ++i) {
            Renderer* r = s.live[i];
            if (!cam->CullsLayer(r->gameObject()->layer())) continue;
            if (!*r->visible_ && cam->SeesBounds(s.bounds[i], dc.view)) *r->visible_ = true;
            r->Emit(fb, camIndex);
        }
        EmitParticles(fb, camIndex, cam, s.particles);
        AppendWorldItems(dl, fb);
        Append(dl, fb.texts, DrawItem::Kind::Text);
    }

    CollectUI(s.ui);
    EmitUI(dl, s.ui);
}

}  // namespace platform
