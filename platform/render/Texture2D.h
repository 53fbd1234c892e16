#pragma once
#include <cstdint>
#include <vector>

namespace platform {

enum class TextureFormat {
    ARGB32,  // 32 bits a pixel: alpha, red, green, blue, 8 bits each
};

// An image in memory: a size, a pixel format and the pixels. A new
// texture is transparent black. Sizes below 1 become 1.
class Texture2D {
public:
    Texture2D(int width, int height, TextureFormat format);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    static int BytesPerPixel(TextureFormat format);
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }

private:
    int width_, height_;
    TextureFormat format_;
    std::vector<uint8_t> pixels_;
};

}  // namespace platform
