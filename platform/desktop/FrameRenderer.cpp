#include "platform/desktop/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/PrimitiveMeshes.h"

namespace platform::desktop {
namespace {

// Towards the light, in the camera's frame (right, up, forward): from above, a little to the right
// and from behind the viewer, so every camera shows its meshes with lit, readable faces whatever
// the scene's orientation.
const Vector3 kToLightCamera = glm::normalize(Vector3{0.321f, 0.766f, -0.557f});
constexpr float kAmbient = 0.45f, kDiffuse = 0.6f;

Uint8 Channel(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}
SDL_Color ToSdl(const Color& c, float shade = 1.0f) {
    return {Channel(c.r * shade), Channel(c.g * shade), Channel(c.b * shade), Channel(c.a)};
}
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height), text_(renderer) {}

void FrameRenderer::PrepareCamera(const DrawCamera& cam) {
    CameraInfo c;
    c.viewProj = cam.projection * cam.view;
    c.ortho = cam.orthographic;
    Matrix4x4 invView = glm::inverse(cam.view);
    c.position = Vector3(invView[3]);
    Vector3 right = Vector3(invView[0]);
    c.right = glm::length(right) > 1e-6f ? glm::normalize(right) : Vector3{1, 0, 0};
    Matrix4x4 inv = glm::inverse(c.viewProj);
    Vector4 n = inv * Vector4{0, 0, -1, 1}, f = inv * Vector4{0, 0, 1, 1};
    Vector3 fwd{0, 0, 1};
    if (std::fabs(n.w) > 1e-9f && std::fabs(f.w) > 1e-9f) {
        Vector3 d = Vector3(f) / f.w - Vector3(n) / n.w;
        if (Finite(d) && glm::length(d) > 1e-9f) fwd = glm::normalize(d);
    }
    c.forward = fwd;
    Vector3 up = Vector3(invView[1]);
    up = up - fwd * glm::dot(up, fwd);
    up = glm::length(up) > 1e-6f ? glm::normalize(up) : Vector3{0, 1, 0};
    Vector3 side = glm::cross(up, fwd);
    if (glm::dot(side, c.right) < 0) side = -side;
    c.toLight = glm::normalize(kToLightCamera.x * side + kToLightCamera.y * up + kToLightCamera.z * fwd);
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    float x0 = clamp01(cam.viewportX), y0 = clamp01(cam.viewportY);
    float x1 = clamp01(cam.viewportX + cam.viewportW), y1 = clamp01(cam.viewportY + cam.viewportH);
    c.vx = x0 * width_;
    c.vy = y0 * height_;
    c.vw = (x1 - x0) * width_;
    c.vh = (y1 - y0) * height_;
    c.clip = {static_cast<int>(std::lround(c.vx)), static_cast<int>(std::lround(height_ - c.vy - c.vh)),
              static_cast<int>(std::lround(c.vw)), static_cast<int>(std::lround(c.vh))};
    cameras_.push_back(c);
}

bool FrameRenderer::Project(const CameraInfo& c, const Vector3& p, SDL_FPoint& out, float* wOut) const {
    Vector4 clip = c.viewProj * Vector4{p, 1.0f};
    if (wOut) *wOut = clip.w;
    if (!(clip.w > 1e-5f)) return false;
    float nx = clip.x / clip.w, ny = clip.y / clip.w;
    if (!std::isfinite(nx) || !std::isfinite(ny)) return false;
    // Keep far-off points from overflowing the rasteriser's fixed point.
    nx = std::clamp(nx, -64.0f, 64.0f);
    ny = std::clamp(ny, -64.0f, 64.0f);
    out.x = c.vx + (nx * 0.5f + 0.5f) * c.vw;
    out.y = height_ - (c.vy + (ny * 0.5f + 0.5f) * c.vh);
    return true;
}

float FrameRenderer::PixelsPerUnit(const CameraInfo& c, const Vector3& p) const {
    SDL_FPoint a, b;
    if (!Project(c, p, a) || !Project(c, p + c.right, b)) return 0;
    return std::hypot(b.x - a.x, b.y - a.y);
}

void FrameRenderer::SetClip(const SDL_Rect* r) { SDL_RenderSetClipRect(renderer_, r); }

void FrameRenderer::ClearCamera(int index) {
    Flush();
    const CameraInfo& c = cameras_[index];
    if (c.clip.w <= 0 || c.clip.h <= 0) return;
    currentCamera_ = -2;
    SetClip(nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &c.clip);
}

void FrameRenderer::UseCamera(int index) {
    if (index == currentCamera_) return;
    Flush();
    currentCamera_ = index;
    if (index >= 0 && index < static_cast<int>(cameras_.size())) {
        SetClip(&cameras_[index].clip);
    } else {
        SetClip(nullptr);
    }
}

void FrameRenderer::AddTri(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, SDL_Color color) {
    if (color.a == 0) return;
    bool blend = color.a < 255;
    if (blend != batchBlend_ && !batch_.empty()) Flush();
    batchBlend_ = blend;
    for (const SDL_FPoint* p : {&a, &b, &c}) batch_.push_back(SDL_Vertex{*p, color, SDL_FPoint{0, 0}});
}

void FrameRenderer::Flush() {
    if (batch_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, batchBlend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
    batch_.clear();
}

void FrameRenderer::AddMeshTris(const DrawMesh& m) {
    if (m.camera < 0 || m.camera >= static_cast<int>(cameras_.size())) return;
    const CameraInfo& cam = cameras_[m.camera];
    const std::vector<Vector3>* verts;
    const std::vector<int>* idx;
    bool twoSided = false;
    if (m.mesh == PrimitiveMesh::Custom) {
        if (!m.vertices || !m.indices) return;
        verts = m.vertices;
        idx = m.indices;
    } else {
        const MeshData* md = PrimitiveMeshData(m.mesh);
        if (!md) return;
        verts = &md->positions;
        idx = &md->indices;
        twoSided = md->twoSided;
    }
    Matrix4x4 mvp = cam.viewProj * m.world;
    float det = glm::determinant(glm::mat3(m.world));
    if (det == 0 || !std::isfinite(det)) return;
    float flip = det < 0 ? -1.0f : 1.0f;
    size_t nv = verts->size();
    worldPts_.resize(nv);
    screenPts_.resize(nv);
    clipW_.resize(nv);
    for (size_t i = 0; i < nv; ++i) {
        Vector4 p{(*verts)[i], 1.0f};
        worldPts_[i] = Vector3(m.world * p);
        Vector4 clip = mvp * p;
        clipW_[i] = clip.w;
        if (clip.w > 1e-5f) {
            float nx = std::clamp(clip.x / clip.w, -64.0f, 64.0f), ny = std::clamp(clip.y / clip.w, -64.0f, 64.0f);
            screenPts_[i] = {cam.vx + (nx * 0.5f + 0.5f) * cam.vw, height_ - (cam.vy + (ny * 0.5f + 0.5f) * cam.vh)};
        }
    }
    size_t subMesh = 0;
    for (size_t t = 0; t + 2 < idx->size(); t += 3) {
        int ia = (*idx)[t], ib = (*idx)[t + 1], ic = (*idx)[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(std::max({ia, ib, ic})) >= nv) continue;
        if (clipW_[ia] <= 1e-5f || clipW_[ib] <= 1e-5f || clipW_[ic] <= 1e-5f) continue;
        const Vector3 &a = worldPts_[ia], &b = worldPts_[ib], &c = worldPts_[ic];
        Vector3 n = glm::cross(b - a, c - a) * flip;
        float len = glm::length(n);
        if (!(len > 1e-12f)) continue;
        n /= len;
        Vector3 centre = (a + b + c) * (1.0f / 3.0f);
        Vector3 view = cam.ortho ? cam.forward : centre - cam.position;
        if (glm::dot(n, view) >= 0) {
            if (!twoSided) continue;
            n = -n;
        }
        Color base = m.color;
        if (!m.subMeshColors.empty()) {
            while (subMesh + 1 < m.subMeshStarts.size() && static_cast<size_t>(m.subMeshStarts[subMesh + 1]) <= t)
                ++subMesh;
            base = m.subMeshColors[std::min(subMesh, m.subMeshColors.size() - 1)];
        }
        float shade = std::min(1.0f, kAmbient + kDiffuse * std::max(0.0f, glm::dot(n, cam.toLight)));
        Tri tri{{screenPts_[ia], screenPts_[ib], screenPts_[ic]}, ToSdl(base, shade),
                glm::dot(centre - cam.position, cam.forward), seq_++};
        if (tri.color.a > 0) meshTris_.push_back(tri);
    }
}

void FrameRenderer::FlushMeshes() {
    if (meshTris_.empty()) return;
    std::sort(meshTris_.begin(), meshTris_.end(), [](const Tri& x, const Tri& y) {
        return x.depth != y.depth ? x.depth > y.depth : x.seq < y.seq;
    });
    for (auto& t : meshTris_) AddTri(t.p[0], t.p[1], t.p[2], t.color);
    meshTris_.clear();
}

void FrameRenderer::RenderSprite(const platform::DrawSprite& s) {
    if (s.camera < 0 || s.camera >= static_cast<int>(cameras_.size())) return;
    const CameraInfo& cam = cameras_[s.camera];
    pieces_.clear();
    float sx = s.flipX ? -1.0f : 1.0f, sy = s.flipY ? -1.0f : 1.0f;
    bool custom = s.shape == SpriteShape::Custom && s.outline && s.outline->size() >= 3;
    if (custom) {
        // The outline is already in the sprite's local units.
        Triangulate(*s.outline, pieces_);
    } else {
        float wx = glm::length(Vector3(s.world[0])) * std::fabs(s.size.x);
        float wy = glm::length(Vector3(s.world[1])) * std::fabs(s.size.y);
        ShapePieces(s.shape == SpriteShape::Custom ? SpriteShape::Rect : s.shape, wy > 0 ? wx / wy : 1, pieces_);
    }
    SDL_Color color = ToSdl(s.color);
    for (auto& piece : pieces_) {
        screenPts_.clear();
        bool ok = true;
        for (auto& uv : piece) {
            Vector2 local = custom ? uv : Vector2{(uv.x - 0.5f) * s.size.x, (uv.y - 0.5f) * s.size.y};
            local.x *= sx;
            local.y *= sy;
            SDL_FPoint p;
            ok = ok && Project(cam, Vector3(s.world * Vector4{local, 0, 1}), p);
            screenPts_.push_back(p);
        }
        if (!ok) continue;
        for (size_t i = 1; i + 1 < screenPts_.size(); ++i) AddTri(screenPts_[0], screenPts_[i], screenPts_[i + 1], color);
    }
}

void FrameRenderer::RenderLine(const platform::DrawLine& l) {
    if (l.camera < 0 || l.camera >= static_cast<int>(cameras_.size()) || l.points.size() < 2) return;
    const CameraInfo& cam = cameras_[l.camera];
    size_t n = l.points.size();
    std::vector<SDL_FPoint> pts(n);
    std::vector<float> half(n);
    for (size_t i = 0; i < n; ++i) {
        if (!Project(cam, l.points[i], pts[i])) return;
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        half[i] = 0.5f * std::max(0.0f, Mathf::LerpUnclamped(l.startWidth, l.endWidth, t)) *
                  PixelsPerUnit(cam, l.points[i]);
    }
    auto normalOf = [&](size_t a, size_t b) {
        float dx = pts[b].x - pts[a].x, dy = pts[b].y - pts[a].y, len = std::hypot(dx, dy);
        return len > 1e-6f ? SDL_FPoint{-dy / len, dx / len} : SDL_FPoint{0, 0};
    };
    // Offsets at each point along the averaged normal of its segments (mitred, limited).
    std::vector<SDL_FPoint> off(n);
    for (size_t i = 0; i < n; ++i) {
        SDL_FPoint a = i > 0 ? normalOf(i - 1, i) : normalOf(i, i + 1);
        SDL_FPoint b = i + 1 < n ? normalOf(i, i + 1) : a;
        SDL_FPoint m{a.x + b.x, a.y + b.y};
        float len = std::hypot(m.x, m.y);
        if (len < 1e-6f) m = a, len = 1;
        m.x /= len;
        m.y /= len;
        float cosHalf = m.x * a.x + m.y * a.y;
        float scale = half[i] / std::max(cosHalf, 0.5f);
        off[i] = {m.x * scale, m.y * scale};
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        float t = (i + 0.5f) / static_cast<float>(n - 1);
        SDL_Color color = ToSdl(Color::LerpUnclamped(l.startColor, l.endColor, t));
        SDL_FPoint a0{pts[i].x + off[i].x, pts[i].y + off[i].y}, a1{pts[i].x - off[i].x, pts[i].y - off[i].y};
        SDL_FPoint b0{pts[i + 1].x + off[i + 1].x, pts[i + 1].y + off[i + 1].y};
        SDL_FPoint b1{pts[i + 1].x - off[i + 1].x, pts[i + 1].y - off[i + 1].y};
        AddTri(a0, b0, b1, color);
        AddTri(a0, b1, a1, color);
    }
}

void FrameRenderer::RenderQuad(const platform::DrawQuad& q) {
    const Vector2* c = q.corners;
    float w = glm::length(c[1] - c[0]), h = glm::length(c[3] - c[0]);
    if (!(w > 0) || !(h > 0)) return;
    pieces_.clear();
    ShapePieces(q.shape == SpriteShape::Custom ? SpriteShape::Rect : q.shape, w / h, pieces_);
    ApplyFill(q.fillMethod, q.fillAmount, q.fillOrigin, q.clockwise, pieces_);
    SDL_Color color = ToSdl(q.color);
    for (auto& piece : pieces_) {
        screenPts_.clear();
        for (auto& uv : piece) {
            Vector2 bottom = c[0] + (c[1] - c[0]) * uv.x, top = c[3] + (c[2] - c[3]) * uv.x;
            Vector2 p = bottom + (top - bottom) * uv.y;
            screenPts_.push_back({p.x, height_ - p.y});
        }
        for (size_t i = 1; i + 1 < screenPts_.size(); ++i) AddTri(screenPts_[0], screenPts_[i], screenPts_[i + 1], color);
    }
}

void FrameRenderer::TextAt(const std::string& text, float x0, float y0, float x1, float y1, float size, Color c,
                           int alignH, int alignV, bool bold, bool wrap) {
    if (text.empty() || !(size >= 1.0f) || !std::isfinite(size) || c.a <= 0.0f) return;
    int px = static_cast<int>(std::lround(std::min(size, 400.0f) * textScale_));
    int wrapPx = wrap && x1 > x0 ? static_cast<int>(std::ceil((x1 - x0) * textScale_)) : 0;
    const TextRenderer::Block& b = text_.Get(text, px, bold, wrapPx, std::clamp(alignH, 0, 2));
    if (!b.texture) return;
    float bw = b.w / textScale_, bh = b.h / textScale_;
    float x = alignH <= 0 ? x0 : alignH >= 2 ? x1 - bw : (x0 + x1 - bw) * 0.5f;
    float y = alignV <= 0 ? y0 : alignV >= 2 ? y1 - bh : (y0 + y1 - bh) * 0.5f;
    if (textScale_ == 1.0f) {
        x = std::round(x);
        y = std::round(y);
    }
    Flush();
    SDL_Color col = ToSdl(c);
    SDL_SetTextureColorMod(b.texture, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(b.texture, col.a);
    SDL_FRect dst{x, y, bw, bh};
    SDL_RenderCopyF(renderer_, b.texture, nullptr, &dst);
}

void FrameRenderer::RenderText(const platform::DrawText& t) {
    if (t.camera < 0) {
        TextAt(t.text, t.rectMin.x, height_ - t.rectMax.y, t.rectMax.x, height_ - t.rectMin.y, t.fontSize, t.color,
               t.alignH, t.alignV, t.bold, true);
        return;
    }
    if (t.camera >= static_cast<int>(cameras_.size())) return;
    const CameraInfo& cam = cameras_[t.camera];
    SDL_FPoint p;
    if (!Project(cam, t.position, p)) return;
    float size = t.fontSize * PixelsPerUnit(cam, t.position);
    TextAt(t.text, p.x, p.y, p.x, p.y, size, t.color, t.alignH, t.alignV, t.bold, false);
}

void FrameRenderer::FillShape(SpriteShape shape, Vector2 min, Vector2 max, Color c) {
    platform::DrawQuad q;
    q.corners[0] = min;
    q.corners[1] = {max.x, min.y};
    q.corners[2] = max;
    q.corners[3] = {min.x, max.y};
    q.shape = shape;
    q.color = c;
    RenderQuad(q);
}

void FrameRenderer::DrawTextIn(const std::string& text, Vector2 min, Vector2 max, float size, Color c, int alignH,
                               int alignV, bool bold) {
    TextAt(text, min.x, height_ - max.y, max.x, height_ - min.y, size, c, alignH, alignV, bold, true);
}

void FrameRenderer::Render(const DrawList& list) {
    cameras_.clear();
    for (auto& cam : list.cameras) PrepareCamera(cam);
    currentCamera_ = -2;
    nextClear_ = 0;
    SetClip(nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

    // Cameras come in depth order: each clears its viewport before its first item is drawn, and
    // every camera has cleared before the screen-space UI.
    auto clearUpTo = [&](int last) {
        for (; nextClear_ <= last && nextClear_ < static_cast<int>(cameras_.size()); ++nextClear_) {
            const DrawCamera& dc = list.cameras[nextClear_];
            if (!dc.clears) continue;
            SDL_Color cc = ToSdl(dc.clearColor);
            SDL_SetRenderDrawColor(renderer_, cc.r, cc.g, cc.b, 255);
            ClearCamera(nextClear_);
        }
    };
    auto cameraOf = [&](const DrawItem& it) -> int {
        switch (it.kind) {
            case DrawItem::Kind::Mesh: return it.index < list.meshes.size() ? list.meshes[it.index].camera : -3;
            case DrawItem::Kind::Sprite: return it.index < list.sprites.size() ? list.sprites[it.index].camera : -3;
            case DrawItem::Kind::Line: return it.index < list.lines.size() ? list.lines[it.index].camera : -3;
            case DrawItem::Kind::Text: return it.index < list.texts.size() ? list.texts[it.index].camera : -3;
            case DrawItem::Kind::Quad: return it.index < list.quads.size() ? -1 : -3;
        }
        return -3;
    };
    for (const DrawItem& it : list.order) {
        int cam = cameraOf(it);
        if (cam == -3) continue;  // index out of range
        if (it.kind != DrawItem::Kind::Mesh || cam != currentCamera_) FlushMeshes();
        clearUpTo(cam < 0 ? static_cast<int>(cameras_.size()) - 1 : cam);
        UseCamera(cam);
        switch (it.kind) {
            case DrawItem::Kind::Mesh: AddMeshTris(list.meshes[it.index]); break;
            case DrawItem::Kind::Sprite: RenderSprite(list.sprites[it.index]); break;
            case DrawItem::Kind::Line: RenderLine(list.lines[it.index]); break;
            case DrawItem::Kind::Text: RenderText(list.texts[it.index]); break;
            case DrawItem::Kind::Quad: RenderQuad(list.quads[it.index]); break;
        }
    }
    FlushMeshes();
    clearUpTo(static_cast<int>(cameras_.size()) - 1);
    UseCamera(-1);
    Flush();
}

}  // namespace platform::desktop
