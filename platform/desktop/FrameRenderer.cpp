#include "platform/desktop/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/desktop/Clipper.h"
#include "platform/desktop/LineGeometry.h"
#include "platform/desktop/Raster.h"

namespace platform::desktop {
namespace {

// Towards the light, in the camera's frame (right, up, forward): from above, a little to the right
// and from behind the viewer, so every camera shows its meshes with lit, readable faces whatever
// the scene's orientation.
const Vector3 kToLightCamera = glm::normalize(Vector3{0.321f, 0.766f, -0.557f});
// Paint at least this opaque (0.9 of 255, rounded up) covers what is under it: it takes the pixel's owner.
constexpr Uint8 kCoveringAlpha = 230;

Uint8 Channel(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}
bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

SDL_Color FrameRenderer::ToSdl(const Color& c, float shade) {
    return {Channel(c.r * shade), Channel(c.g * shade), Channel(c.b * shade), Channel(c.a)};
}

FrameRenderer::FrameRenderer(SDL_Surface* surface)
    : width_(surface ? surface->w : 0),
      height_(surface ? surface->h : 0),
      direct_(surface && surface->format->format == SDL_PIXELFORMAT_ARGB8888 ? surface : nullptr),
      clip_{0, 0, width_, height_} {
    if (!direct_) {
        if (surface) Log::Error("frame: the canvas is not ARGB8888; nothing is drawn");
        width_ = height_ = 0;
        clip_ = {0, 0, 0, 0};
        return;
    }
    depth_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0.0f);
}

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

void FrameRenderer::SetClip(const SDL_Rect* r) {
    SDL_Rect full{0, 0, width_, height_};
    if (!r || !SDL_IntersectRect(r, &full, &clip_)) clip_ = r ? SDL_Rect{0, 0, 0, 0} : full;
}

bool FrameRenderer::BeginMask(Vector2 min, Vector2 max) {
    if (!(min.x < max.x && min.y < max.y)) return false;  // also NaN
    // A pixel is inside when its centre is, an edge's pixels counted as the fill rule counts them.
    auto edge = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e7f, 1e7f) - 0.5f)); };
    const int x0 = edge(min.x), x1 = edge(max.x);
    const int y0 = edge(static_cast<float>(height_) - max.y), y1 = edge(static_cast<float>(height_) - min.y);
    const SDL_Rect box{x0, y0, x1 - x0, y1 - y0};
    SDL_Rect cut;
    if (!SDL_IntersectRect(&box, &clip_, &cut)) return false;
    SetClip(&cut);
    return true;
}

void FrameRenderer::EndMask() {
    const int c = currentCamera_;
    SetClip(c >= 0 && c < static_cast<int>(cameras_.size()) ? &cameras_[c].clip : nullptr);
}

void FrameRenderer::RunQueue() {
    if (queue_.empty()) return;
    queue_.Run({static_cast<Uint8*>(direct_->pixels), static_cast<size_t>(direct_->pitch), depth_.data(),
                owners_ ? owners_->owner.data() : nullptr, width_, height_});
}

void FrameRenderer::FillConvex(const SDL_FPoint* pts, int n, SDL_Color color) {
    if (n < 3 || color.a == 0) return;
    if (const SDL_FPoint* snapped = Snapped(pts, n)) SpanFill(snapped, n, color);
}

void FrameRenderer::SpanFill(const SDL_FPoint* pts, int n, SDL_Color color, const DepthPlane* plane, bool writeDepth) {
    const bool owns = owners_ && color.a >= kCoveringAlpha;
    if (!plane) queue_.Fill(fixedX_.data(), fixedY_.data(), n, clip_, color, owns, paintOwner_);
    else DepthSpans(pts, n, color, *plane, writeDepth, owns);
}

void FrameRenderer::DepthSpans(const SDL_FPoint* pts, int n, SDL_Color color, const DepthPlane& plane, bool writeDepth,
                               bool owns) {
    // The plane's depth at the centre of pixel (0, 0), so a row's start costs two products.
    const float zOrigin = plane.z0 + plane.a * (0.5f - plane.x0) + plane.b * (0.5f - plane.y0);
    // `inside`: the face lies a pixel within the clip's sides and at least eight before the row's
    // end, so no row needs clamping or room checks (its ends lie within its corners' columns).
    float xMin = pts[0].x, xMax = pts[0].x;
    for (int i = 1; i < n; ++i) {
        xMin = std::min(xMin, pts[i].x);
        xMax = std::max(xMax, pts[i].x);
    }
    const bool inside = xMin >= static_cast<float>(clip_.x + 1) &&
                        xMax <= static_cast<float>(std::min(clip_.x + clip_.w - 1, width_ - 8));
    queue_.DepthFill(fixedX_.data(), fixedY_.data(), n, clip_, color, zOrigin, plane.a, plane.b, writeDepth, inside,
                     owns, paintOwner_);
}

const SDL_FPoint* FrameRenderer::Snapped(const SDL_FPoint* pts, int& n) {
    if (n < 3) return nullptr;
    if (snapped_.size() < static_cast<size_t>(n) + 4) {
        snapped_.resize(static_cast<size_t>(n) + 4);
        fixedX_.resize(snapped_.size());
        fixedY_.resize(snapped_.size());
    }
    SDL_FPoint* out = snapped_.data();
    int32_t *fx = fixedX_.data(), *fy = fixedY_.data();
    bool inRange = true;
    constexpr float kUnit = 1.0f / static_cast<float>(raster::kSub);
    for (int i = 0; i < n; ++i) {
        const float x = pts[i].x, y = pts[i].y;
        inRange &= std::fabs(x) <= raster::kMaxCoord && std::fabs(y) <= raster::kMaxCoord;  // false for NaN
        fx[i] = raster::ToFixed(x);
        fy[i] = raster::ToFixed(y);
        out[i] = {static_cast<float>(fx[i]) * kUnit, static_cast<float>(fy[i]) * kUnit};
    }
    snapCut_ = !inRange;
    if (inRange) return out;
    n = raster::SnapPolygon(pts, n, out);
    for (int i = 0; i < n; ++i) {
        fx[i] = raster::ToFixed(out[i].x);
        fy[i] = raster::ToFixed(out[i].y);
    }
    return n >= 3 ? out : nullptr;
}

void FrameRenderer::ClearCamera(int index, SDL_Color color) {
    const CameraInfo& c = cameras_[index];
    if (c.clip.w <= 0 || c.clip.h <= 0) return;
    currentCamera_ = -2;
    SetClip(nullptr);
    // As a fill of the surface would: its colour inside the surface's clip, the owners on it.
    const SDL_Rect full{0, 0, width_, height_};
    SDL_Rect painted, owned;
    const bool paint = SDL_IntersectRect(&c.clip, &direct_->clip_rect, &painted);
    const bool own = owners_ && SDL_IntersectRect(&c.clip, &full, &owned);
    const Uint32 argb = SDL_MapRGBA(direct_->format, color.r, color.g, color.b, 255);
    if (paint && own && SDL_RectEquals(&painted, &owned)) {
        queue_.Rect(painted, argb, true, true);
    } else {
        if (paint) queue_.Rect(painted, argb, true, false);
        if (own) queue_.Rect(owned, 0, false, true);
    }
}

void FrameRenderer::UseCamera(int index) {
    if (index == currentCamera_) return;
    currentCamera_ = index;
    if (index >= 0 && index < static_cast<int>(cameras_.size())) {
        SetClip(&cameras_[index].clip);
    } else {
        SetClip(nullptr);
    }
}

void FrameRenderer::RenderSprite(const platform::DrawSprite& s, bool inPass) {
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
    // A flat sprite sorts as a whole at its centre's depth, its pieces in their own order.
    const float depth = glm::dot(Vector3(s.world[3]) - cam.position, cam.forward);
    std::vector<Vector4>& corners = clipPts_;
    for (auto& piece : pieces_) {
        corners.clear();
        for (auto& uv : piece) {
            Vector2 local = custom ? uv : Vector2{(uv.x - 0.5f) * s.size.x, (uv.y - 0.5f) * s.size.y};
            local.x *= sx;
            local.y *= sy;
            corners.push_back(cam.viewProj * Vector4(Vector3(s.world * Vector4{local, 0, 1}), 1.0f));
        }
        if (!ClipAndProject(cam, corners.data(), static_cast<int>(corners.size()))) continue;
        if (inPass)
            AddFace(clipper_.points().data(), clipper_.depths().data(), static_cast<int>(clipper_.points().size()),
                    color, depth);
        else FillConvex(clipper_.points().data(), static_cast<int>(clipper_.points().size()), color);
    }
}

void FrameRenderer::RenderLine(const platform::DrawLine& l) {
    if (l.camera < 0 || l.camera >= static_cast<int>(cameras_.size()) || l.points.size() < 2) return;
    const CameraInfo& cam = cameras_[l.camera];
    const float last = static_cast<float>(l.points.size() - 1);
    RunsInFront(
        l.points,
        [&](const Vector3& p) {
            const Vector4 c = cam.viewProj * Vector4{p, 1.0f};
            return cam.ortho ? 1.0f : c.z + c.w;  // the near plane, as for faces
        },
        [&](const std::vector<Vector3>& run, const std::vector<float>& at) { RenderLineRun(l, run, at, last); });
}

void FrameRenderer::RenderLineRun(const platform::DrawLine& l, const std::vector<Vector3>& points,
                                  const std::vector<float>& at, float last) {
    const CameraInfo& cam = cameras_[l.camera];
    size_t n = points.size();
    std::vector<SDL_FPoint> pts(n);
    std::vector<float> half(n);
    for (size_t i = 0; i < n; ++i) {
        if (!Project(cam, points[i], pts[i])) return;
        float t = at[i] / last;
        half[i] =
            0.5f * std::max(0.0f, Mathf::LerpUnclamped(l.startWidth, l.endWidth, t)) * PixelsPerUnit(cam, points[i]);
    }
    const std::vector<SDL_FPoint> off = StripOffsets(pts, half);
    for (size_t i = 0; i + 1 < n; ++i) {
        float t = (at[i] + at[i + 1]) * 0.5f / last;
        SDL_Color color = ToSdl(Color::LerpUnclamped(l.startColor, l.endColor, t));
        SDL_FPoint a0{pts[i].x + off[i].x, pts[i].y + off[i].y}, a1{pts[i].x - off[i].x, pts[i].y - off[i].y};
        SDL_FPoint b0{pts[i + 1].x + off[i + 1].x, pts[i + 1].y + off[i + 1].y};
        SDL_FPoint b1{pts[i + 1].x - off[i + 1].x, pts[i + 1].y - off[i + 1].y};
        const SDL_FPoint t0[3] = {a0, b0, b1}, t1[3] = {a0, b1, a1};
        FillConvex(t0, 3, color);
        FillConvex(t1, 3, color);
    }
}

void FrameRenderer::RenderQuad(const platform::DrawQuad& q) {
    const Vector2* c = q.corners;
    float w = glm::length(c[1] - c[0]), h = glm::length(c[3] - c[0]);
    if (!(w > 0) || !(h > 0)) return;
    if (q.parts) {
        // Each part as a quad of its own, mapped into this one, under this item's owner.
        platform::DrawQuad part;
        for (const QuadPart& p : *q.parts) {
            for (int i = 0; i < 4; ++i) {
                const Vector2 uv = p.corners[i];
                const Vector2 bottom = c[0] + (c[1] - c[0]) * uv.x, top = c[3] + (c[2] - c[3]) * uv.x;
                part.corners[i] = bottom + (top - bottom) * uv.y;
            }
            part.shape = p.shape;
            part.color = q.color * p.color;
            RenderQuad(part);
        }
        return;
    }
    pieces_.clear();
    if (q.shape == SpriteShape::Custom && q.outline && q.outline->size() >= 3) {
        // The outline lies in [-0.5, 0.5]^2 of the rect; the pieces in its unit square.
        Triangulate(*q.outline, pieces_);
        for (auto& piece : pieces_)
            for (auto& uv : piece) uv += Vector2{0.5f, 0.5f};
    } else {
        ShapePieces(q.shape == SpriteShape::Custom ? SpriteShape::Rect : q.shape, w / h, pieces_);
    }
    ApplyFill(q.fillMethod, q.fillAmount, q.fillOrigin, q.clockwise, pieces_);
    SDL_Color color = ToSdl(q.color);
    for (auto& piece : pieces_) {
        screenPts_.clear();
        // Exact at the ends, so quads that share corners share their edges.
        auto lerp = [](Vector2 a, Vector2 b, float t) { return t == 0 ? a : t == 1 ? b : a + (b - a) * t; };
        for (auto& uv : piece) {
            const Vector2 p = lerp(lerp(c[0], c[1], uv.x), lerp(c[3], c[2], uv.x), uv.y);
            screenPts_.push_back({p.x, height_ - p.y});
        }
        FillConvex(screenPts_.data(), static_cast<int>(screenPts_.size()), color);
    }
}

void FrameRenderer::TextAt(const std::string& text, float x0, float y0, float x1, float y1, float size, Color c,
                           int alignH, int alignV, bool bold, bool wrap, const float* depth) {
    if (text.empty() || !(size >= 1.0f) || !std::isfinite(size) || c.a <= 0.0f) return;
    // A rect at infinity has no place to show; a merely huge one wraps no wider than the raster's reach.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
    const int px = static_cast<int>(std::lround(std::min(size, 400.0f)));
    const float wrapWidth = std::min(x1 - x0, 2.0f * raster::kMaxCoord);
    const int wrapPx = wrap && x1 > x0 ? static_cast<int>(std::ceil(wrapWidth)) : 0;
    const TextRenderer::Block& b = text_.Get(text, px, bold, wrapPx, std::clamp(alignH, 0, 2));
    if (b.w <= 0 || b.h <= 0) return;
    const float bw = static_cast<float>(b.w), bh = static_cast<float>(b.h);
    const float x = std::round(alignH <= 0 ? x0 : alignH >= 2 ? x1 - bw : (x0 + x1 - bw) * 0.5f);
    const float y = std::round(alignV <= 0 ? y0 : alignV >= 2 ? y1 - bh : (y0 + y1 - bh) * 0.5f);
    // Wholly off the canvas; the rest is near enough for the integer conversions below.
    if (!(x < static_cast<float>(width_) && x + bw > 0 && y < static_cast<float>(height_) && y + bh > 0)) return;
    queue_.Text(b, static_cast<int>(x), static_cast<int>(y), clip_, ToSdl(c), c.a > 0.01f, depth != nullptr,
                depth ? *depth : 0.0f, owners_ != nullptr, paintOwner_);
}

void FrameRenderer::RenderText(const platform::DrawText& t, bool depthTested) {
    if (t.camera < 0) {
        TextAt(t.text, t.rectMin.x, height_ - t.rectMax.y, t.rectMax.x, height_ - t.rectMin.y, t.fontSize, t.color,
               t.alignH, t.alignV, t.bold, true);
        return;
    }
    if (t.camera >= static_cast<int>(cameras_.size())) return;
    const CameraInfo& cam = cameras_[t.camera];
    SDL_FPoint p;
    if (!Project(cam, t.position, p)) return;
    // The line height is in the text plane's units: its transform's scale (a pulse) scales it.
    const float scale = glm::length(Vector3(t.world[1]));
    float size = t.fontSize * (std::isfinite(scale) ? scale : 0.0f) * PixelsPerUnit(cam, t.position);
    float depth = 0;
    if (depthTested) {
        // The anchor's depth, a rounding nearer, so a text lying on a face shows on it.
        const float key = DepthKey(cam.viewProj * Vector4{t.position, 1.0f}, cam.ortho);
        depth = key + std::fabs(key) * 1e-5f;
    }
    TextAt(t.text, p.x, p.y, p.x, p.y, size, t.color, t.alignH, t.alignV, t.bold, false,
           depthTested ? &depth : nullptr);
}

void FrameRenderer::FillShape(SpriteShape shape, Vector2 min, Vector2 max, Color c) {
    platform::DrawQuad q;
    q.corners[0] = min;
    q.corners[1] = {max.x, min.y};
    q.corners[2] = max;
    q.corners[3] = {min.x, max.y};
    q.shape = shape;
    q.color = c;
    if (!direct_) return;
    RenderQuad(q);
    if (!list_) RunQueue();
}

void FrameRenderer::DrawTextIn(const std::string& text, Vector2 min, Vector2 max, float size, Color c, int alignH,
                               int alignV, bool bold) {
    if (!direct_) return;
    TextAt(text, min.x, height_ - max.y, max.x, height_ - min.y, size, c, alignH, alignV, bold, true);
    if (!list_) RunQueue();
}

void FrameRenderer::Render(const DrawList& list) {
    if (!direct_) return;
    list_ = &list;
    if (owners_) {
        owners_->width = width_;
        owners_->height = height_;
        owners_->owner.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        queue_.Rect({0, 0, width_, height_}, 0, false, true);
    }
    paintOwner_ = PixelOwners::kNone;
    depthCamera_ = -3;
    cameras_.clear();
    for (auto& cam : list.cameras) PrepareCamera(cam);
    currentCamera_ = -2;
    nextClear_ = 0;
    meshOrdinal_ = 0;
    SetClip(nullptr);
    const bool firstCoversAll = !cameras_.empty() && list.cameras[0].clears && cameras_[0].clip.x == 0 &&
                                cameras_[0].clip.y == 0 && cameras_[0].clip.w == width_ &&
                                cameras_[0].clip.h == height_;
    if (firstCoversAll) {
        // The first camera's clear paints every pixel anyway.
    } else {
        queue_.Rect(direct_->clip_rect, SDL_MapRGBA(direct_->format, 0, 0, 0, 255), true, false);
    }

    // Cameras come in depth order: each clears its viewport before its first item is drawn, and
    // every camera has cleared before the screen-space UI.
    auto clearUpTo = [&](int last) {
        for (; nextClear_ <= last && nextClear_ < static_cast<int>(cameras_.size()); ++nextClear_) {
            const DrawCamera& dc = list.cameras[nextClear_];
            if (dc.clears) ClearCamera(nextClear_, ToSdl(dc.clearColor));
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
    has3D_.assign(cameras_.size(), 0);
    for (const DrawMesh& m : list.meshes)
        if (m.camera >= 0 && m.camera < static_cast<int>(has3D_.size())) has3D_[m.camera] = 1;
    // The 3D pass of one camera and one sorting order: its meshes, and its world sprites when the
    // camera draws meshes at all (a camera of sprites alone draws them in list order, as 2D).
    // Such a camera's world texts are depth-tested at their anchors on the surface: within an open
    // pass of their camera they wait for its end (after its opaque faces, in the far-to-near order
    // of its transparent ones), after it they test against what it left, and before any they open
    // one at order 0.
    int passCamera = -3, passOrder = 0;
    for (size_t i = 0; i < list.order.size(); ++i) {
        const DrawItem& it = list.order[i];
        int cam = cameraOf(it);
        if (cam == -3) continue;  // index out of range
        paintOwner_ = static_cast<uint32_t>(i + 1);
        const bool camera3D = cam >= 0 && cam < static_cast<int>(has3D_.size()) && has3D_[cam];
        const bool worldText = it.kind == DrawItem::Kind::Text && camera3D;
        const bool textAfterPass = worldText && passCamera != cam && depthCamera_ == cam;
        const bool inPass = it.kind == DrawItem::Kind::Mesh || (it.kind == DrawItem::Kind::Sprite && camera3D) ||
                            (worldText && !textAfterPass);
        const int order = !inPass                             ? 0
                          : it.kind == DrawItem::Kind::Mesh   ? list.meshes[it.index].sortingOrder
                          : it.kind == DrawItem::Kind::Sprite ? list.sprites[it.index].sortingOrder
                          : passCamera == cam                 ? passOrder
                                                              : 0;
        const bool newPass = inPass && (cam != passCamera || order != passOrder);
        if (!inPass || newPass) FlushMeshes();
        if (!inPass) passCamera = -3;
        clearUpTo(cam < 0 ? static_cast<int>(cameras_.size()) - 1 : cam);
        UseCamera(cam);
        if (newPass) {
            // A higher order draws over a lower one: it starts from an empty depth buffer.
            passCamera = cam;
            passOrder = order;
            depthCamera_ = cam;
            ResetDepth();
        }
        switch (it.kind) {
            case DrawItem::Kind::Mesh: AddMeshTris(list.meshes[it.index]); break;
            case DrawItem::Kind::Sprite: RenderSprite(list.sprites[it.index], inPass); break;
            case DrawItem::Kind::Line: RenderLine(list.lines[it.index]); break;
            case DrawItem::Kind::Text:
                if (inPass) {
                    const DrawText& t = list.texts[it.index];
                    const CameraInfo& c = cameras_[cam];
                    meshTris_.push_back({it.index, 0, SDL_Color{0, 0, 0, 0},
                                         glm::dot(t.position - c.position, c.forward), paintOwner_});
                } else if (const DrawText& t = list.texts[it.index]; !t.clipped || t.camera >= 0) {
                    RenderText(t, textAfterPass);
                } else if (BeginMask(t.clipMin, t.clipMax)) {
                    RenderText(t);
                    EndMask();
                }
                break;
            case DrawItem::Kind::Quad:
                if (const DrawQuad& q = list.quads[it.index]; !q.clipped) {
                    RenderQuad(q);
                } else if (BeginMask(q.clipMin, q.clipMax)) {
                    RenderQuad(q);
                    EndMask();
                }
                break;
        }
    }
    FlushMeshes();
    clearUpTo(static_cast<int>(cameras_.size()) - 1);
    UseCamera(-1);
    RunQueue();
    paintOwner_ = PixelOwners::kNone;
    list_ = nullptr;
}

}  // namespace platform::desktop