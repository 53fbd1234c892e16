/*
 * Allocates an image's zero-filled pixel buffer.
 */
#include "platform/render/Texture2D.h"

#include <algorithm>

namespace platform {

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(1, width)), height_(std::max(1, height)), format_(format) {
    // Uses the clamped members, widened before multiplying so that a large image does not overflow
    // int.
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * BytesPerPixel(format_), 0);
}

int Texture2D::BytesPerPixel(TextureFormat format) {
    switch (format) {
        case TextureFormat::ARGB32: return 4;
    }
    return 4;
}

}  // namespace platform
