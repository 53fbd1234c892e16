#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/DrawList.h"

namespace platform {

// Marks an object whose overlap with others is meant to stay (a stamp over a label, say): the check
// reports no text-over-text or covering finding that involves it. It loosens nothing else.
class AllowOverlap : public Component {};

// Pixels of one item drawn alone: coverage 0..255 in a box of screen pixels (origin top-left, rows
// down), which may reach past the screen's edges.
struct Coverage {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<uint8_t> a;
    int capHeight = 0;  // pixels a capital of this text stands high on the screen (0: unknown)
    // The whole block, of which the box above may hold only the part on or near the screen (blockW ==
    // 0: the box above is all of it). Ink off the screen by more than kMargin is known only by this box.
    int blockX = 0, blockY = 0, blockW = 0, blockH = 0;
    static constexpr int kMargin = 64;
    uint8_t At(int px, int py) const {
        px -= x;
        py -= y;
        return px < 0 || py < 0 || px >= w || py >= h ? 0 : a[static_cast<size_t>(py) * w + px];
    }
};

// What the check needs drawn: each text's glyphs alone, and the whole frame as the renderer draws
// it, with the item that painted each pixel last.
class LayoutRaster {
public:
    virtual ~LayoutRaster() = default;
    virtual Coverage TextCoverage(const DrawList& list, const DrawText& t) = 0;
    virtual void RenderFrame(const DrawList& list) = 0;
    // After RenderFrame, top-left origin: the pixel's colour, and 1 + the position in the list's order
    // of the item whose covering paint reached it last (0: only clears).
    virtual Color FramePixel(int x, int y) = 0;
    virtual uint32_t FrameOwner(int x, int y) = 0;
};

// How a text (or an image) showed in a frame: its alpha and its size. One that differs between two
// frames is being animated (a fade, a pop-up).
struct TextLook {
    float alpha = 0, sizeX = 0, sizeY = 0;
    bool operator==(const TextLook& o) const;  // alpha and size only
    // Where a screen-space text or image stood (its box's lower-left corner, screen pixels): one that
    // moved since the frame before is sliding and is not judged against the screen's or a mask's edges.
    bool onScreenSpace = false;
    float x = 0, y = 0;
    bool MovedFrom(const TextLook& before) const;
};
using TextLooks = std::unordered_map<const Component*, TextLook>;

struct CheckOptions {
    // The frame before: a text absent from it, or looking otherwise there, has just appeared or is
    // being animated, and is judged in a later frame.
    const TextLooks* previousFrame = nullptr;
    // The last frame checked: a text there that looks otherwise now has changed since, and waits too.
    const TextLooks* lastChecked = nullptr;
};

struct LayoutFinding {
    std::string message;  // names the object(s) by path
};

// Reads a built frame as a player would, from the renderer's own pixels. A text's visible ink is the
// part of its glyphs that it painted last; what covers it is what painted the rest (by depth, sorting
// order, camera or list order, as the picture shows). A panel is an object whose images together
// cover the screen; drawn after a text that it does not hold, it covers the game on purpose, so its
// own elements may lie over that text, and the text is judged only while it still shows through the
// panel's backdrop (as a ghost under the panel's texts, say).
class LayoutCheck {
public:
    static constexpr float kMinContrast = 3.0f;
    static constexpr int kMinCapHeight = 9;  // screen pixels a capital needs to read

    // Every finding of the frame:
    //  - a text or button partly outside the screen, or outside the mask that clips it (a scroll
    //    view's items may pass its edges);
    //  - a text whose glyphs overlap those of another object's text drawn later (world texts too);
    //  - a text painted over, in part or whole, by an item not its own: a UI image that is neither
    //    its ancestor nor part of a later panel, a world image, model or line outside its hierarchy
    //    (wholly hidden, only while its holder, an image of the holder's or a plate under it still
    //    shows; a band of UI across the screen's edge
    //    may hide world texts, which pass under it);
    //  - a text below kMinContrast in one of its parts (a cell half a glyph on a side holding a real
    //    share of its ink) against the ground right behind that part, unless its own shadow or outline
    //    edges it;
    //  - a text whose capitals stand under kMinCapHeight pixels high.
    // A text still changing is judged in a later frame: one a tween or animator moves, scales or
    // fades (or what holds it), and, given earlier frames' looks (CheckOptions), one whose alpha or
    // size differs from them, one under a veil whose alpha or size does, and every text while a
    // cover over most of the screen fades. A screen-space text or button that moved since the frame
    // before (a slide a game runs itself) is judged against no screen or mask edge in that frame.
    static std::vector<LayoutFinding> Check(const DrawList& list, LayoutRaster& raster,
                                            const CheckOptions& options = {});
    static TextLooks Looks(const DrawList& list);

    // The texts that leave pixels on screen (visible, on the screen, not wholly covered), in draw
    // order; only those for which `want` holds are measured (all when it is empty).
    static std::vector<std::string> DrawnTexts(const DrawList& list, LayoutRaster& raster,
                                               const std::function<bool(const std::string&)>& want = {});

    // "Canvas/Panel/Label": the names from the root down.
    static std::string PathOf(const GameObject* go);
    // WCAG contrast ratio of two colours (alpha ignored).
    static float Contrast(const Color& a, const Color& b);
};

}  // namespace platform
