/*
 * Keeps the folder the program writes to and turns a wanted file name into a path directly inside
 * it. DataFile first tries to create the folder, then joins the cleaned name to it.
 */
#include "platform/services/Paths.h"

#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

namespace {
std::string& Dir() {
    static std::string d = "data";
    return d;
}
}  // namespace

const std::string& Paths::DataDir() { return Dir(); }
void Paths::SetDataDir(const std::string& dir) { Dir() = dir.empty() ? std::string("data") : dir; }

std::string Paths::SanitizeFileName(const std::string& name, const std::string& fallback) {
    size_t cut = name.find_last_of("/\\");
    std::string base = cut == std::string::npos ? name : name.substr(cut + 1);
    std::string out;
    out.reserve(base.size());
    for (unsigned char c : base) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
                  c == '-';
        out.push_back(ok ? static_cast<char>(c) : '_');
    }
    // A name made only of dots, such as "..", becomes empty here and so gives the fallback.
    size_t first = out.find_first_not_of('.');
    out = first == std::string::npos ? std::string() : out.substr(first);
    if (out.size() > 128) out.resize(128);
    if (out.empty()) return fallback;
    return out;
}

std::string Paths::DataFile(const std::string& name) {
    std::error_code ec;
    std::filesystem::create_directories(DataDir(), ec);
    // A failure is only logged; the path is returned all the same.
    if (ec) Log::Warn("Paths: cannot create data folder '", DataDir(), "': ", ec.message());
    return (std::filesystem::path(DataDir()) / SanitizeFileName(name)).string();
}

}  // namespace platform
