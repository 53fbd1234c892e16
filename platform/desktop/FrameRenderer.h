#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/desktop/Clipper.h"
#include "platform/desktop/RasterQueue.h"
#include "platform/desktop/Shapes.h"
#include "platform/desktop/TextRenderer.h"
#include "platform/render/DrawList.h"

namespace platform::desktop {

// Walks a frame's draw list in order and draws it: meshes projected on the CPU, cut at the near
// plane and the guard band (Clipper), culled and flat-shaded by one directional light fixed
// relative to the camera; sprites, lines and UI as one-colour polygons; texts through the font
// chain.
//
// Everything is drawn into one ARGB surface (the window shows the same canvas as a capture):
// polygons are cut into pixel rows by the watertight rasteriser (Raster.h): corners snapped to
// 1/256 pixel, exact integer edge bounds and a top-left rule, so polygons that share an edge cover
// each pixel on it exactly once. Texts are blended in from their glyph coverage. The pixel work is
// recorded in draw order and written at the frame's end (RasterQueue).
//
// The walk over the list is in FrameRenderer.cpp, the 3D pass in MeshPass.cpp, the geometry of
// lines in LineGeometry.cpp.
//
// Each camera's 3D pass (its meshes and, if it has meshes, its world sprites) is
// depth-tested per pixel, the depth interpolated from the snapped corners: one pass per sorting
// order, so a higher order still draws over a lower one and depth decides within one. Opaque
// faces test and write the depth; transparent ones are drawn after them, far to near, tested
// without writing. Such a camera's world texts are tested at their anchor's depth, after the
// opaque faces, without writing it.
//
// A UI image or text under a mask keeps its own shape and layout and is cut to the mask's box: a
// scissor on the rows and columns it paints, so an image is cut straight at the box's edges and a
// text shows exactly its part inside.
//
// On request (SetOwners) the rows that write colour also record which item painted each pixel
// last, under the same tests and clips, so a layout check reads exactly what the picture shows.
//
// Screen coordinates in this interface are logical pixels with the origin bottom-left, y up.

// Which draw item painted each pixel last, recorded only while set (a window frame sets none
// and pays nothing for it).
struct PixelOwners {
    int width = 0, height = 0;
    std::vector<uint32_t> owner;  // width * height, top-left origin, rows down (as PixelRGB)
    static constexpr uint32_t kNone = 0;
};

class FrameRenderer {
public:
    // Draws into `surface` (ARGB8888, its size the canvas's); any other draws nothing.
    explicit FrameRenderer(SDL_Surface* surface);

    // Clears to black and draws the list in its order.
    void Render(const DrawList& list);
    // While set, Render records in `owners` 1 + the position in the list's order of the item whose
    // covering paint reached each pixel last (PixelOwners::kNone where only clears are).
    void SetOwners(PixelOwners* owners) { owners_ = owners; }

    // Immediate helpers (host screens).
    void FillShape(SpriteShape shape, Vector2 min, Vector2 max, Color c);
    void DrawTextIn(const std::string& text, Vector2 min, Vector2 max, float size, Color c, int alignH = 1,
                    int alignV = 1, bool bold = false);
    void EndFrame() { text_.EndFrame(); }

    int width() const { return width_; }
    int height() const { return height_; }
    TextRenderer& text() { return text_; }

private:
    static SDL_Color ToSdl(const Color& c, float shade = 1.0f);
    struct CameraInfo {
        Matrix4x4 viewProj{1.0f};
        Vector3 position{0, 0, 0}, forward{0, 0, 1}, right{1, 0, 0}, toLight{0, 1, 0};
        bool ortho = true;
        SDL_Rect clip{0, 0, 0, 0};
        float vx = 0, vy = 0, vw = 1, vh = 1;  // viewport in logical pixels (bottom-left origin)
    };
    // A convex face waiting for its pass's end: `n` corners from `first` in facePts_/faceZ_; with
    // n == 0, the world text list_->texts[first].
    struct Tri {
        uint32_t first;
        uint32_t n;
        SDL_Color color;
        float depth;  // of its centre along the camera's forward, for the far-to-near sort
        uint32_t owner;
    };
    // Depth over the screen, affine in pixel coordinates (larger is nearer): at pixel centre (x, y)
    // it is z0 + a * (x - x0) + b * (y - y0).
    struct DepthPlane {
        float x0, y0, z0, a, b;
    };
    void PrepareCamera(const DrawCamera& cam);
    void ClearCamera(int index, SDL_Color color);
    void UseCamera(int index);
    bool Project(const CameraInfo& c, const Vector3& world, SDL_FPoint& out, float* w = nullptr) const;
    float PixelsPerUnit(const CameraInfo& c, const Vector3& world) const;
    void AddMeshTris(const DrawMesh& m);
    struct MeshVertices;
    void ProjectMeshVertices(const DrawMesh& m, const CameraInfo& cam, MeshVertices& v) const;
    // Cuts a convex clip-space polygon to the near plane (perspective) and the guard band, and
    // projects what is left into clipper_'s points and depths; false when nothing is left.
    bool ClipAndProject(const CameraInfo& c, const Vector4* clip, int n);
    // A projected face of the 3D pass: drawn now with the depth test when opaque, else kept for
    // the pass's end.
    void AddFace(const SDL_FPoint* pts, const float* z, int n, SDL_Color color, float depth);
    // An opaque face of snapped corners (and fixedX_/fixedY_ set from them), depth-tested and
    // writing depth; `plane` when given, else the plane through its corners.
    void DrawOpaqueFace(const SDL_FPoint* pts, const float* z, int n, SDL_Color color,
                        const DepthPlane* plane = nullptr);
    void FlushMeshes();
    void ResetDepth();
    // `inPass`: the sprite is part of its camera's 3D pass (depth-tested with the meshes of its order).
    void RenderSprite(const platform::DrawSprite& s, bool inPass = false);
    void RenderLine(const platform::DrawLine& l);
    // One run of a line in front of the near plane; `at` is each point's place along the line's
    // `last` + 1 points (for its width and colour).
    void RenderLineRun(const platform::DrawLine& l, const std::vector<Vector3>& points, const std::vector<float>& at,
                       float last);
    void RenderQuad(const platform::DrawQuad& q);
    // `depth`: a world text of a 3D pass, drawn where its anchor is as near as the depth buffer or nearer.
    void RenderText(const platform::DrawText& t, bool depthTested = false);
    void TextAt(const std::string& text, float sdlX0, float sdlY0, float sdlX1, float sdlY1, float size, Color c,
                int alignH, int alignV, bool bold, bool wrap, const float* depth = nullptr);
    // A convex polygon in SDL pixel coordinates (y down), one colour.
    void FillConvex(const SDL_FPoint* pts, int n, SDL_Color color);
    // With `plane`, each pixel is drawn only where the plane is at least as near as the depth
    // buffer, which takes the plane's depth when `writeDepth`.
    void SpanFill(const SDL_FPoint* pts, int n, SDL_Color color, const DepthPlane* plane = nullptr,
                  bool writeDepth = false);
    // SpanFill's depth-tested rows; `owns`: the owner buffer takes the face where it paints.
    void DepthSpans(const SDL_FPoint* pts, int n, SDL_Color color, const DepthPlane& plane, bool writeDepth, bool owns);
    // The corners snapped to the rasteriser's grid, as floats and in fixedX_/fixedY_ (n updated;
    // nullptr when nothing is left).
    const SDL_FPoint* Snapped(const SDL_FPoint* pts, int& n);
    void SetClip(const SDL_Rect* r);
    // A UI item under a mask: narrows the clip to the pixels whose centres lie in its box (logical
    // pixels, y up), so the item's colour and owners are cut there; false, with the clip unchanged,
    // when none of it is left. EndMask returns to the current camera's clip.
    bool BeginMask(Vector2 min, Vector2 max);
    void EndMask();
    void RunQueue();  // writes the pixel work recorded so far into the surface

    int width_, height_;
    PixelOwners* owners_ = nullptr;
    uint32_t paintOwner_ = PixelOwners::kNone;  // the item being drawn, as the buffer records it
    const DrawList* list_ = nullptr;            // during Render
    RasterQueue queue_;                         // the surface's pixel work, written at the frame's end
    int depthCamera_ = -3;                      // whose pass the depth buffer holds
    SDL_Surface* direct_;                       // null when the canvas could not be used
    SDL_Rect clip_{0, 0, 0, 0};
    TextRenderer text_;
    std::vector<CameraInfo> cameras_;
    std::vector<bool> cleared_;
    int nextClear_ = 0, currentCamera_ = -2;
    std::vector<Tri> meshTris_;
    std::vector<SDL_FPoint> facePts_;
    std::vector<float> faceZ_;
    std::vector<float> depth_;  // one per surface pixel
    // The corners' box of the faces written since the last reset: min x, min y, -max x, -max y.
    static constexpr float kNoBox = 1e9f;
    float depthBox_[4] = {kNoBox, kNoBox, kNoBox, kNoBox};
    Clipper clipper_;
    std::vector<uint8_t> has3D_;  // per camera: whether it draws meshes this frame
    std::vector<uint64_t> sortKeys_, sortScratch_;
    std::vector<SDL_FPoint> screenPts_;
    std::vector<Vector4> clipPts_;
    // A mesh's corners (in the world, clip space and on the screen, with their outcodes, depths and
    // snapped fixed-point places, x and y in turn) and what they were worked out from.
    struct MeshVertices {
        std::vector<Vector3> source;
        Matrix4x4 world{0.0f}, viewProj{0.0f};
        Vector4 viewport{0, 0, 0, 0};
        Vector3 position{0, 0, 0}, forward{0, 0, 0};
        float curve = 0;
        int height = -1;
        bool ortho = false;
        std::vector<Vector3> worldPts;
        std::vector<SDL_FPoint> screenPts;
        std::vector<Vector4> clipPts;
        std::vector<uint8_t> outcodes;
        std::vector<float> z;
        std::vector<int32_t> fixed;
    };
    std::vector<MeshVertices> meshVertices_;  // one per mesh drawn, in the frame's order
    size_t meshOrdinal_ = 0;
    std::vector<SDL_FPoint> snapped_{16};
    bool snapCut_ = false;  // whether Snapped() last cut the polygon to its range
    std::vector<int32_t> fixedX_ = std::vector<int32_t>(16), fixedY_ = std::vector<int32_t>(16);
    std::vector<Polygon> pieces_;
};

}  // namespace platform::desktop
