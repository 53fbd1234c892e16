#include "platform/desktop/Offscreen.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Log.h"

#include <zlib.h>

namespace {
// A share or a script's screenshot is taken inside a frame: stb's own deflate spends about 0.1 s
// on a 720x1280 frame (ten times that under the sanitizers), zlib's fastest level a fraction of it
// for files a little larger. Returns a malloc'd buffer, as stb frees it.
unsigned char* Deflate(unsigned char* data, int len, int* outLen, int /*quality*/) {
    uLongf size = compressBound(static_cast<uLong>(len));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out) return nullptr;
    if (compress2(out, &size, data, static_cast<uLong>(len), Z_BEST_SPEED) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLen = static_cast<int>(size);
    return out;
}
}  // namespace

// The PNG encoder is compiled here, private to this file.
#define STBIW_ZLIB_COMPRESS Deflate
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform::desktop {

OffscreenFrame::OffscreenFrame(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error("capture: cannot create a ", width, "x", height, " surface: ", SDL_GetError());
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error("capture: cannot create the software renderer: ", SDL_GetError());
        return;
    }
    frame_ = std::make_unique<FrameRenderer>(renderer_, width, height, surface_);
}

OffscreenFrame::~OffscreenFrame() {
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenFrame::Render(const DrawList& list, PixelOwners* owners) {
    if (!frame_) return false;
    frame_->SetOwners(owners);
    frame_->Render(list);
    frame_->SetOwners(nullptr);
    Present();
    return true;
}

void OffscreenFrame::Present() {
    if (!frame_) return;
    frame_->EndFrame();
    SDL_RenderPresent(renderer_);
}

uint32_t OffscreenFrame::PixelRGB(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    uint32_t argb;
    std::memcpy(&argb, row + static_cast<size_t>(x) * 4, 4);
    return argb & 0xFFFFFFu;
}

bool OffscreenFrame::WritePng(const std::string& path) const {
    if (!surface_) return false;
    std::vector<uint8_t> rgb(static_cast<size_t>(width_) * height_ * 3);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            uint32_t p = PixelRGB(x, y);
            uint8_t* o = &rgb[(static_cast<size_t>(y) * width_ + x) * 3];
            o[0] = static_cast<uint8_t>(p >> 16);
            o[1] = static_cast<uint8_t>(p >> 8);
            o[2] = static_cast<uint8_t>(p);
        }
    return WriteRgbPng(path, width_, height_, rgb.data(), width_ * 3);
}

bool WriteRgbPng(const std::string& path, int w, int h, const uint8_t* rgb, int stride) {
    if (path.empty() || !rgb || w <= 0 || h <= 0) {
        Log::Error("capture: nothing to write to '", path, "'");
        return false;
    }
    stbi_write_force_png_filter = 1;  // one filter per row, not all five tried on each
    if (!stbi_write_png(path.c_str(), w, h, 3, rgb, stride)) {
        Log::Error("capture: cannot write ", path);
        return false;
    }
    return true;
}

}  // namespace platform::desktop
