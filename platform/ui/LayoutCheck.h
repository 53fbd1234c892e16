#pragma once
#include <cstdint>
#include <functional>
#include <string>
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
    uint8_t At(int px, int py) const {
        px -= x;
        py -= y;
        return px < 0 || py < 0 || px >= w || py >= h ? 0 : a[static_cast<size_t>(py) * w + px];
    }
};

// What the check needs drawn: each text or UI quad alone, and the whole frame.
class LayoutRaster {
public:
    virtual ~LayoutRaster() = default;
    virtual Coverage TextCoverage(const DrawList& list, const DrawText& t) = 0;
    virtual Coverage QuadCoverage(const DrawQuad& q) = 0;
    virtual void RenderFrame(const DrawList& list) = 0;
    virtual Color FramePixel(int x, int y) = 0;  // after RenderFrame; top-left origin
};

struct LayoutFinding {
    std::string message;  // names the object(s) by path
};

// Reads a built frame as a player would. Texts are judged by the pixels they leave on screen: a part
// painted over by an opaque image drawn later is hidden, and a full-screen backdrop (a quad over the
// whole screen) drawn after a text marks everything above it as a panel that covers the game on purpose.
class LayoutCheck {
public:
    static constexpr float kMinContrast = 3.0f;

    // Every finding of the frame, in draw order:
    //  - a text or button partly outside the screen, or outside the mask that clips it;
    //  - a text whose glyphs overlap those of another object's text drawn later;
    //  - a text painted over by an opaque image drawn later that is neither its ancestor nor part of a
    //    later full-screen panel;
    //  - a text below kMinContrast against the median of the pixels around its glyphs.
    static std::vector<LayoutFinding> Check(const DrawList& list, LayoutRaster& raster);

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
