#pragma once
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/desktop/Shapes.h"
#include "platform/desktop/TextRenderer.h"
#include "platform/render/DrawList.h"

namespace platform::desktop {

// Draws a frame's draw list with an SDL renderer whose logical size is the 720x1280 screen: meshes
// projected on the CPU, culled, sorted back to front and flat-shaded by one directional light
// (fixed relative to the camera);
// sprites, lines and UI as coloured triangles; texts through the font chain. Triangles carry one
// colour each (the software renderer fills those far faster than interpolated ones) and are
// batched until a texture or a blend change needs a flush.
//
// Given the surface behind a software renderer, polygons are instead scan-converted into it
// directly as pixel spans: SDL's software triangle path costs about a
// microsecond per triangle before any pixel, which a frame of a few thousand small mesh faces
// cannot afford. Texts still go through the renderer. Both paths sample pixel centres, so shared
// edges neither gap nor overlap.
//
// Screen coordinates in this interface are logical pixels with the origin bottom-left, y up.
class FrameRenderer {
public:
    FrameRenderer(SDL_Renderer* renderer, int width = 720, int height = 1280, SDL_Surface* direct = nullptr);

    // Clears to black and draws the list in its order.
    void Render(const DrawList& list);
    // Texts are rasterised at this many device pixels per logical pixel (sharp on high-DPI).
    void SetTextScale(float s) { textScale_ = s > 0 ? s : 1; }

    // Immediate helpers (host screens).
    void FillShape(SpriteShape shape, Vector2 min, Vector2 max, Color c);
    void DrawTextIn(const std::string& text, Vector2 min, Vector2 max, float size, Color c, int alignH = 1,
                    int alignV = 1, bool bold = false);
    void Flush();
    void EndFrame() {
        Flush();
        SyncRenderer();
        text_.EndFrame();
    }

    int width() const { return width_; }
    int height() const { return height_; }
    TextRenderer& text() { return text_; }

private:
    struct CameraInfo {
        Matrix4x4 viewProj{1.0f};
        Vector3 position{0, 0, 0}, forward{0, 0, 1}, right{1, 0, 0}, toLight{0, 1, 0};
        bool ortho = true;
        SDL_Rect clip{0, 0, 0, 0};
        float vx = 0, vy = 0, vw = 1, vh = 1;  // viewport in logical pixels (bottom-left origin)
    };
    struct Tri {
        SDL_FPoint p[3];
        SDL_Color color;
        float depth;
        uint32_t seq;
    };
    void PrepareCamera(const DrawCamera& cam);
    void ClearCamera(int index);
    void UseCamera(int index);
    bool Project(const CameraInfo& c, const Vector3& world, SDL_FPoint& out, float* w = nullptr) const;
    float PixelsPerUnit(const CameraInfo& c, const Vector3& world) const;
    void AddMeshTris(const DrawMesh& m);
    void FlushMeshes();
    void SortKeys();
    // `depthSorted`: the sprite joins the pending mesh triangles of its sorting order, sorted by its depth.
    void RenderSprite(const platform::DrawSprite& s, bool depthSorted = false);
    void RenderLine(const platform::DrawLine& l);
    void RenderQuad(const platform::DrawQuad& q);
    void RenderText(const platform::DrawText& t);
    void TextAt(const std::string& text, float sdlX0, float sdlY0, float sdlX1, float sdlY1, float size, Color c,
                int alignH, int alignV, bool bold, bool wrap);
    // A convex polygon in SDL pixel coordinates (y down), one colour.
    void FillConvex(const SDL_FPoint* pts, int n, SDL_Color color);
    void AddTri(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, SDL_Color color);
    void SpanFill(const SDL_FPoint* pts, int n, SDL_Color color);
    void SetClip(const SDL_Rect* r);
    void SyncRenderer();  // runs queued renderer commands before touching the surface

    SDL_Renderer* renderer_;
    int width_, height_;
    SDL_Surface* direct_;
    SDL_Rect clip_{0, 0, 0, 0};
    bool rendererPending_ = false;
    float textScale_ = 1;
    TextRenderer text_;
    std::vector<CameraInfo> cameras_;
    std::vector<bool> cleared_;
    int nextClear_ = 0, currentCamera_ = -2;
    std::vector<SDL_Vertex> batch_;
    bool batchBlend_ = false;
    std::vector<Tri> meshTris_;
    std::vector<uint64_t> sortKeys_, sortScratch_;
    std::vector<Vector3> worldPts_;
    std::vector<SDL_FPoint> screenPts_;
    std::vector<float> clipW_;
    std::vector<float> edgeLanes_;  // polygon edges, one array per field
    std::vector<Polygon> pieces_;
    uint32_t seq_ = 0;
};

}  // namespace platform::desktop
