/*
 * Checks that writing a PNG either leaves a whole image at the path or fails with one log line and
 * disturbs nothing. Each test writes the same noise image into a temporary folder of its own, then
 * compares file bytes, folder listings and captured log lines with what was there before. The log
 * sink and the file size limit belong to the whole process, so both are put back after use.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/desktop/Offscreen.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A set, because directory iteration has no fixed order. It lists one level only, enough to show a
// leftover file beside the target.
std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Noise does not compress: the file is far larger than the small limits below.
std::vector<uint8_t> Noise(int w, int h) {
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    // The seed must not be zero, since the shifts and xors below would then yield zero for ever.
    // Being fixed, it gives the same image each time, so two written files can be compared byte
    // for byte.
    uint32_t x = 2463534242u;
    for (uint8_t& b : rgb) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        b = static_cast<uint8_t>(x);
    }
    return rgb;
}

// Looks for the closing IEND chunk, which a file cut short lacks. The explicit length 12 is needed
// because the bytes begin with zeros, where a plain C string would end. The size test comes first
// so that size() - 12 cannot wrap around.
bool EndsLikeAPng(const std::string& bytes) {
    static const std::string iend("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    return bytes.size() > 20 && bytes.substr(1, 3) == "PNG" && bytes.substr(bytes.size() - 12) == iend;
}

class PngWrite : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in this very buffer, so the path is taken from it only
        // afterwards.
        std::string tmpl = ::testing::TempDir() + "png-write-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        Log::SetSink([this](LogLevel, const std::string& line) { log_.push_back(line); });
    }
    // The sink captures this fixture, so it has to go before the fixture does.
    void TearDown() override {
        Log::SetSink(nullptr);
        fs::remove_all(dir_);
    }
    bool Write(const fs::path& path) { return desktop::WriteRgbPng(path.string(), kW, kH, pixels_.data(), kW * 3); }

    static constexpr int kW = 64, kH = 64;
    const std::vector<uint8_t> pixels_ = Noise(kW, kH);
    fs::path dir_;
    std::vector<std::string> log_;
};

// A write that does not reach the disk whole is a failure, said in one line with the reason, and
// whatever was at the path before is left as it was; no partial file stays behind.
TEST_F(PngWrite, FailedWritesSaySoWithTheReasonAndLeaveNothingHalfWritten) {
    struct Case {
        const char* name;
        // Runs before the folder's names and bytes are noted, so what it creates counts as the
        // state to be preserved.
        std::function<void(const fs::path&)> make;  // prepares the target
        std::string reason;
        std::function<void()> during;  // around the write
    };
    // Kept so that the limit lowered by one case can be put back after its write.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const Case cases[] = {
        {"a link to a full device", [](const fs::path& p) { fs::create_symlink("/dev/full", p); },
         std::strerror(ENOSPC), nullptr},
        {"a disk that fills up part-way",
         [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "the shot before"; }, std::strerror(EFBIG),
         [] {
             // As a full disk: writes past the limit fail (SIGXFSZ ignored).
             signal(SIGXFSZ, SIG_IGN);
             rlimit small{};
             getrlimit(RLIMIT_FSIZE, &small);
             // The image is 64 * 64 * 3 = 12288 bytes and does not compress, so the write hits
             // this limit part-way. Only the soft limit drops; the hard one stays, which lets the
             // old value be restored without privileges.
             small.rlim_cur = 4096;
             setrlimit(RLIMIT_FSIZE, &small);
         }},
        {"a folder by that name", [](const fs::path& p) { fs::create_directory(p); }, "it is a folder", nullptr},
        {"a missing folder", [](const fs::path&) {}, std::strerror(ENOENT), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder named after its index. The check after the loop counts on the
        // link case being number 0.
        const fs::path dir = dir_ / std::to_string(&c - cases);
        fs::create_directories(dir);
        const bool missingFolder = c.reason == std::strerror(ENOENT);
        const fs::path target = missingFolder ? dir / "nowhere" / "shot.png" : dir / "shot.png";
        c.make(target);
        const std::set<std::string> namesBefore = Names(dir);
        // is_regular_file follows links, so the link to /dev/full is not read here; reading that
        // device would never end.
        const std::string bytesBefore = fs::is_regular_file(target) ? ReadBytes(target) : "";
        log_.clear();
        if (c.during) c.during();
        const bool ok = Write(target);
        // Restored before any check, because a failing ASSERT leaves the test at once.
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_FALSE(ok);
        ASSERT_EQ(log_.size(), 1u);
        const std::string said = target.string() + "\" could not be written: " + c.reason;
        EXPECT_NE(log_[0].find(said), std::string::npos) << log_[0];
        EXPECT_EQ(Names(dir), namesBefore);
        if (fs::is_regular_file(target)) {
            EXPECT_EQ(ReadBytes(target), bytesBefore);
        }
    }
    // Reads the link itself, showing that it was not replaced by a file.
    EXPECT_EQ(fs::read_symlink(dir_ / "0" / "shot.png"), "/dev/full");
}

// A written file is the whole image; an old one is replaced, and a link to a file keeps pointing at it.
TEST_F(PngWrite, AWholeImageReplacesTheOldFileAndALinkStaysALink) {
    const fs::path file = dir_ / "shot.png", link = dir_ / "latest.png";
    std::ofstream(file, std::ios::binary) << "the shot before";
    ASSERT_TRUE(Write(file));
    const std::string png = ReadBytes(file);
    EXPECT_TRUE(EndsLikeAPng(png));
    // Noise plus the format's own bytes takes more room than the raw pixels, so a smaller file
    // would be missing data.
    EXPECT_GT(png.size(), static_cast<size_t>(kW * kH * 3));

    fs::remove(file);
    // The old contents are put back so that the write through the link has something to replace.
    // The link's target is relative and resolves inside the same folder.
    std::ofstream(file, std::ios::binary) << "the shot before";
    fs::create_symlink("shot.png", link);
    ASSERT_TRUE(Write(link));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(file), png);
    // Exactly these two names: no temporary file is left after a success either.
    EXPECT_EQ(Names(dir_), (std::set<std::string>{"latest.png", "shot.png"}));
    EXPECT_TRUE(log_.empty());
}

}  // namespace
