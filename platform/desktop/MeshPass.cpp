// The 3D pass: meshes projected on the CPU (their corners kept from the frame before while nothing
// they come from has changed), faces culled and flat-shaded, opaque ones depth-tested and written at
// once, transparent ones (and world texts) sorted far to near for the pass's end.
#include "platform/desktop/MeshPass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/desktop/Clipper.h"
#include "platform/desktop/FrameRenderer.h"
#include "platform/desktop/PrimitiveMeshes.h"
#include "platform/desktop/Raster.h"

namespace platform::desktop {

namespace {
constexpr float kAmbient = 0.45f, kDiffuse = 0.6f;
}  // namespace

bool MakePolygonPlane(const SDL_FPoint* p, const float* z, int n, float& a, float& b) {
    double best = 0;
    int k = -1;
    for (int i = 1; i + 1 < n; ++i) {
        double det = (double(p[i].x) - p[0].x) * (double(p[i + 1].y) - p[0].y) -
                     (double(p[i + 1].x) - p[0].x) * (double(p[i].y) - p[0].y);
        if (std::fabs(det) > std::fabs(best)) best = det, k = i;
    }
    if (k < 0 || !(std::fabs(best) > 1e-9)) return false;
    const double x1 = double(p[k].x) - p[0].x, y1 = double(p[k].y) - p[0].y, z1 = double(z[k]) - z[0];
    const double x2 = double(p[k + 1].x) - p[0].x, y2 = double(p[k + 1].y) - p[0].y, z2 = double(z[k + 1]) - z[0];
    a = static_cast<float>((z1 * y2 - z2 * y1) / best);
    b = static_cast<float>((x1 * z2 - x2 * z1) / best);
    return std::isfinite(a) && std::isfinite(b);
}

bool FrameRenderer::ClipAndProject(const CameraInfo& c, const Vector4* clip, int n) {
    return clipper_.Cut(clip, n, c.ortho, {c.vx, c.vy, c.vw, c.vh}, static_cast<float>(height_));
}

void FrameRenderer::AddFace(const SDL_FPoint* pts, const float* z, int n, SDL_Color color, float depth) {
    if (color.a == 0 || n < 3) return;
    if (color.a == 255) {
        // Depth from the snapped corners (the same ones the rows are cut from); a face cut to the
        // snapping range keeps the plane of its corners.
        const int corners = n;
        const SDL_FPoint* snapped = Snapped(pts, n);
        if (!snapped) return;
        if (!snapCut_) {
            DrawOpaqueFace(snapped, z, n, color);
            return;
        }
        DepthPlane plane{pts[0].x, pts[0].y, z[0], 0, 0};
        if (MakePlane(pts, z, corners, plane.a, plane.b)) DrawOpaqueFace(snapped, z, n, color, &plane);
        return;
    }
    meshTris_.push_back({static_cast<uint32_t>(facePts_.size()), static_cast<uint32_t>(n), color, depth, paintOwner_});
    facePts_.insert(facePts_.end(), pts, pts + n);
    faceZ_.insert(faceZ_.end(), z, z + n);
}

void FrameRenderer::DrawOpaqueFace(const SDL_FPoint* pts, const float* z, int n, SDL_Color color,
                                   const DepthPlane* given) {
    DepthPlane plane{pts[0].x, pts[0].y, z[0], 0, 0};
    if (given) plane = *given;
    else if (!MakePlane(pts, z, n, plane.a, plane.b)) return;
    {
        // The box of its corners bounds what the face can write, so the next reset clears no more.
        // Kept as (min x, min y, -max x, -max y), so one minimum updates all four.
#if defined(__SSE2__)
        const __m128 sign = _mm_set_ps(-0.0f, -0.0f, 0.0f, 0.0f);
        auto corner = [&](int i) {
            const __m128 p = _mm_castpd_ps(_mm_load_sd(reinterpret_cast<const double*>(pts + i)));
            return _mm_xor_ps(_mm_movelh_ps(p, p), sign);
        };
        __m128 box = _mm_min_ps(_mm_loadu_ps(depthBox_), corner(0));
        for (int i = 1; i < n; ++i) box = _mm_min_ps(box, corner(i));
        _mm_storeu_ps(depthBox_, box);
#else
        for (int i = 0; i < n; ++i) {
            depthBox_[0] = std::min(depthBox_[0], pts[i].x);
            depthBox_[1] = std::min(depthBox_[1], pts[i].y);
            depthBox_[2] = std::min(depthBox_[2], -pts[i].x);
            depthBox_[3] = std::min(depthBox_[3], -pts[i].y);
        }
#endif
        DepthSpans(pts, n, color, plane, true, owners_ != nullptr);
    }
}

void FrameRenderer::ResetDepth() {
    // Corners are finite and within the guard band, so the truncations stay in range; a pixel more
    // on each side covers the rounding of the rows' ends.
    const float* b = depthBox_;
    const int x0 = std::max(0, static_cast<int>(b[0]) - 1), x1 = std::min(width_, static_cast<int>(-b[2]) + 2);
    const int y0 = std::max(0, static_cast<int>(b[1]) - 1), y1 = std::min(height_, static_cast<int>(-b[3]) + 2);
    depthBox_[0] = depthBox_[1] = depthBox_[2] = depthBox_[3] = kNoBox;
    if (x0 >= x1 || y0 >= y1) return;
    queue_.ResetDepth({x0, y0, x1 - x0, y1 - y0});
}

void FrameRenderer::ProjectMeshVertices(const DrawMesh& m, const CameraInfo& cam, MeshVertices& v) const {
    const std::vector<Vector3>& verts = v.source;
    const Matrix4x4 mvp = cam.viewProj * m.world;
    const size_t nv = verts.size();
    v.worldPts.resize(nv);
    v.screenPts.resize(nv);
    v.clipPts.resize(nv);
    v.outcodes.resize(nv);
    v.z.resize(nv);
    v.fixed.resize(2 * nv);
    for (size_t i = 0; i < nv; ++i) {
        Vector4 p{verts[i], 1.0f};
        v.worldPts[i] = Vector3(m.world * p);
        Vector4 clip;
        if (m.curve != 0) {
            // Curved world: farther vertices sink, as the level shaders bend the track over the horizon.
            float depth = glm::dot(v.worldPts[i] - cam.position, cam.forward);
            v.worldPts[i].y -= m.curve * depth * depth;
            clip = cam.viewProj * Vector4{v.worldPts[i], 1.0f};
        } else {
            clip = mvp * p;
        }
        v.clipPts[i] = clip;
        v.outcodes[i] = Outcode(clip, !cam.ortho);
        if (v.outcodes[i] == 0) {
            float nx = clip.x / clip.w, ny = clip.y / clip.w;
            v.screenPts[i] = {cam.vx + (nx * 0.5f + 0.5f) * cam.vw, height_ - (cam.vy + (ny * 0.5f + 0.5f) * cam.vh)};
            v.z[i] = DepthKey(clip, cam.ortho);
            // A corner that does not project (not finite) leaves its faces out.
            if (!std::isfinite(v.screenPts[i].x) || !std::isfinite(v.screenPts[i].y)) v.outcodes[i] = 0x80;
            // Snapped once for all its faces; one out of the snapping range leaves them to Snapped().
            const SDL_FPoint q = v.screenPts[i];
            if (std::fabs(q.x) <= raster::kMaxCoord && std::fabs(q.y) <= raster::kMaxCoord) {
                v.fixed[2 * i] = raster::ToFixed(q.x);
                v.fixed[2 * i + 1] = raster::ToFixed(q.y);
                v.screenPts[i] = {raster::Snap(q.x), raster::Snap(q.y)};
            } else {
                v.outcodes[i] |= 0x40;
            }
        }
    }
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
        // Detail from the size on screen: a 20-pixel ball needs no more than a few dozen faces.
        Vector3 centre = Vector3(m.world[3]);
        float radius = 0.5f * std::max({glm::length(Vector3(m.world[0])), glm::length(Vector3(m.world[1])),
                                        glm::length(Vector3(m.world[2]))});
        float px = radius * PixelsPerUnit(cam, centre);
        const MeshData* md = PrimitiveMeshData(m.mesh, px < 28 ? 0 : px < 110 ? 1 : 2);
        if (!md) return;
        verts = &md->positions;
        idx = &md->indices;
        twoSided = md->twoSided;
    }
    float det = glm::determinant(glm::mat3(m.world));
    if (det == 0 || !std::isfinite(det)) return;
    float flip = det < 0 ? -1.0f : 1.0f;
    size_t nv = verts->size();
    // The n-th mesh of the frame keeps its corners from the frame before while nothing they are
    // worked out from has changed (compared bit for bit): still scenery under a still camera.
    if (meshOrdinal_ >= meshVertices_.size()) meshVertices_.resize(meshOrdinal_ + 1);
    MeshVertices& mv = meshVertices_[meshOrdinal_++];
    auto same = [](const auto& x, const auto& y) { return std::memcmp(&x, &y, sizeof(x)) == 0; };
    const bool kept = mv.source.size() == nv && same(mv.world, m.world) && same(mv.viewProj, cam.viewProj) &&
                      same(mv.curve, m.curve) && mv.ortho == cam.ortho && mv.height == height_ &&
                      same(mv.viewport, Vector4{cam.vx, cam.vy, cam.vw, cam.vh}) &&
                      (m.curve == 0 || (same(mv.position, cam.position) && same(mv.forward, cam.forward))) &&
                      (nv == 0 || std::memcmp(mv.source.data(), verts->data(), nv * sizeof(Vector3)) == 0);
    if (!kept) {
        mv.source.assign(verts->begin(), verts->end());
        mv.world = m.world;
        mv.viewProj = cam.viewProj;
        mv.curve = m.curve;
        mv.ortho = cam.ortho;
        mv.height = height_;
        mv.viewport = Vector4{cam.vx, cam.vy, cam.vw, cam.vh};
        mv.position = cam.position;
        mv.forward = cam.forward;
        ProjectMeshVertices(m, cam, mv);
    }
    const std::vector<Vector3>& worldPts = mv.worldPts;
    const std::vector<SDL_FPoint>& screenPts = mv.screenPts;
    const std::vector<Vector4>& clipPts = mv.clipPts;
    const std::vector<uint8_t>& outcodes = mv.outcodes;
    const std::vector<float>& vertexZ = mv.z;
    const std::vector<int32_t>& vertexFixed = mv.fixed;
    size_t subMesh = 0;
    for (size_t t = 0; t + 2 < idx->size(); t += 3) {
        int ia = (*idx)[t], ib = (*idx)[t + 1], ic = (*idx)[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(std::max({ia, ib, ic})) >= nv) continue;
        const uint8_t oa = outcodes[ia], ob = outcodes[ib], oc = outcodes[ic];
        if ((oa & ob & oc & 0x3F) || ((oa | ob | oc) & 0x80)) continue;
        const Vector3 &a = worldPts[ia], &b = worldPts[ib], &c = worldPts[ic];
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
        const SDL_Color color = ToSdl(base, shade);
        if (color.a == 0) continue;
        const float depth = glm::dot(centre - cam.position, cam.forward);
        if (((oa | ob | oc) & 0x3F) == 0) {
            const SDL_FPoint pts[3] = {screenPts[ia], screenPts[ib], screenPts[ic]};
            const float z[3] = {vertexZ[ia], vertexZ[ib], vertexZ[ic]};
            if (color.a == 255 && !((oa | ob | oc) & 0x40)) {
                // Opaque, on the surface, its corners snapped: straight to the rows.
                const int corners[3] = {ia, ib, ic};
                for (int k = 0; k < 3; ++k) {
                    fixedX_[k] = vertexFixed[2 * corners[k]];
                    fixedY_[k] = vertexFixed[2 * corners[k] + 1];
                }
                DrawOpaqueFace(pts, z, 3, color);
            } else {
                AddFace(pts, z, 3, color, depth);
            }
            continue;
        }
        // Crossing the near plane or the guard band: the part in front, as one convex polygon.
        const Vector4 corners[3] = {clipPts[ia], clipPts[ib], clipPts[ic]};
        if (ClipAndProject(cam, corners, 3))
            AddFace(clipper_.points().data(), clipper_.depths().data(), static_cast<int>(clipper_.points().size()),
                    color, depth);
    }
}

void SortFarToNear(std::vector<uint64_t>& keys, std::vector<uint64_t>& scratch) {
    // The keys are unique and already in index order, so a stable radix sort of their high words
    // gives exactly the order a full comparison sort would, in a few linear passes.
    const size_t n = keys.size();
    if (n < 256) {
        std::sort(keys.begin(), keys.end());
        return;
    }
    scratch.resize(n);
    uint64_t* src = keys.data();
    uint64_t* dst = scratch.data();
    constexpr int kBits = 11, kBuckets = 1 << kBits;
    uint32_t counts[3][kBuckets] = {};
    for (size_t i = 0; i < n; ++i) {
        const uint32_t hi = static_cast<uint32_t>(src[i] >> 32);
        ++counts[0][hi & (kBuckets - 1)];
        ++counts[1][(hi >> kBits) & (kBuckets - 1)];
        ++counts[2][hi >> (2 * kBits)];
    }
    for (int pass = 0; pass < 3; ++pass) {
        uint32_t* c = counts[pass];
        const int shift = 32 + pass * kBits;
        if (c[(src[0] >> shift) & (kBuckets - 1)] == n) continue;  // one digit for all: nothing moves
        uint32_t sum = 0;
        for (int b = 0; b < kBuckets; ++b) {
            const uint32_t k = c[b];
            c[b] = sum;
            sum += k;
        }
        for (size_t i = 0; i < n; ++i) dst[c[(src[i] >> shift) & (kBuckets - 1)]++] = src[i];
        std::swap(src, dst);
    }
    if (src != keys.data()) keys.swap(scratch);
}

void FrameRenderer::FlushMeshes() {
    if (meshTris_.empty()) return;
    // Far to near, ties in submission order: sort compact keys, not the faces.
    sortKeys_.clear();
    for (uint32_t i = 0; i < meshTris_.size(); ++i) {
        uint32_t bits;
        float d = meshTris_[i].depth;
        std::memcpy(&bits, &d, 4);
        bits = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;  // order-preserving as unsigned
        sortKeys_.push_back(static_cast<uint64_t>(~bits) << 32 | i);
    }
    SortFarToNear(sortKeys_, sortScratch_);
    const uint32_t current = paintOwner_;
    for (uint64_t k : sortKeys_) {
        const Tri& t = meshTris_[static_cast<uint32_t>(k)];
        paintOwner_ = t.owner;
        if (t.n == 0) {
            RenderText(list_->texts[t.first], true);
            continue;
        }
        const SDL_FPoint* pts = facePts_.data() + t.first;
        const int n = static_cast<int>(t.n);
        // Transparent faces: tested against the opaque ones' depth, without writing it.
        const float* z = faceZ_.data() + t.first;
        int m = n;
        const SDL_FPoint* snapped = Snapped(pts, m);
        if (!snapped) continue;
        const SDL_FPoint* planePts = snapCut_ ? pts : snapped;
        DepthPlane plane{planePts[0].x, planePts[0].y, z[0], 0, 0};
        if (MakePlane(planePts, z, n, plane.a, plane.b)) SpanFill(snapped, m, t.color, &plane, false);
    }
    paintOwner_ = current;
    meshTris_.clear();
    facePts_.clear();
    faceZ_.clear();
}

}  // namespace platform::desktop
