#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/desktop/FrameRenderer.h"
#include "platform/ui/LayoutCheck.h"

namespace platform::desktop {
class OffscreenFrame;
}

namespace platform::headless {

// The layout check's pixels from the desktop's software renderer: each text's glyph coverage as the
// renderer places it (parts past the screen's edges kept), and the frame as the PNG capture draws
// it, with the item that painted each pixel last.
class FrameRaster : public LayoutRaster {
public:
    FrameRaster();
    ~FrameRaster() override;

    Coverage TextCoverage(const DrawList& list, const DrawText& t) override;
    void RenderFrame(const DrawList& list) override;
    Color FramePixel(int x, int y) override;
    uint32_t FrameOwner(int x, int y) override;

    static FrameRaster& Shared();  // one per process

private:
    int CapHeight(int px, bool bold);  // ink rows of an "H"

    std::unique_ptr<desktop::OffscreenFrame> frame_, probe_;
    desktop::PixelOwners owners_;
    std::unordered_map<int, int> caps_;
};

}  // namespace platform::headless
