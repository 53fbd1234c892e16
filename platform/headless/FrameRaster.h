#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui/LayoutCheck.h"

namespace platform::desktop {
class OffscreenFrame;
}

namespace platform::headless {

// The layout check's pixels from the desktop's software renderer: each text or quad drawn alone in a
// canvas of its own size (so parts past the screen's edges are kept), and the frame as the PNG
// capture draws it. A text's pixels are kept per text, size and wrap, so a repeated look is cheap.
class FrameRaster : public LayoutRaster {
public:
    FrameRaster();
    ~FrameRaster() override;

    Coverage TextCoverage(const DrawList& list, const DrawText& t) override;
    Coverage QuadCoverage(const DrawQuad& q) override;
    void RenderFrame(const DrawList& list) override;
    Color FramePixel(int x, int y) override;

    static FrameRaster& Shared();  // one per process

private:
    // A text block's coverage at its origin, drawn once per text, size, weight, wrap and alignment.
    const Coverage& Block(const std::string& text, int px, bool bold, int wrapPx, int alignH, int bw, int bh);
    int CapHeight(int px, bool bold);  // ink rows of an "H"

    std::unique_ptr<desktop::OffscreenFrame> frame_, probe_;
    std::unordered_map<std::string, Coverage> blocks_;
    std::unordered_map<int, int> caps_;
};

}  // namespace platform::headless
