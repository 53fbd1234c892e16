#include "platform/ui/LayoutCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_set>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"

namespace platform {
namespace {

constexpr uint8_t kInk = 128;      // a pixel at least half covered by a glyph is ink
constexpr float kGhost = 0.02f;    // a veiled text differing less than this from its ground is gone
constexpr float kBackdrop = 0.2f;  // a full-screen quad at least this opaque starts a panel
constexpr float kCovering = 0.9f;  // paint this opaque takes the pixels (below: a veil over them)
constexpr int kEdgeTolerance = 1;  // pixels an element may pass an edge by (rounding)

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // [x0, x1) x [y0, y1), top-left origin
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    int w() const { return x1 - x0; }
    int h() const { return y1 - y0; }
    void Add(int x, int y) {
        if (empty()) {
            *this = {x, y, x + 1, y + 1};
            return;
        }
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1);
        y1 = std::max(y1, y + 1);
    }
    Box Intersect(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Passes(const Box& outer, int tolerance) const {
        return x0 < outer.x0 - tolerance || y0 < outer.y0 - tolerance || x1 > outer.x1 + tolerance ||
               y1 > outer.y1 + tolerance;
    }
};

int ScreenW() { return std::max(1, Screen::width()); }
int ScreenH() { return std::max(1, Screen::height()); }
Box ScreenBox() { return {0, 0, ScreenW(), ScreenH()}; }

// A pixel index of a coordinate, held in a range that converts safely.
int Pixel(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::floor(std::clamp(v, -1.0e7f, 1.0e7f) + 0.5f));
}

// A box of y-up screen points as pixels, top-left origin; empty for a point that is not finite.
Box PixelBox(Vector2 lo, Vector2 hi) {
    const float h = static_cast<float>(ScreenH());
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) return {};
    return {Pixel(lo.x), Pixel(h - hi.y), Pixel(hi.x), Pixel(h - lo.y)};
}

Box QuadBox(const Vector2* c) {
    Vector2 lo = c[0], hi = c[0];
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, c[i]);
        hi = glm::max(hi, c[i]);
    }
    return PixelBox(lo, hi);
}

// A mask's clip box as pixels; an infinite side reaches as far as any box does, a NaN leaves nothing.
Box ClipBox(Vector2 lo, Vector2 hi) {
    if (std::isnan(lo.x) || std::isnan(lo.y) || std::isnan(hi.x) || std::isnan(hi.y)) return {};
    auto held = [](Vector2 v) { return glm::clamp(v, Vector2(-1.0e7f), Vector2(1.0e7f)); };
    return PixelBox(held(lo), held(hi));
}

// An image's box as it shows: under a mask, only its part inside the mask's clip box.
Box QuadBox(const DrawQuad& q) {
    const Box b = QuadBox(q.corners);
    return q.clipped ? b.Intersect(ClipBox(q.clipMin, q.clipMax)) : b;
}

// Where a text can show: the screen, and under a mask only inside its clip box.
Box TextArea(const DrawText& t) {
    const Box screen = ScreenBox();
    return t.clipped && t.camera < 0 ? screen.Intersect(ClipBox(t.clipMin, t.clipMax)) : screen;
}

// The screen box of a world sprite as its camera projects it; empty when a corner does not project.
Box SpriteBox(const DrawList& list, const DrawSprite& sp) {
    if (sp.camera < 0 || sp.camera >= static_cast<int>(list.cameras.size())) return {};
    const DrawCamera& cam = list.cameras[sp.camera];
    const float w = static_cast<float>(ScreenW()), h = static_cast<float>(ScreenH());
    Vector2 c[4];
    const Vector2 corner[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        Vector4 clip = cam.projection * cam.view * sp.world * Vector4(corner[i] * sp.size, 0, 1);
        if (!(clip.w > 1e-5f)) return {};
        const float nx = std::clamp(clip.x / clip.w, -64.0f, 64.0f), ny = std::clamp(clip.y / clip.w, -64.0f, 64.0f);
        c[i] = {(cam.viewportX + (nx * 0.5f + 0.5f) * cam.viewportW) * w,
                (cam.viewportY + (ny * 0.5f + 0.5f) * cam.viewportH) * h};
    }
    return QuadBox(c);
}

bool AncestorOrSelf(const GameObject* a, const GameObject* of) {
    if (!a || !of) return false;
    for (Transform* t = of->transform(); t; t = t->parent())
        if (t->gameObject() == a) return true;
    return false;
}

bool Allowed(const GameObject* go) { return go && go->GetComponent<AllowOverlap>(); }

std::string Shown(const std::string& s) {
    std::string out;
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80 && ++n > 24) {
            out += "...";
            break;
        }
        if (c == '\n') out += "\\n";
        else if (c == '"') out += "\\\"";
        else if (c >= 0x20) out.push_back(static_cast<char>(c));
    }
    return "\"" + out + "\"";
}

std::string Hex(const Color& c) {
    auto b = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
    return buf;
}

float Linear(float v) {
    v = Mathf::Clamp01(v);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

float Luminance(const Color& c) {
    // Frame pixels are whole bytes: their linear values come from a table.
    static const auto table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) t[i] = Linear(i / 255.0f);
        return t;
    }();
    auto lin = [&](float v) {
        const float b = v * 255.0f;
        const int i = b >= 0 && b <= 255 ? static_cast<int>(b + 0.5f) : -1;
        return i >= 0 && std::abs(b - static_cast<float>(i)) < 1e-3f ? table[i] : Linear(v);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

Color Median(const std::vector<Color>& cs) {
    std::vector<std::pair<float, size_t>> keyed(cs.size());
    for (size_t i = 0; i < cs.size(); ++i) keyed[i] = {Luminance(cs[i]), i};
    auto mid = keyed.begin() + keyed.size() / 2;
    std::nth_element(keyed.begin(), mid, keyed.end());
    return cs[mid->second];
}

struct QuadItem {
    size_t order;
    const DrawQuad* d;
    const GameObject* go;
    Box box;
    bool backdrop;
};

struct TextItem {
    size_t order;
    const DrawText* d;
    const GameObject* go;
    Coverage cov;
    std::vector<uint8_t> mine;  // per coverage pixel: the text painted it last
    std::vector<uint8_t> near;  // see NearInk
    Box ink;                    // all ink, on the screen or not
    std::vector<Box> lines;     // ink of each line
    int inkOnScreen = 0;
    int visible = 0;  // ink pixels on the screen that it painted last
    struct Cover {
        size_t item;  // position in the list's order of an item (not a text) that painted over its ink
        int pixels;
    };
    std::vector<Cover> covers;
    bool behindPanel = false;  // a full-screen backdrop is drawn after it
    bool shadow = false;       // the same text drawn again a few pixels off, later: its shadow or outline
    int shadowOf = -1;         // for a text with a shadow: that shadow's index
    bool measured = false;
    bool veiled = false;
    float contrast = 0;  // of the whole text against the median around it
    Color fg, bg;
    bool changing = false;  // an animation is still changing its alpha or size

    bool Ink(int x, int y) const { return cov.At(x, y) >= kInk; }
    // Whether a glyph touches the pixel or one next to it (an edge pixel, part glyph, part ground).
    bool NearInk(int x, int y) {
        if (near.empty()) {
            // The coverage dilated by one pixel, in its box grown by one on each side.
            near.assign(static_cast<size_t>(cov.w + 2) * (cov.h + 2), 0);
            for (int py = 0; py < cov.h; ++py)
                for (int px = 0; px < cov.w; ++px)
                    if (cov.a[static_cast<size_t>(py) * cov.w + px] > 0)
                        for (int dy = 0; dy <= 2; ++dy)
                            for (int dx = 0; dx <= 2; ++dx)
                                near[static_cast<size_t>(py + dy) * (cov.w + 2) + px + dx] = 1;
        }
        const int px = x - cov.x + 1, py = y - cov.y + 1;
        return px >= 0 && py >= 0 && px < cov.w + 2 && py < cov.h + 2 &&
               near[static_cast<size_t>(py) * (cov.w + 2) + px];
    }
    bool Visible(int x, int y) const {
        int px = x - cov.x, py = y - cov.y;
        if (px < 0 || py < 0 || px >= cov.w || py >= cov.h || x < 0 || y < 0 || x >= ScreenW() || y >= ScreenH())
            return false;
        size_t i = static_cast<size_t>(py) * cov.w + px;
        return cov.a[i] >= kInk && mine[i];
    }
};

struct Frame {
    const DrawList& list;
    LayoutRaster& raster;
    std::unordered_set<const Component*> live;
    std::vector<QuadItem> quads;
    std::vector<TextItem> texts;
    // Per position in the list's order: the object that drew the item, the index of its quad (-1: not
    // a quad), and the screen pixels it painted last (counted when first asked).
    std::vector<const GameObject*> itemGo;
    std::vector<int> quadAt;
    std::vector<int> owned;
    // Objects whose images together cover the screen: panels over the game, by their first drawn image.
    std::map<const GameObject*, size_t> panels;

    Frame(const DrawList& l, LayoutRaster& r) : list(l), raster(r) {
        for (GameObject* g : World::Get().Objects()) {
            if (g->isPendingDestroy()) continue;
            for (auto& c : g->components()) live.insert(c.get());
        }
    }
    const GameObject* Source(const Component* c) const {
        return c && live.count(c) && !c->isPendingDestroy() ? c->gameObject() : nullptr;
    }
    bool BackdropBetween(size_t after, size_t upTo) const {
        for (auto& q : quads)
            if (q.backdrop && q.order > after && q.order <= upTo) return true;
        return false;
    }
    // A panel drawn after the text, not holding it, that `q` belongs to (any such panel when q is null).
    bool PanelOver(const TextItem& t, const GameObject* q) const;
    // Whether what shows at a pixel lies over the text's ground: another text's glyphs, a UI image
    // drawn after it.
    bool Over(const TextItem& t, int x, int y) const;
    std::string Name(const GameObject* go) const { return go ? LayoutCheck::PathOf(go) : std::string("(unknown)"); }
    std::string TextName(const TextItem& t) const { return "text " + Shown(t.d->text) + " (" + Name(t.go) + ")"; }
};

bool Frame::Over(const TextItem& t, int x, int y) const {
    const uint32_t o = raster.FrameOwner(x, y);
    if (o == 0 || o > list.order.size() || o == 1 + t.order) return false;
    const DrawItem& it = list.order[o - 1];
    return it.kind == DrawItem::Kind::Text || (it.kind == DrawItem::Kind::Quad && o - 1 > t.order);
}

bool Frame::PanelOver(const TextItem& t, const GameObject* q) const {
    for (auto& [p, first] : panels)
        if (first > t.order && !AncestorOrSelf(p, t.go) && (!q || AncestorOrSelf(p, q))) return true;
    return false;
}

// Marks the panels: an object whose images (each at least kBackdrop opaque) leave no part of the
// screen uncovered, measured on a grid of 20-pixel cells.
void FindPanels(Frame& f) {
    constexpr int kCell = 20;
    const int cols = (ScreenW() + kCell - 1) / kCell, rows = (ScreenH() + kCell - 1) / kCell;
    struct Cells {
        std::vector<bool> on;
        int count = 0;
        size_t first = SIZE_MAX;
    };
    std::map<const GameObject*, Cells> under;
    for (const QuadItem& q : f.quads) {
        if (!q.go || q.d->color.a < kBackdrop) continue;
        const int c0 = std::max(0, (q.box.x0 + kCell / 2) / kCell), c1 = std::min(cols, (q.box.x1 + kCell / 2) / kCell);
        const int r0 = std::max(0, (q.box.y0 + kCell / 2) / kCell), r1 = std::min(rows, (q.box.y1 + kCell / 2) / kCell);
        if (c1 <= c0 || r1 <= r0) continue;
        for (const Transform* a = q.go->transform(); a; a = a->parent()) {
            Cells& c = under[a->gameObject()];
            if (c.on.empty()) c.on.assign(static_cast<size_t>(cols) * rows, false);
            c.first = std::min(c.first, q.order);
            for (int r = r0; r < r1; ++r)
                for (int k = c0; k < c1; ++k)
                    if (!c.on[static_cast<size_t>(r) * cols + k]) {
                        c.on[static_cast<size_t>(r) * cols + k] = true;
                        ++c.count;
                    }
        }
    }
    for (auto& [go, c] : under)
        if (go && c.count >= cols * rows) f.panels[go] = c.first;
}

// Whether something of a text's own hierarchy still shows somewhere on the screen while the text is
// wholly hidden: what holds it (its row, its button, its block; a canvas is no holder), an image or a
// model of that holder's other parts (a row's plate) or one under the text (a name tag's plate). A
// player then sees a plate with no words. Other texts and the items that cover the text do not count.
bool OwnShows(Frame& f, const TextItem& t) {
    if (!t.go) return false;
    const Transform* p = t.go->transform()->parent();
    const GameObject* holder = p ? p->gameObject() : nullptr;
    if (f.owned.empty()) {
        f.owned.assign(f.itemGo.size(), 0);
        for (int y = 0; y < ScreenH(); ++y)
            for (int x = 0; x < ScreenW(); ++x)
                if (const uint32_t o = f.raster.FrameOwner(x, y); o != 0 && o <= f.owned.size()) ++f.owned[o - 1];
    }
    const bool holds = holder && !holder->GetComponent<Canvas>();
    for (size_t i = 0; i < f.itemGo.size(); ++i) {
        const GameObject* g = f.itemGo[i];
        if (!g || f.owned[i] == 0 || i == t.order) continue;
        if (g == holder) return true;
        if (f.list.order[i].kind == DrawItem::Kind::Text) continue;
        if (std::any_of(t.covers.begin(), t.covers.end(), [&](const TextItem::Cover& c) { return c.item == i; }))
            continue;
        if (AncestorOrSelf(t.go, g) || (holds && AncestorOrSelf(holder, g))) return true;
    }
    return false;
}

// Whether an item drawn before a text in the list may still hide it: one of the world items of the
// text's own camera, which the depth test lets stand in front of it. (Anything else under its ink
// shows where the text's own paint was cut away: by a mask, by the camera's viewport.)
bool DepthCover(const Frame& f, const TextItem& t, size_t j) {
    if (t.d->camera < 0) return false;
    const DrawItem& it = f.list.order[j];
    switch (it.kind) {
        case DrawItem::Kind::Mesh:
            return it.index < f.list.meshes.size() && f.list.meshes[it.index].camera == t.d->camera;
        case DrawItem::Kind::Sprite:
            return it.index < f.list.sprites.size() && f.list.sprites[it.index].camera == t.d->camera;
        case DrawItem::Kind::Line:
            return it.index < f.list.lines.size() && f.list.lines[it.index].camera == t.d->camera;
        default: return false;
    }
}

// Whether a tween or an animator is changing a text: any tween on its own object, a tween moving,
// turning or scaling an object holding it or fading its canvas group, or an animator's clip still
// playing with a track on it or on an object holding it (a fade, a pop-up, a panel sliding in).
bool Animated(const GameObject* go) {
    std::vector<GameObject*> chain;  // the text's object, then those holding it
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()) chain.push_back(t->gameObject());
    for (size_t i = 0; i < chain.size(); ++i) {
        GameObject* g = chain[i];
        if (i == 0 ? Tweens::IsTweening(g) : Tweens::IsTweening(g->transform())) return true;
        if (auto* group = g->GetComponent<CanvasGroup>(); group && Tweens::IsTweening(group)) return true;
        auto* a = g->GetComponent<Animator>();
        if (!a || !a->enabled() || !a->controller() || a->speed() == 0) continue;
        const AnimState* state = nullptr;
        for (const AnimState& st : a->controller()->states)
            if (st.name == a->currentStateName()) state = &st;
        if (!state || !state->clip || !(state->loop || a->normalizedTime() < 1)) continue;
        // The paths from the animator's object down to each object of the chain below it.
        std::vector<std::string> paths{""};
        for (size_t k = i; k-- > 0;)
            paths.push_back(paths.back() + (paths.back().empty() ? "" : "/") + chain[k]->name());
        for (const AnimTrack& track : state->clip->tracks)
            if (std::find(paths.begin(), paths.end(), track.path) != paths.end()) return true;
    }
    return false;
}

bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

const Component* SourceOf(const DrawList& list, const DrawItem& it) {
    switch (it.kind) {
        case DrawItem::Kind::Mesh: return it.index < list.meshes.size() ? list.meshes[it.index].source : nullptr;
        case DrawItem::Kind::Sprite: return it.index < list.sprites.size() ? list.sprites[it.index].source : nullptr;
        case DrawItem::Kind::Line: return it.index < list.lines.size() ? list.lines[it.index].source : nullptr;
        case DrawItem::Kind::Text: return it.index < list.texts.size() ? list.texts[it.index].source : nullptr;
        case DrawItem::Kind::Quad: return it.index < list.quads.size() ? list.quads[it.index].source : nullptr;
    }
    return nullptr;
}

void Gather(Frame& f, const std::function<bool(const std::string&)>& want) {
    const Box screen = ScreenBox();
    f.raster.RenderFrame(f.list);
    const size_t n = f.list.order.size();
    f.itemGo.assign(n, nullptr);
    f.quadAt.assign(n, -1);
    for (size_t i = 0; i < n; ++i) {
        const DrawItem& it = f.list.order[i];
        f.itemGo[i] = f.Source(SourceOf(f.list, it));
        if (it.kind == DrawItem::Kind::Quad && it.index < f.list.quads.size()) {
            const DrawQuad& q = f.list.quads[it.index];
            Box b = QuadBox(q);
            bool full = b.x0 <= screen.x0 + 1 && b.y0 <= screen.y0 + 1 && b.x1 >= screen.x1 - 1 &&
                        b.y1 >= screen.y1 - 1 && q.fillAmount >= 1 && q.shape != SpriteShape::Ring &&
                        q.shape != SpriteShape::Circle;
            f.quadAt[i] = static_cast<int>(f.quads.size());
            f.quads.push_back({i, &q, f.itemGo[i], b, full && q.color.a >= kBackdrop});
        } else if (it.kind == DrawItem::Kind::Text && it.index < f.list.texts.size()) {
            const DrawText& t = f.list.texts[it.index];
            if (t.color.a <= 0.01f || Blank(t.text) || (want && !want(t.text))) continue;
            TextItem ti{};
            ti.order = i;
            ti.d = &t;
            ti.go = f.itemGo[i];
            ti.cov = f.raster.TextCoverage(f.list, t);
            // Only the block's part on the screen and a margin around it is walked: a line far wider
            // than the screen holds mostly pixels that no rule looks at.
            const Coverage& c = ti.cov;
            const Box walk = Box{c.x, c.y, c.x + c.w, c.y + c.h}.Intersect(
                {-Coverage::kMargin, -Coverage::kMargin, screen.x1 + Coverage::kMargin, screen.y1 + Coverage::kMargin});
            std::vector<bool> rowInk(std::max(0, walk.h()), false);
            for (int sy = walk.y0; sy < walk.y1; ++sy) {
                const uint8_t* row = c.a.data() + static_cast<size_t>(sy - c.y) * c.w - c.x;
                for (int sx = walk.x0; sx < walk.x1; ++sx)
                    if (row[sx] >= kInk) {
                        ti.ink.Add(sx, sy);
                        rowInk[sy - walk.y0] = true;
                        if (sx >= 0 && sy >= 0 && sx < screen.x1 && sy < screen.y1) ++ti.inkOnScreen;
                    }
            }
            if (ti.ink.empty()) continue;
            // Lines: runs of rows with ink, each boxed by its own ink.
            for (int y = 0; y < walk.h();) {
                if (!rowInk[y]) {
                    ++y;
                    continue;
                }
                Box line;
                for (; y < walk.h() && rowInk[y]; ++y) {
                    const uint8_t* row = c.a.data() + static_cast<size_t>(walk.y0 + y - c.y) * c.w - c.x;
                    for (int sx = walk.x0; sx < walk.x1; ++sx)
                        if (row[sx] >= kInk) line.Add(sx, walk.y0 + y);
                }
                ti.lines.push_back(line);
            }
            // Ink reaching into the margin past a screen edge goes on as far as the block does there.
            const Box block = c.blockW > 0 ? Box{c.blockX, c.blockY, c.blockX + c.blockW, c.blockY + c.blockH}
                                           : Box{c.x, c.y, c.x + c.w, c.y + c.h};
            if (ti.ink.x0 < screen.x0 && block.x0 < walk.x0) ti.ink.x0 = block.x0;
            if (ti.ink.y0 < screen.y0 && block.y0 < walk.y0) ti.ink.y0 = block.y0;
            if (ti.ink.x1 > screen.x1 && block.x1 > walk.x1) ti.ink.x1 = block.x1;
            if (ti.ink.y1 > screen.y1 && block.y1 > walk.y1) ti.ink.y1 = block.y1;
            f.texts.push_back(std::move(ti));
        }
    }
    FindPanels(f);
    // Each ink pixel: the text's own, or painted over by what the renderer drew there.
    for (TextItem& t : f.texts) {
        t.mine.assign(t.cov.a.size(), 0);
        std::map<size_t, int> over;
        // Ink beyond the text's mask is never drawn: nothing painted there covers it.
        const Box on = t.ink.Intersect(TextArea(*t.d));
        for (int y = on.y0; y < on.y1; ++y)
            for (int x = on.x0; x < on.x1; ++x) {
                const size_t idx = static_cast<size_t>(y - t.cov.y) * t.cov.w + (x - t.cov.x);
                if (t.cov.a[idx] < kInk) continue;
                const uint32_t o = f.raster.FrameOwner(x, y);
                if (o == 1 + t.order) {
                    t.mine[idx] = 1;
                    ++t.visible;
                } else if (o != 0 && o <= n && (o - 1 > t.order || DepthCover(f, t, o - 1))) {
                    ++over[o - 1];
                }
            }
        // Texts over texts are judged on their own; an image, model or line of the text's own
        // hierarchy (its button, its plate) is part of it.
        for (auto& [j, pixels] : over) {
            if (f.list.order[j].kind == DrawItem::Kind::Text) continue;
            const GameObject* g = f.itemGo[j];
            if (g && (AncestorOrSelf(g, t.go) || (f.quadAt[j] < 0 && AncestorOrSelf(t.go, g)))) continue;
            t.covers.push_back({j, pixels});
        }
        for (auto& q : f.quads)
            if (q.backdrop && q.order > t.order) t.behindPanel = true;
        if (f.PanelOver(t, nullptr)) t.behindPanel = true;
    }
}

// The text's drawn colour and the median of what surrounds its glyphs, both read from the frame.
void Measure(Frame& f, TextItem& t) {
    if (t.measured) return;
    t.measured = true;
    Box vis;
    for (int y = std::max(0, t.ink.y0); y < std::min(ScreenH(), t.ink.y1); ++y)
        for (int x = std::max(0, t.ink.x0); x < std::min(ScreenW(), t.ink.x1); ++x)
            if (t.Visible(x, y)) vis.Add(x, y);
    if (vis.empty()) return;
    std::vector<Color> fg, bg;
    for (uint8_t core : {uint8_t(230), uint8_t(160), kInk}) {
        fg.clear();
        for (int y = vis.y0; y < vis.y1; ++y)
            for (int x = vis.x0; x < vis.x1; ++x)
                if (t.Visible(x, y) && t.cov.At(x, y) >= core) fg.push_back(f.raster.FramePixel(x, y));
        if (fg.size() >= 4) break;
    }
    // Cut by a mask, a text stands on what is inside the mask, not on the page around it.
    const Box around = Box{vis.x0 - 2, vis.y0 - 2, vis.x1 + 2, vis.y1 + 2}.Intersect(TextArea(*t.d));
    for (int y = around.y0; y < around.y1; ++y)
        for (int x = around.x0; x < around.x1; ++x) {
            if (!t.NearInk(x, y)) bg.push_back(f.raster.FramePixel(x, y));
        }
    if (fg.empty() || bg.size() < 8) return;
    t.fg = Median(fg);
    t.bg = Median(bg);
    t.contrast = LayoutCheck::Contrast(t.fg, t.bg);
    // Glyphs that do not show the text's own colour (over what is behind them) lie under a veil drawn
    // later: a panel's translucent body, a dimmed world.
    const Color& c = t.d->color;
    const float a = Mathf::Clamp01(c.a);
    Color own(c.r * a + t.bg.r * (1 - a), c.g * a + t.bg.g * (1 - a), c.b * a + t.bg.b * (1 - a), 1);
    t.veiled = std::max({std::abs(own.r - t.fg.r), std::abs(own.g - t.fg.g), std::abs(own.b - t.fg.b)}) > 0.25f;
}

struct Part {
    float contrast = 0;  // 0: no part could be measured
    Color fg, bg;
};

// The worst part of a text: each line cut in square cells half a glyph on a side (a glyph's upper and
// lower halves, its left and right), each holding a real share of the visible ink, each judged by its
// glyphs' colour against the ground right behind them (the pixels of the cell and a 2-pixel rim that
// no glyph touches). `shade`, when given, is the colour of the
// text's own shadow: a part whose glyphs stand out from it reads on any ground.
Part WorstPart(Frame& f, TextItem& t, const Color* shade) {
    Measure(f, t);
    // A part cut away by a mask is not there to read: cells and their ground stay inside the mask.
    const Box screen = TextArea(*t.d);
    std::vector<Box> cells;
    for (const Box& line : t.lines) {
        const int side = std::max(4, (line.h() + 1) / 2);
        for (int y = line.y0; y < line.y1; y += side)
            for (int x = line.x0; x < line.x1; x += side)
                cells.push_back({x, y, std::min(line.x1, x + side), std::min(line.y1, y + side)});
    }
    if (cells.empty()) return {};
    const int share = std::max(6, t.visible / static_cast<int>(2 * cells.size()));
    Part worst;
    std::vector<Color> fg, bg;
    for (const Box& cell : cells) {
        const Box in = cell.Intersect(screen);
        if (in.empty()) continue;
        int ink = 0;
        for (int y = in.y0; y < in.y1; ++y)
            for (int x = in.x0; x < in.x1; ++x) ink += t.Visible(x, y);
        if (ink < share) continue;
        for (uint8_t core : {uint8_t(230), uint8_t(160), kInk}) {
            fg.clear();
            for (int y = in.y0; y < in.y1; ++y)
                for (int x = in.x0; x < in.x1; ++x)
                    if (t.Visible(x, y) && t.cov.At(x, y) >= core) fg.push_back(f.raster.FramePixel(x, y));
            if (fg.size() >= 3) break;
        }
        bg.clear();
        const Box around = Box{cell.x0 - 2, cell.y0 - 2, cell.x1 + 2, cell.y1 + 2}.Intersect(screen);
        for (int y = around.y0; y < around.y1; ++y)
            for (int x = around.x0; x < around.x1; ++x) {
                if (!t.NearInk(x, y) && !f.Over(t, x, y)) bg.push_back(f.raster.FramePixel(x, y));
            }
        if (fg.empty() || bg.size() < 6) continue;
        // The ground as the worst quarter of it reads: a glyph is lost where a real share of what is
        // right behind it comes close to its colour, whatever the rest of the cell shows.
        Part p{0, Median(fg), {}};
        std::vector<std::pair<float, size_t>> byContrast(bg.size());
        const float lf = Luminance(p.fg);
        for (size_t i = 0; i < bg.size(); ++i) {
            const float lb = Luminance(bg[i]);
            byContrast[i] = {(std::max(lf, lb) + 0.05f) / (std::min(lf, lb) + 0.05f), i};
        }
        auto q = byContrast.begin() + byContrast.size() / 4;
        std::nth_element(byContrast.begin(), q, byContrast.end());
        p.bg = bg[q->second];
        p.contrast = q->first;
        if (shade) {
            const float a = Mathf::Clamp01(shade->a);
            Color s(shade->r * a + p.bg.r * (1 - a), shade->g * a + p.bg.g * (1 - a), shade->b * a + p.bg.b * (1 - a),
                    1);
            if (LayoutCheck::Contrast(p.fg, s) >= LayoutCheck::kMinContrast) continue;
        }
        if (worst.contrast == 0 || p.contrast < worst.contrast) worst = p;
    }
    return worst;
}

// Behind a full-screen panel's backdrop, or under a veil, a text counts only while it still shows
// through it (as a ghost, even where it no longer reads).
bool ShowsThrough(Frame& f, TextItem& t) {
    if (t.visible == 0) return false;
    Measure(f, t);
    const float d = std::max({std::abs(t.fg.r - t.bg.r), std::abs(t.fg.g - t.bg.g), std::abs(t.fg.b - t.bg.b)});
    return !(t.behindPanel || t.veiled) || (t.contrast > 0 && d >= kGhost);
}

std::vector<const GameObject*> MasksAbove(const GameObject* go) {
    std::vector<const GameObject*> out;
    if (!go) return out;
    for (Transform* t = go->transform()->parent(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (!g) continue;
        auto* m = g->GetComponent<RectMask2D>();
        if (m && m->enabled() && dynamic_cast<RectTransform*>(t)) out.push_back(g);
    }
    return out;
}

Box MaskBox(const GameObject* m) {
    Rect r = static_cast<RectTransform*>(m->transform())->ScreenRect();
    return PixelBox({r.xMin(), r.yMin()}, {r.xMax(), r.yMax()});
}

}  // namespace

std::string LayoutCheck::PathOf(const GameObject* go) {
    std::vector<std::string> names;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()) names.push_back(t->gameObject()->name());
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
    return out;
}

float LayoutCheck::Contrast(const Color& a, const Color& b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<std::string> LayoutCheck::DrawnTexts(const DrawList& list, LayoutRaster& raster,
                                                 const std::function<bool(const std::string&)>& want) {
    Frame f(list, raster);
    Gather(f, want);
    std::vector<std::string> out;
    for (auto& t : f.texts)
        if (ShowsThrough(f, t)) out.push_back(t.d->text);
    return out;
}

bool TextLook::operator==(const TextLook& o) const {
    auto same = [](float a, float b) { return std::abs(a - b) <= 1e-3f * std::max(1.0f, std::abs(b)); };
    return std::abs(alpha - o.alpha) <= 0.5f / 255 && same(sizeX, o.sizeX) && same(sizeY, o.sizeY);
}

bool TextLook::MovedFrom(const TextLook& before) const {
    return onScreenSpace && before.onScreenSpace && (std::abs(x - before.x) > 0.5f || std::abs(y - before.y) > 0.5f);
}

TextLooks LayoutCheck::Looks(const DrawList& list) {
    TextLooks out;
    for (const DrawText& d : list.texts) {
        if (!d.source) continue;
        TextLook l;
        l.alpha = d.color.a;
        if (d.camera < 0) {
            l.sizeX = d.rectMax.x - d.rectMin.x;
            l.sizeY = d.fontSize;
            l.onScreenSpace = true;
            l.x = d.rectMin.x;
            l.y = d.rectMin.y;
        } else {
            l.sizeX = d.fontSize * glm::length(Vector3(d.world[0]));
            l.sizeY = d.fontSize * glm::length(Vector3(d.world[1]));
        }
        out[d.source] = l;
    }
    // The images too: a veil fading over a text changes how it reads.
    for (const DrawQuad& q : list.quads) {
        if (!q.source) continue;
        Vector2 lo = glm::min(glm::min(q.corners[0], q.corners[1]), glm::min(q.corners[2], q.corners[3]));
        Vector2 hi = glm::max(glm::max(q.corners[0], q.corners[1]), glm::max(q.corners[2], q.corners[3]));
        // Under a mask: the part that shows.
        if (q.clipped) {
            lo = glm::max(lo, q.clipMin);
            hi = glm::max(lo, glm::min(hi, q.clipMax));
        }
        out[q.source] = {q.color.a, hi.x - lo.x, hi.y - lo.y, true, lo.x, lo.y};
    }
    for (const DrawSprite& sp : list.sprites)
        if (sp.source)
            out[sp.source] = {sp.color.a, sp.size.x * glm::length(Vector3(sp.world[0])),
                              sp.size.y * glm::length(Vector3(sp.world[1]))};
    return out;
}

std::vector<LayoutFinding> LayoutCheck::Check(const DrawList& list, LayoutRaster& raster, const CheckOptions& options) {
    Frame f(list, raster);
    Gather(f, {});
    const TextLooks now = options.previousFrame || options.lastChecked ? Looks(list) : TextLooks{};
    // Whether an item looks otherwise than in the frame before (or is new there) or than when last checked.
    auto changed = [&](const Component* source) {
        auto at = now.find(source);
        if (!source || at == now.end()) return false;
        if (options.previousFrame) {
            auto was = options.previousFrame->find(source);
            if (was == options.previousFrame->end() || !(was->second == at->second)) return true;
        }
        if (options.lastChecked) {
            auto was = options.lastChecked->find(source);
            if (was != options.lastChecked->end() && !(was->second == at->second)) return true;
        }
        return false;
    };
    // A screen-space item that stood elsewhere in the frame before: sliding in or out.
    auto moved = [&](const Component* source) {
        if (!source || !options.previousFrame) return false;
        auto at = now.find(source), was = options.previousFrame->find(source);
        return at != now.end() && was != options.previousFrame->end() && at->second.MovedFrom(was->second);
    };
    // A scene fading in or out: a cover over most of the screen being faded or scaled. Every text
    // then reads otherwise in the next frame.
    bool transition = false;
    const Box screenBox = ScreenBox();
    const long half = static_cast<long>(screenBox.w()) * screenBox.h() / 2;
    for (size_t i = 0; i < list.order.size() && !transition; ++i) {
        const DrawItem& it = list.order[i];
        Box b;
        if (it.kind == DrawItem::Kind::Quad && it.index < list.quads.size()) b = QuadBox(list.quads[it.index]);
        else if (it.kind == DrawItem::Kind::Sprite && it.index < list.sprites.size())
            b = SpriteBox(list, list.sprites[it.index]);
        else continue;
        b = b.Intersect(screenBox);
        if (b.empty() || static_cast<long>(b.w()) * b.h() < half) continue;
        transition = changed(SourceOf(list, it));
    }
    for (TextItem& t : f.texts) {
        t.changing = transition || Animated(t.go) || changed(t.d->source);
        // Under a veil that is fading (a cover lifting off a scene, a dim coming over it).
        for (const QuadItem& q : f.quads)
            if (!t.changing && q.order > t.order && q.d->color.a < kCovering && !q.box.Intersect(t.ink).empty())
                t.changing = Animated(q.go) || changed(q.d->source);
    }
    std::vector<LayoutFinding> out;
    const Box screen = ScreenBox();
    auto add = [&](std::string m) { out.push_back({std::move(m)}); };

    for (size_t i = 0; i < f.texts.size(); ++i)
        for (size_t j = i + 1; j < f.texts.size() && !f.texts[i].shadow; ++j) {
            const TextItem &a = f.texts[i], &b = f.texts[j];
            float slack = std::max(3.0f, 0.15f * std::max(a.d->fontSize, b.d->fontSize));
            f.texts[i].shadow = a.d->text == b.d->text && std::abs(a.d->fontSize - b.d->fontSize) < 1 &&
                                std::abs(a.ink.x0 - b.ink.x0) <= slack && std::abs(a.ink.y0 - b.ink.y0) <= slack;
            if (f.texts[i].shadow) f.texts[j].shadowOf = static_cast<int>(i);
        }

    for (size_t i = 0; i < f.texts.size(); ++i) {
        TextItem& t = f.texts[i];
        const std::string name = f.TextName(t);
        // Painted over by an image that is not part of a panel covering the game.
        // (A text that does not read through a veil over it is hidden already.)
        if (t.changing) continue;
        if (!Allowed(t.go) && !t.covers.empty() && (t.visible == 0 || ShowsThrough(f, t)))
            for (auto& c : t.covers) {
                const GameObject* g = f.itemGo[c.item];
                if (Allowed(g) || f.BackdropBetween(t.order, c.item) || f.PanelOver(t, g)) continue;
                const int qi = f.quadAt[c.item];
                if (qi >= 0) {
                    const QuadItem& q = f.quads[qi];
                    // An image sliding in or out passes over what it crosses; it is judged where it rests.
                    if (moved(q.d->source)) continue;
                    // A band across the screen's edge frames the play field: the world passes under it.
                    const bool band =
                        (q.box.x0 <= 1 && q.box.x1 >= screen.x1 - 1 && (q.box.y0 <= 1 || q.box.y1 >= screen.y1 - 1)) ||
                        (q.box.y0 <= 1 && q.box.y1 >= screen.y1 - 1 && (q.box.x0 <= 1 || q.box.x1 >= screen.x1 - 1));
                    if (band && t.d->camera >= 0) continue;
                }
                if (c.pixels < std::max(3, t.inkOnScreen / 50)) continue;
                // Wholly hidden, a text is missed only where something of its own still shows.
                if (t.visible == 0 && !OwnShows(f, t)) continue;
                const DrawItem::Kind k = f.list.order[c.item].kind;
                const char* what = k == DrawItem::Kind::Quad     ? "image "
                                   : k == DrawItem::Kind::Sprite ? "world image "
                                   : k == DrawItem::Kind::Mesh   ? "model "
                                                                 : "line ";
                add(name + " is covered by " + what + f.Name(g));
            }
        if (t.visible == 0) continue;
        const bool sliding = t.d->camera < 0 && moved(t.d->source);
        if (!sliding && t.ink.Passes(screen, 0)) add(name + " is partly outside the screen");
        for (const GameObject* m : sliding ? std::vector<const GameObject*>{} : MasksAbove(t.go)) {
            // A scroll view's rows pass its edges as they scroll, cut cleanly by its mask; under a
            // fixed mask a cut label does not fit.
            if (m->GetComponent<ScrollRect>()) continue;
            Box mb = MaskBox(m);
            if (t.ink.Passes(mb, kEdgeTolerance)) {
                add(name + " is partly outside the mask of " + f.Name(m));
                break;
            }
        }
        if (!t.behindPanel && !t.shadow) {
            Measure(f, t);
            // A shadow or outline that stands out from the glyphs makes them read on any ground.
            const Color* shade = t.shadowOf >= 0 ? &f.texts[t.shadowOf].d->color : nullptr;
            const Part worst = t.veiled ? Part{} : WorstPart(f, t, shade);
            if (worst.contrast > 0 && worst.contrast < kMinContrast) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.2f:1", static_cast<double>(worst.contrast));
                add(name + " has contrast " + buf + " (" + Hex(worst.fg) + " on " + Hex(worst.bg) + ")");
            }
            if (t.cov.capHeight > 0 && t.cov.capHeight < kMinCapHeight)
                add(name + " is too small to read (capitals " + std::to_string(t.cov.capHeight) + " px high, under " +
                    std::to_string(kMinCapHeight) + ")");
        }
    }

    // Text over text: glyph boxes of two objects' lines that meet where both still show.
    for (size_t i = 0; i < f.texts.size(); ++i) {
        TextItem& a = f.texts[i];
        if (a.visible == 0 || a.shadow || a.changing || Allowed(a.go)) continue;
        for (size_t j = i + 1; j < f.texts.size(); ++j) {
            TextItem& b = f.texts[j];
            if (b.visible == 0 || b.changing || Allowed(b.go) || (a.go && a.go == b.go)) continue;
            if (a.ink.Intersect(b.ink).empty()) continue;
            bool meet = false;
            for (const Box& la : a.lines)
                for (const Box& lb : b.lines) {
                    Box in = la.Intersect(lb).Intersect(screen);
                    if (meet || in.w() < 2 || in.h() < 2) continue;
                    int na = 0, nb = 0;
                    for (int y = in.y0; y < in.y1; ++y)
                        for (int x = in.x0; x < in.x1; ++x) {
                            na += a.Visible(x, y);
                            nb += b.Visible(x, y);
                        }
                    meet = na >= 2 && nb >= 2;
                }
            if (!meet || !ShowsThrough(f, a)) continue;
            add(f.TextName(a) + " is under " + f.TextName(b));
        }
    }

    // Buttons that reach past the screen or their mask.
    for (const QuadItem& q : f.quads) {
        if (!q.go || !q.go->GetComponent<Selectable>() || q.d->color.a <= 0.05f || moved(q.d->source)) continue;
        auto* rt = dynamic_cast<RectTransform*>(q.go->transform());
        if (!rt) continue;
        auto c = rt->ScreenCorners();
        Vector2 cs[4] = {c[0], c[1], c[2], c[3]};
        Box b = QuadBox(cs);
        // Under a scroll view only the part inside its mask shows; that part is what meets the screen.
        Box shown = b;
        for (const GameObject* m : MasksAbove(q.go))
            if (m->GetComponent<ScrollRect>()) shown = shown.Intersect(MaskBox(m));
        if (shown.Intersect(screen).empty()) continue;
        if (shown.Passes(screen, kEdgeTolerance)) add("button " + f.Name(q.go) + " is partly outside the screen");
        for (const GameObject* m : MasksAbove(q.go)) {
            // A scroll view's items pass its edges as they scroll, cut cleanly by its mask.
            if (m->GetComponent<ScrollRect>()) continue;
            Box mb = MaskBox(m);
            if (!b.Intersect(mb).empty() && b.Passes(mb, kEdgeTolerance)) {
                add("button " + f.Name(q.go) + " is partly outside the mask of " + f.Name(m));
                break;
            }
        }
    }
    return out;
}

}  // namespace platform
