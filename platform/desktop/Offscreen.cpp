#include "platform/desktop/Offscreen.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/core/Log.h"
#include "platform/host/Bridge.h"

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
#define STBI_WRITE_NO_STDIO  // its file writer checks no write nor the close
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
    frame_ = std::make_unique<FrameRenderer>(surface_);
}

OffscreenFrame::~OffscreenFrame() {
    frame_.reset();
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

namespace {

constexpr const char* kPartInfix = ".part-";  // NAME.part-PID[-N], see RemoveStaleParts

// Through a link, the file it names: that file is replaced, so the link stays.
std::string Resolved(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_symlink(path, ec)) {
        if (fs::path real = fs::canonical(path, ec); !ec) return real.string();
    }
    return path;
}

// What stands at the path that no image may replace ("" for nothing, a file or a device).
std::string StandingProblem(const std::string& path) {
    struct stat link {
    }, st{};
    if (::lstat(path.c_str(), &link) != 0) return "";
    if (::stat(path.c_str(), &st) != 0) return "it is a link to nothing";  // a file in its place would undo the link
    if (S_ISDIR(st.st_mode)) return "it is a folder";
    if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode))
        return "it is neither a file nor a device (a pipe or a socket would wait for a reader)";
    return "";
}

// Every byte or the reason why not; a short write (a full disk part-way) goes on until it fails.
bool WriteAll(int fd, const std::vector<unsigned char>& bytes, std::string& why) {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing more could be written";
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// A character device (as /dev/null) takes the bytes as they come: nothing to replace. Opened
// without blocking: a device that would wait fails instead of stopping the run.
bool WriteInto(const std::string& path, const std::vector<unsigned char>& bytes, std::string& why) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes, why);
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}

// A file is replaced whole or not at all: the bytes go to a new file beside it, reach the disk
// (a full or failing disk may only say so at the sync or the close), and then take its name.
bool ReplaceFile(const std::string& path, const std::vector<unsigned char>& bytes, std::string& why) {
    std::string temp;
    int fd = -1;
    for (int n = 0; fd < 0 && n < 100; ++n) {
        temp = path + kPartInfix + std::to_string(::getpid());
        if (n > 0) temp.append(1, '-').append(std::to_string(n));
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = WriteAll(fd, bytes, why);
    if (ok && ::fsync(fd) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

}  // namespace

bool WriteRgbPng(const std::string& path, int w, int h, const uint8_t* rgb, int stride) {
    if (path.empty() || !rgb || w <= 0 || h <= 0) {
        Log::Error("capture: nothing to write to \"", host::Printable(path, 200), "\"");
        return false;
    }
    stbi_write_force_png_filter = 1;  // one filter per row, not all five tried on each
    std::vector<unsigned char> png;
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        const auto* bytes = static_cast<const unsigned char*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    std::string why;
    bool ok = stbi_write_png_to_func(append, &png, w, h, 3, rgb, stride) != 0 && !png.empty();
    if (!ok) why = "the image could not be encoded";
    if (ok) {
        // What the folder says (missing, not writable) comes from the write itself.
        why = StandingProblem(path);
        ok = why.empty();
    }
    if (ok) {
        const std::string target = Resolved(path);
        struct stat st;
        const bool device = ::stat(target.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
        ok = device ? WriteInto(target, png, why) : ReplaceFile(target, png, why);
    }
    if (!ok) Log::Error("capture: \"", host::Printable(path, 200), "\" could not be written: ", why);
    return ok;
}

std::string PngTargetProblem(const std::string& path) {
    if (std::string why = StandingProblem(path); !why.empty()) return why;
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) return "";  // a device takes the bytes where it is
    // A new file, or one replaced by a new file beside it: its folder must take one.
    namespace fs = std::filesystem;
    fs::path dir = fs::path(Resolved(path)).parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return fs::exists(dir, ec) ? "not a folder" : "no such folder";
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return "the folder is not writable";
    return "";
}

void RemoveStaleParts(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(Resolved(path));
    fs::path dir = target.parent_path();
    if (dir.empty()) dir = ".";
    const std::string prefix = target.filename().string() + kPartInfix;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const std::string pidText = rest.substr(0, rest.find('-'));
        long pid = 0;
        auto [last, bad] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
        if (bad != std::errc() || last != pidText.data() + pidText.size() || pid <= 0) continue;
        // EPERM: the process lives, as another user; only a process that is gone left a stale part.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) continue;
        std::error_code rm;
        if (it->is_regular_file(rm)) fs::remove(it->path(), rm);
    }
}

}  // namespace platform::desktop
