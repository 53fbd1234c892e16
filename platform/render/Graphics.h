#pragma once
#include <functional>
#include <string>

#include "platform/render/DrawList.h"

namespace platform {

// The frame's draw list, rebuilt in the Render phase of every tick.
class Graphics {
public:
    static const DrawList& frame();
    static DrawList& mutableFrame();

    // PNG output of a draw list (installed by the desktop layer; it needs no display).
    using PngWriter = std::function<bool(const DrawList&, const std::string& path)>;
    static void SetPngWriter(PngWriter w);
    static bool WritePng(const std::string& path);  // the current frame; false and a log line on failure
};

}  // namespace platform
