#include "platform/headless/FrameRaster.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/Offscreen.h"
#include "platform/input/Input.h"

namespace platform::headless {
namespace {

constexpr int kPad = 2;  // blank pixels around a drawn block

int ScreenW() { return std::max(1, Screen::width()); }
int ScreenH() { return std::max(1, Screen::height()); }

// Where a world point lands on the screen (top-left origin), as the frame renderer projects it.
bool Project(const DrawCamera& cam, const Vector3& p, Vector2& out) {
    Vector4 clip = cam.projection * cam.view * Vector4(p, 1.0f);
    if (!(clip.w > 1e-5f)) return false;
    float nx = clip.x / clip.w, ny = clip.y / clip.w;
    if (!std::isfinite(nx) || !std::isfinite(ny)) return false;
    nx = std::clamp(nx, -64.0f, 64.0f);
    ny = std::clamp(ny, -64.0f, 64.0f);
    auto clamp01 = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; };
    float x0 = clamp01(cam.viewportX), y0 = clamp01(cam.viewportY);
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
        Matrix4x4 inv = glm::inverse(cam.view);
        Vector3 right(inv[0]);
        right = glm::length(right) > 1e-6f ? glm::normalize(right) : Vector3{1, 0, 0};
        if (!Project(cam, t.position + right, q)) return {};
        // The line height is in the text plane's units: its transform's scale scales it.
        const float scale = glm::length(Vector3(t.world[1]));
        size = t.fontSize * (std::isfinite(scale) ? scale : 0.0f) * std::hypot(q.x - p.x, q.y - p.y);
        x0 = x1 = p.x;
        y0 = y1 = p.y;
    }
    if (t.text.empty() || !(size >= 1.0f) || !std::isfinite(size)) return {};
    const int px = static_cast<int>(std::lround(std::min(size, 400.0f)));
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return {};
    const int wrapPx = wrap && x1 > x0 ? static_cast<int>(std::ceil(std::min(x1 - x0, 1.0e6f))) : 0;
    const int alignH = std::clamp(t.alignH, 0, 2);
    if (!probe_) probe_ = std::make_unique<desktop::OffscreenFrame>(8, 8);
    if (!probe_->ok()) return {};
    auto& text = probe_->renderer()->text();
    const desktop::TextRenderer::Block& b = text.Get(t.text, px, t.bold, wrapPx, alignH);
    text.EndFrame();
    if (!b.texture || b.w <= 0 || b.h <= 0) return {};
    const int bw = b.w, bh = b.h;
    float x = t.alignH <= 0 ? x0 : t.alignH >= 2 ? x1 - bw : (x0 + x1 - bw) * 0.5f;
    float y = t.alignV <= 0 ? y0 : t.alignV >= 2 ? y1 - bh : (y0 + y1 - bh) * 0.5f;

    const Coverage& block = Block(t.text, px, t.bold, wrapPx, alignH, bw, bh);
    if (!std::isfinite(x) || !std::isfinite(y)) return {};
    Coverage out = block;
    out.capHeight = CapHeight(px, t.bold);
    out.x = static_cast<int>(std::round(std::clamp(x, -1.0e7f, 1.0e7f))) - kPad;
    out.y = static_cast<int>(std::round(std::clamp(y, -1.0e7f, 1.0e7f))) - kPad;
    return out;
}

const Coverage& FrameRaster::Block(const std::string& text, int px, bool bold, int wrapPx, int alignH, int bw, int bh) {
    std::string key = text;
    key += '\x1f';
    key += std::to_string(px) + (bold ? "b" : "r") + std::to_string(wrapPx) + "a" + std::to_string(alignH);
    auto it = blocks_.find(key);
    if (it != blocks_.end()) return it->second;
    if (blocks_.size() > 4000) blocks_.clear();
    // The block alone, white on black, its top-left corner kPad pixels in.
    desktop::OffscreenFrame canvas(bw + 2 * kPad, bh + 2 * kPad);
    Coverage c;
    c.w = bw + 2 * kPad;
    c.h = bh + 2 * kPad;
    c.a.assign(static_cast<size_t>(c.w) * c.h, 0);
    if (canvas.ok()) {
        DrawList one;
        DrawText d;
        d.camera = -1;
        d.text = text;
        d.fontSize = static_cast<float>(px);
        d.bold = bold;
        d.alignH = alignH;
        d.alignV = 1;
        d.color = Color(1, 1, 1, 1);
        const float left = alignH == 0 ? kPad : alignH == 2 ? kPad + bw - wrapPx : kPad + (bw - wrapPx) * 0.5f;
        d.rectMin = {wrapPx > 0 ? left : kPad + bw * 0.5f * alignH, static_cast<float>(kPad)};
        d.rectMax = {wrapPx > 0 ? left + wrapPx : d.rectMin.x, static_cast<float>(kPad + bh)};
        one.texts.push_back(d);
        one.order.push_back({DrawItem::Kind::Text, 0});
        canvas.Render(one);
        for (int yy = 0; yy < c.h; ++yy)
            for (int xx = 0; xx < c.w; ++xx)
                c.a[static_cast<size_t>(yy) * c.w + xx] = static_cast<uint8_t>(canvas.PixelRGB(xx, yy) >> 16);
    }
    return blocks_.emplace(std::move(key), std::move(c)).first->second;
}

int FrameRaster::CapHeight(int px, bool bold) {
    const int key = px * 2 + (bold ? 1 : 0);
    if (auto it = caps_.find(key); it != caps_.end()) return it->second;
    int rows = 0;
    auto& text = probe_->renderer()->text();
    const desktop::TextRenderer::Block& b = text.Get("H", px, bold, 0, 0);
    text.EndFrame();
    if (b.texture && b.w > 0 && b.h > 0) {
        const Coverage& c = Block("H", px, bold, 0, 0, b.w, b.h);
        for (int y = 0; y < c.h; ++y) {
            bool ink = false;
            for (int x = 0; x < c.w && !ink; ++x) ink = c.a[static_cast<size_t>(y) * c.w + x] >= 128;
            rows += ink;
        }
    }
    return caps_[key] = rows;
}

Coverage FrameRaster::QuadCoverage(const DrawQuad& q) {
    Vector2 lo = q.corners[0], hi = q.corners[0];
    for (auto& c : q.corners) {
        if (!std::isfinite(c.x) || !std::isfinite(c.y)) return {};
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    lo = glm::clamp(lo, Vector2(-1.0e7f), Vector2(1.0e7f));
    hi = glm::clamp(hi, Vector2(-1.0e7f), Vector2(1.0e7f));
    // Only the part on the screen matters.
    int bx0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 1);
    int bx1 = std::min(ScreenW(), static_cast<int>(std::ceil(hi.x)) + 1);
    int by0 = std::max(0, static_cast<int>(std::floor(ScreenH() - hi.y)) - 1);
    int by1 = std::min(ScreenH(), static_cast<int>(std::ceil(ScreenH() - lo.y)) + 1);
    if (bx1 <= bx0 || by1 <= by0) return {};
    Coverage c;
    c.x = bx0;
    c.y = by0;
    c.w = bx1 - bx0;
    c.h = by1 - by0;
    c.a.assign(static_cast<size_t>(c.w) * c.h, 0);
    desktop::OffscreenFrame canvas(c.w, c.h);
    if (!canvas.ok()) return c;
    DrawList one;
    DrawQuad d = q;
    d.color = Color(1, 1, 1, 1);
    const Vector2 shift(static_cast<float>(bx0), static_cast<float>(ScreenH() - c.h - by0));
    for (auto& p : d.corners) p -= shift;
    one.quads.push_back(d);
    one.order.push_back({DrawItem::Kind::Quad, 0});
    canvas.Render(one);
    for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
            c.a[static_cast<size_t>(y) * c.w + x] = static_cast<uint8_t>(canvas.PixelRGB(x, y) >> 16);
    return c;
}

void FrameRaster::RenderFrame(const DrawList& list) {
    if (!frame_ || frame_->width() != ScreenW() || frame_->height() != ScreenH())
        frame_ = std::make_unique<desktop::OffscreenFrame>(ScreenW(), ScreenH());
    frame_->Render(list);
}

Color FrameRaster::FramePixel(int x, int y) {
    if (!frame_) return Color(0, 0, 0, 1);
    uint32_t p = frame_->PixelRGB(x, y);
    return Color(((p >> 16) & 255) / 255.0f, ((p >> 8) & 255) / 255.0f, (p & 255) / 255.0f, 1);
}

}  // namespace platform::headless
