/*
 * Holds the process's single draw list and the installed PNG writer, both in function-local
 * statics that are created on first use.
 */
#include "platform/render/Graphics.h"

#include "platform/core/Log.h"

namespace platform {
namespace {
DrawList& list() {
    static DrawList l;
    return l;
}
Graphics::PngWriter& writer() {
    static Graphics::PngWriter w;
    return w;
}
}  // namespace

const DrawList& Graphics::frame() { return list(); }
DrawList& Graphics::mutableFrame() { return list(); }
void Graphics::SetPngWriter(PngWriter w) { writer() = std::move(w); }
bool Graphics::WritePng(const std::string& path) {
    if (!writer()) {
        Log::Error("no PNG writer installed; cannot write ", path);
        return false;
    }
    return writer()(list(), path);
}

// The entries in order are indices into the other vectors, so all are emptied together.
void DrawList::Clear() {
    cameras.clear();
    meshes.clear();
    sprites.clear();
    lines.clear();
    texts.clear();
    quads.clear();
    order.clear();
}

std::vector<std::string> DrawList::VisibleTexts() const {
    std::vector<std::string> out;
    // Only alpha and emptiness count here; a text clipped away entirely is still listed.
    for (auto& t : texts)
        if (t.color.a > 0.01f && !t.text.empty()) out.push_back(t.text);
    return out;
}

}  // namespace platform
