/*
 * Turns a draw list into pixels that checks can read: the coverage of one text at its place on the
 * screen, or the whole frame with the owner of each pixel. RenderFrame draws into a frame that is
 * kept, and FrameOwner and FramePixel read the result of its last call. TextCoverage works without
 * it, using a tiny probe frame's text renderer, but takes blocks from the kept frame once there is
 * one.
 */
#include "platform/headless/FrameRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/Offscreen.h"
#include "platform/input/Input.h"

namespace platform::headless {
namespace {

int ScreenW() { return std::max(1, Screen::width()); }
int ScreenH() { return std::max(1, Screen::height()); }

// Where a world point lands on the screen (top-left origin), as the frame renderer projects it.
bool Project(const DrawCamera& cam, const Vector3& p, Vector2& out) {
    Vector4 clip = cam.projection * cam.view * Vector4(p, 1.0f);
    // Written as a negation so that NaN is refused too, along with points at or behind the camera.
    if (!(clip.w > 1e-5f)) return false;
    float nx = clip.x / clip.w, ny = clip.y / clip.w;
    if (!std::isfinite(nx) || !std::isfinite(ny)) return false;
    // Far-off points are pulled in to keep later pixel arithmetic small: on a 720 pixel wide
    // viewport, 64 lands at 32.5 * 720 = 23400.
    nx = std::clamp(nx, -64.0f, 64.0f);
    ny = std::clamp(ny, -64.0f, 64.0f);
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    float x0 = clamp01(cam.viewportX), y0 = clamp01(cam.viewportY);
    // The far edges are clamped, not the size: a viewport at 0.5 with width 1 ends at 1 and covers
    // half the screen.
    float x1 = clamp01(cam.viewportX + cam.viewportW), y1 = clamp01(cam.viewportY + cam.viewportH);
    float vx = x0 * ScreenW(), vy = y0 * ScreenH(), vw = (x1 - x0) * ScreenW(), vh = (y1 - y0) * ScreenH();
    out = {vx + (nx * 0.5f + 0.5f) * vw, ScreenH() - (vy + (ny * 0.5f + 0.5f) * vh)};
    return true;
}

}  // namespace

FrameRaster::FrameRaster() = default;
FrameRaster::~FrameRaster() = default;

FrameRaster& FrameRaster::Shared() {
    static FrameRaster r;
    return r;
}

Coverage FrameRaster::TextCoverage(const DrawList& list, const DrawText& t) {
    // The text's block and its place, as the frame renderer lays it out (top-left origin).
    float x0, y0, x1, y1, size = t.fontSize;
    bool wrap = t.camera < 0;
    // A negative camera marks screen text, whose rectangle counts y from the bottom, so top and
    // bottom swap in the flip. Other text hangs on a projected world point.
    if (t.camera < 0) {
        x0 = t.rectMin.x;
        y0 = ScreenH() - t.rectMax.y;
        x1 = t.rectMax.x;
        y1 = ScreenH() - t.rectMin.y;
    } else {
        if (t.camera >= static_cast<int>(list.cameras.size())) return {};
        const DrawCamera& cam = list.cameras[t.camera];
        Vector2 p, q;
        if (!Project(cam, t.position, p)) return {};
        // The first column of the inverse view is the camera's right in world space. Projecting a
        // point one unit that way gives the pixels per unit at the text's depth: font size 0.5,
        // scale 2 and 60 pixels per unit make 60 pixels.
        Matrix4x4 inv = glm::inverse(cam.view);
        Vector3 right(inv[0]);
        right = glm::length(right) > 1e-6f ? glm::normalize(right) : Vector3{1, 0, 0};
        if (!Project(cam, t.position + right, q)) return {};
        // The line height is in the text plane's units: its transform's scale scales it.
        const float scale = glm::length(Vector3(t.world[1]));
        size = t.fontSize * (std::isfinite(scale) ? scale : 0.0f) * std::hypot(q.x - p.x, q.y - p.y);
        // World text has a rectangle of no size, so alignment places the block around the point
        // itself.
        x0 = x1 = p.x;
        y0 = y1 = p.y;
    }
    if (t.text.empty() || !(size >= 1.0f) || !std::isfinite(size)) return {};
    const int px = static_cast<int>(std::lround(std::min(size, 400.0f)));
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return {};
    // Rounded up, so a rectangle 99.2 wide wraps at 100. Zero, for world text or an empty
    // rectangle, means no wrapping.
    const int wrapPx = wrap && x1 > x0 ? static_cast<int>(std::ceil(std::min(x1 - x0, 1.0e6f))) : 0;
    const int alignH = std::clamp(t.alignH, 0, 2);
    // Needed even when the block comes from the kept frame, because CapHeight measures with the
    // probe.
    if (!probe_) probe_ = std::make_unique<desktop::OffscreenFrame>(8, 8);
    if (!probe_->ok()) return {};
    // The frame just drawn holds this block in its cache already: taken from there, it is not drawn
    // a second time.
    const bool fromFrame = frame_ && frame_->ok();
    auto& text = fromFrame ? frame_->renderer()->text() : probe_->renderer()->text();
    const desktop::TextRenderer::Block& b = text.Get(t.text, px, t.bold, wrapPx, alignH);
    if (!fromFrame) text.EndFrame();
    if (b.w <= 0 || b.h <= 0) return {};
    const int bw = b.w, bh = b.h;
    // With a rectangle from 100 to 200 and a block 40 wide, x is 100, 130 or 160 for left, centre
    // and right.
    float x = t.alignH <= 0 ? x0 : t.alignH >= 2 ? x1 - bw : (x0 + x1 - bw) * 0.5f;
    float y = t.alignV <= 0 ? y0 : t.alignV >= 2 ? y1 - bh : (y0 + y1 - bh) * 0.5f;

    // The copy below indexes alpha by row and width without checks, so its size must match the
    // block exactly.
    if (!std::isfinite(x) || !std::isfinite(y) || b.alpha.size() != static_cast<size_t>(bw) * bh) return {};
    // The glyphs' own coverage, placed as the renderer places them (whole pixels), kept only where it
    // can matter: on the screen and a margin around it. The whole block's box stays known.
    Coverage out;
    out.blockX = static_cast<int>(std::round(std::clamp(x, -1.0e7f, 1.0e7f)));
    out.blockY = static_cast<int>(std::round(std::clamp(y, -1.0e7f, 1.0e7f)));
    out.blockW = bw;
    out.blockH = bh;
    const int m = Coverage::kMargin;
    const int cx0 = std::max(out.blockX, -m), cy0 = std::max(out.blockY, -m);
    const int cx1 = std::min(out.blockX + bw, ScreenW() + m), cy1 = std::min(out.blockY + bh, ScreenH() + m);
    out.capHeight = CapHeight(px, t.bold);
    if (cx1 <= cx0 || cy1 <= cy0) {
        out.x = out.blockX;
        out.y = out.blockY;
        return out;  // wholly off the screen: no pixels kept
    }
    out.x = cx0;
    out.y = cy0;
    out.w = cx1 - cx0;
    out.h = cy1 - cy0;
    out.a.resize(static_cast<size_t>(out.w) * out.h);
    for (int row = 0; row < out.h; ++row) {
        // Skips the rows and columns cut off at the top and left, then steps through the block by
        // its full width.
        const uint8_t* src = b.alpha.data() + static_cast<size_t>(cy0 - out.blockY + row) * bw + (cx0 - out.blockX);
        std::copy(src, src + out.w, out.a.begin() + static_cast<size_t>(row) * out.w);
    }
    return out;
}

// Counts the rows of a drawn "H" that have a pixel of at least half coverage, so faint edge rows
// don't add to the height. The key packs size and weight: 20 gives 40, or 41 in bold. The probe
// must exist before the call.
int FrameRaster::CapHeight(int px, bool bold) {
    const int key = px * 2 + (bold ? 1 : 0);
    if (auto it = caps_.find(key); it != caps_.end()) return it->second;
    auto& text = probe_->renderer()->text();
    const desktop::TextRenderer::Block& b = text.Get("H", px, bold, 0, 0);
    int rows = 0;
    if (b.alpha.size() == static_cast<size_t>(b.w) * b.h)
        for (int y = 0; y < b.h; ++y)
            rows += std::any_of(b.alpha.begin() + static_cast<size_t>(y) * b.w,
                                b.alpha.begin() + static_cast<size_t>(y + 1) * b.w, [](uint8_t a) { return a >= 128; });
    return caps_[key] = rows;
}

void FrameRaster::RenderFrame(const DrawList& list) {
    // A new frame is made only when the screen size changes; otherwise the old one is reused
    // together with its text cache.
    if (!frame_ || frame_->width() != ScreenW() || frame_->height() != ScreenH())
        frame_ = std::make_unique<desktop::OffscreenFrame>(ScreenW(), ScreenH());
    frame_->Render(list, &owners_);
}

uint32_t FrameRaster::FrameOwner(int x, int y) {
    if (x < 0 || y < 0 || x >= owners_.width || y >= owners_.height) return desktop::PixelOwners::kNone;
    return owners_.owner[static_cast<size_t>(y) * owners_.width + x];
}

Color FrameRaster::FramePixel(int x, int y) {
    if (!frame_) return Color(0, 0, 0, 1);
    uint32_t p = frame_->PixelRGB(x, y);
    // The pixel is packed as 0xRRGGBB, so 0xFF8000 becomes 1, about 0.5 and 0.
    return Color(((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f, 1);
}

}  // namespace platform::headless
