#include "platform/ui/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_set>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {
namespace {

constexpr uint8_t kInk = 128;      // a pixel at least half covered by a glyph is ink
constexpr float kOpaque = 0.9f;    // an image at least this opaque hides what is under it
constexpr float kBackdrop = 0.2f;  // a full-screen quad at least this opaque starts a panel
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

// A box of y-up screen points as pixels, top-left origin.
Box PixelBox(Vector2 lo, Vector2 hi) {
    const int h = ScreenH();
    return {static_cast<int>(std::floor(lo.x + 0.5f)), static_cast<int>(std::floor(h - hi.y + 0.5f)),
            static_cast<int>(std::floor(hi.x + 0.5f)), static_cast<int>(std::floor(h - lo.y + 0.5f))};
}

Box QuadBox(const Vector2* c) {
    Vector2 lo = c[0], hi = c[0];
    for (int i = 1; i < 4; ++i) {
        lo = glm::min(lo, c[i]);
        hi = glm::max(hi, c[i]);
    }
    return PixelBox(lo, hi);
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
        else if (c >= 0x20 || c >= 0x80) out.push_back(static_cast<char>(c));
    }
    return "\"" + out + "\"";
}

std::string Hex(const Color& c) {
    auto b = [](float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
    return buf;
}

float Luminance(const Color& c) {
    auto lin = [](float v) {
        v = Mathf::Clamp01(v);
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

Color Median(std::vector<Color>& cs) {
    auto mid = cs.begin() + cs.size() / 2;
    std::nth_element(cs.begin(), mid, cs.end(),
                     [](const Color& a, const Color& b) { return Luminance(a) < Luminance(b); });
    return *mid;
}

struct QuadItem {
    size_t order;
    const DrawQuad* d;
    const GameObject* go;
    Box box;
    bool backdrop;
    bool opaque;
};

struct TextItem {
    size_t order;
    const DrawText* d;
    const GameObject* go;
    Coverage cov;
    std::vector<uint8_t> hidden;  // per coverage pixel: painted over by an opaque image drawn later
    Box ink;                      // all ink, on the screen or not
    std::vector<Box> lines;       // ink of each line
    int inkOnScreen = 0;
    int visible = 0;  // ink pixels on the screen and not painted over
    struct Cover {
        size_t quad;  // index into the quads
        int pixels;
    };
    std::vector<Cover> covers;
    bool behindPanel = false;  // a full-screen backdrop is drawn after it
    bool shadow = false;       // the same text drawn again a few pixels off, later: its shadow or outline
    bool measured = false;
    float contrast = 0;
    Color fg, bg;

    bool Ink(int x, int y) const { return cov.At(x, y) >= kInk; }
    bool Visible(int x, int y) const {
        int px = x - cov.x, py = y - cov.y;
        if (px < 0 || py < 0 || px >= cov.w || py >= cov.h || x < 0 || y < 0 || x >= ScreenW() || y >= ScreenH())
            return false;
        size_t i = static_cast<size_t>(py) * cov.w + px;
        return cov.a[i] >= kInk && !hidden[i];
    }
};

struct Frame {
    const DrawList& list;
    LayoutRaster& raster;
    std::unordered_set<const Component*> live;
    std::vector<QuadItem> quads;
    std::vector<TextItem> texts;
    std::map<size_t, Coverage> quadCov;
    bool rendered = false;

    Frame(const DrawList& l, LayoutRaster& r) : list(l), raster(r) {
        for (GameObject* g : World::Get().Objects()) {
            if (g->isPendingDestroy()) continue;
            for (auto& c : g->components()) live.insert(c.get());
        }
    }
    const GameObject* Source(const Component* c) const {
        return c && live.count(c) && !c->isPendingDestroy() ? c->gameObject() : nullptr;
    }
    const Coverage& QuadCov(size_t qi) {
        auto it = quadCov.find(qi);
        if (it == quadCov.end()) it = quadCov.emplace(qi, raster.QuadCoverage(*quads[qi].d)).first;
        return it->second;
    }
    bool BackdropBetween(size_t after, size_t upTo) const {
        for (auto& q : quads)
            if (q.backdrop && q.order > after && q.order <= upTo) return true;
        return false;
    }
    std::string Name(const GameObject* go) const { return go ? LayoutCheck::PathOf(go) : std::string("(unknown)"); }
    std::string TextName(const TextItem& t) const { return "text " + Shown(t.d->text) + " (" + Name(t.go) + ")"; }
};

bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

void Gather(Frame& f, const std::function<bool(const std::string&)>& want) {
    const Box screen = ScreenBox();
    for (size_t i = 0; i < f.list.order.size(); ++i) {
        const DrawItem& it = f.list.order[i];
        if (it.kind == DrawItem::Kind::Quad && it.index < f.list.quads.size()) {
            const DrawQuad& q = f.list.quads[it.index];
            Box b = QuadBox(q.corners);
            bool full = b.x0 <= screen.x0 + 1 && b.y0 <= screen.y0 + 1 && b.x1 >= screen.x1 - 1 &&
                        b.y1 >= screen.y1 - 1 && q.fillAmount >= 1 && q.shape != SpriteShape::Ring &&
                        q.shape != SpriteShape::Circle;
            f.quads.push_back({i, &q, f.Source(q.source), b, full && q.color.a >= kBackdrop, q.color.a >= kOpaque});
        } else if (it.kind == DrawItem::Kind::Text && it.index < f.list.texts.size()) {
            const DrawText& t = f.list.texts[it.index];
            if (t.color.a <= 0.01f || Blank(t.text) || (want && !want(t.text))) continue;
            TextItem ti{};
            ti.order = i;
            ti.d = &t;
            ti.go = f.Source(t.source);
            ti.cov = f.raster.TextCoverage(f.list, t);
            ti.hidden.assign(ti.cov.a.size(), 0);
            std::vector<bool> rowInk(ti.cov.h, false);
            for (int y = 0; y < ti.cov.h; ++y)
                for (int x = 0; x < ti.cov.w; ++x)
                    if (ti.cov.a[static_cast<size_t>(y) * ti.cov.w + x] >= kInk) {
                        int sx = ti.cov.x + x, sy = ti.cov.y + y;
                        ti.ink.Add(sx, sy);
                        rowInk[y] = true;
                        if (sx >= 0 && sy >= 0 && sx < screen.x1 && sy < screen.y1) ++ti.inkOnScreen;
                    }
            if (ti.ink.empty()) continue;
            // Lines: runs of rows with ink, each boxed by its own ink.
            for (int y = 0; y < ti.cov.h;) {
                if (!rowInk[y]) {
                    ++y;
                    continue;
                }
                Box line;
                for (; y < ti.cov.h && rowInk[y]; ++y)
                    for (int x = 0; x < ti.cov.w; ++x)
                        if (ti.cov.a[static_cast<size_t>(y) * ti.cov.w + x] >= kInk)
                            line.Add(ti.cov.x + x, ti.cov.y + y);
                ti.lines.push_back(line);
            }
            f.texts.push_back(std::move(ti));
        }
    }
    // What later opaque images paint over.
    for (TextItem& t : f.texts) {
        for (size_t qi = 0; qi < f.quads.size(); ++qi) {
            const QuadItem& q = f.quads[qi];
            if (q.order < t.order || !q.opaque) continue;
            if (q.backdrop) t.behindPanel = true;
            Box in = q.box.Intersect(t.ink).Intersect(screen);
            if (in.empty() || (q.go && AncestorOrSelf(q.go, t.go))) continue;
            const Coverage& qc = f.QuadCov(qi);
            int n = 0;
            for (int y = in.y0; y < in.y1; ++y)
                for (int x = in.x0; x < in.x1; ++x) {
                    int px = x - t.cov.x, py = y - t.cov.y;
                    size_t idx = static_cast<size_t>(py) * t.cov.w + px;
                    if (t.cov.a[idx] >= kInk && !t.hidden[idx] && qc.At(x, y) >= kInk) {
                        t.hidden[idx] = 1;
                        ++n;
                    }
                }
            if (n) t.covers.push_back({qi, n});
        }
        for (auto& q : f.quads)
            if (q.backdrop && q.order > t.order) t.behindPanel = true;
        for (int y = std::max(0, t.ink.y0); y < std::min(screen.y1, t.ink.y1); ++y)
            for (int x = std::max(0, t.ink.x0); x < std::min(screen.x1, t.ink.x1); ++x)
                if (t.Visible(x, y)) ++t.visible;
    }
}

// The text's drawn colour and the median of what surrounds its glyphs, both read from the frame.
void Measure(Frame& f, TextItem& t) {
    if (t.measured) return;
    t.measured = true;
    if (!f.rendered) {
        f.raster.RenderFrame(f.list);
        f.rendered = true;
    }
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
    Box around = vis.Intersect({vis.x0 - 2, vis.y0 - 2, vis.x1 + 2, vis.y1 + 2});
    around = Box{vis.x0 - 2, vis.y0 - 2, vis.x1 + 2, vis.y1 + 2}.Intersect(ScreenBox());
    for (int y = around.y0; y < around.y1; ++y)
        for (int x = around.x0; x < around.x1; ++x) {
            bool nearInk = false;
            for (int dy = -1; dy <= 1 && !nearInk; ++dy)
                for (int dx = -1; dx <= 1 && !nearInk; ++dx) nearInk = t.cov.At(x + dx, y + dy) > 0;
            if (!nearInk) bg.push_back(f.raster.FramePixel(x, y));
        }
    if (fg.empty() || bg.size() < 8) return;
    t.fg = Median(fg);
    t.bg = Median(bg);
    t.contrast = LayoutCheck::Contrast(t.fg, t.bg);
}

// Behind a full-screen panel's backdrop a text counts only while it still reads through it.
bool ShowsThroughPanel(Frame& f, TextItem& t) {
    if (!t.behindPanel) return true;
    Measure(f, t);
    return t.contrast >= LayoutCheck::kMinContrast;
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
        if (t.visible > 0) out.push_back(t.d->text);
    return out;
}

std::vector<LayoutFinding> LayoutCheck::Check(const DrawList& list, LayoutRaster& raster) {
    Frame f(list, raster);
    Gather(f, {});
    std::vector<LayoutFinding> out;
    const Box screen = ScreenBox();
    auto add = [&](std::string m) { out.push_back({std::move(m)}); };

    for (size_t i = 0; i < f.texts.size(); ++i)
        for (size_t j = i + 1; j < f.texts.size() && !f.texts[i].shadow; ++j) {
            const TextItem &a = f.texts[i], &b = f.texts[j];
            float slack = std::max(3.0f, 0.15f * std::max(a.d->fontSize, b.d->fontSize));
            f.texts[i].shadow = a.d->text == b.d->text && std::abs(a.d->fontSize - b.d->fontSize) < 1 &&
                                std::abs(a.ink.x0 - b.ink.x0) <= slack && std::abs(a.ink.y0 - b.ink.y0) <= slack;
        }

    for (size_t i = 0; i < f.texts.size(); ++i) {
        TextItem& t = f.texts[i];
        const std::string name = f.TextName(t);
        // Painted over by an image that is not part of a panel covering the game.
        if (!Allowed(t.go))
            for (auto& c : t.covers) {
                const QuadItem& q = f.quads[c.quad];
                if (Allowed(q.go) || f.BackdropBetween(t.order, q.order)) continue;
                if (c.pixels < std::max(3, t.inkOnScreen / 50)) continue;
                add(name + " is covered by image " + f.Name(q.go));
            }
        if (t.visible == 0) continue;
        if (t.ink.Passes(screen, 0)) add(name + " is partly outside the screen");
        for (const GameObject* m : MasksAbove(t.go)) {
            Box mb = MaskBox(m);
            if (t.ink.Passes(mb, kEdgeTolerance)) {
                add(name + " is partly outside the mask of " + f.Name(m));
                break;
            }
        }
        if (!t.behindPanel && !t.shadow) {
            Measure(f, t);
            if (t.contrast > 0 && t.contrast < kMinContrast) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%.2f:1", static_cast<double>(t.contrast));
                add(name + " has contrast " + buf + " (" + Hex(t.fg) + " on " + Hex(t.bg) + ")");
            }
        }
    }

    // Text over text: glyph boxes of two objects' lines that meet where both still show.
    for (size_t i = 0; i < f.texts.size(); ++i) {
        TextItem& a = f.texts[i];
        if (a.visible == 0 || a.shadow || Allowed(a.go)) continue;
        for (size_t j = i + 1; j < f.texts.size(); ++j) {
            TextItem& b = f.texts[j];
            if (b.visible == 0 || Allowed(b.go) || (a.go && a.go == b.go)) continue;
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
            if (!meet || !ShowsThroughPanel(f, a)) continue;
            add(f.TextName(a) + " is under " + f.TextName(b));
        }
    }

    // Buttons that reach past the screen or their mask.
    for (const QuadItem& q : f.quads) {
        if (!q.go || !q.go->GetComponent<Selectable>() || q.d->color.a <= 0.05f) continue;
        auto* rt = dynamic_cast<RectTransform*>(q.go->transform());
        if (!rt) continue;
        auto c = rt->ScreenCorners();
        Vector2 cs[4] = {c[0], c[1], c[2], c[3]};
        Box b = QuadBox(cs);
        if (b.Intersect(screen).empty()) continue;
        if (b.Passes(screen, kEdgeTolerance)) add("button " + f.Name(q.go) + " is partly outside the screen");
        for (const GameObject* m : MasksAbove(q.go)) {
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
