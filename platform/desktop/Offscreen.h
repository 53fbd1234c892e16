#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/desktop/FrameRenderer.h"

namespace platform::desktop {

// A software canvas the size of the logical screen: draws a draw list without any display and
// writes it as PNG. Identical lists give identical pixels.
class OffscreenFrame {
public:
    OffscreenFrame(int width = 720, int height = 1280);
    ~OffscreenFrame();
    OffscreenFrame(const OffscreenFrame&) = delete;
    OffscreenFrame& operator=(const OffscreenFrame&) = delete;

    bool ok() const { return frame_ != nullptr; }
    // With `owners`, also records which item of the list painted each pixel last (see PixelOwners).
    bool Render(const DrawList& list, PixelOwners* owners = nullptr);
    // Ends a frame drawn through renderer() (after Render or direct calls), so pixels() hold it.
    void Present();
    const void* pixels() const { return surface_ ? surface_->pixels : nullptr; }
    int pitch() const { return surface_ ? surface_->pitch : 0; }
    // RGB of a pixel, top-left origin as in the image file; 0 outside.
    uint32_t PixelRGB(int x, int y) const;
    bool WritePng(const std::string& path) const;
    FrameRenderer* renderer() { return frame_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
};

// Writes RGB pixels (3 bytes each, rows `stride` bytes apart) as PNG. A file is replaced only by the
// whole image (written beside it, synced, renamed over it); a device or a pipe at the path is written
// directly. False and one log line with the reason on failure, and then nothing half-written stays.
bool WriteRgbPng(const std::string& path, int w, int h, const uint8_t* rgb, int stride);

// Why an image could not be written to `path` as things stand ("" when it can): a missing or
// unwritable folder, a folder or a link to nothing at the path, or what is neither a file nor a
// device (a pipe or a socket would wait for a reader). WriteRgbPng refuses what stands at the path
// by the same rules and words, so a run can refuse a target before it starts.
std::string PngTargetProblem(const std::string& path);

// A killed writer leaves the image it was writing beside the target as "NAME.part-PID[-N]": removes
// those whose process is gone. A part of a process still running, under any user, stays.
void RemoveStaleParts(const std::string& path);

}  // namespace platform::desktop
