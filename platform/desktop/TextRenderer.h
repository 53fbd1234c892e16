#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::desktop {

// The process's fonts: a fallback chain (Latin and Cyrillic, then Chinese, then Arabic, Thai and
// Devanagari), located by searching the usual font folders. Each character takes the first font of
// the chain that has its glyph. Missing fonts are logged once and skipped.
class FontSet {
public:
    static FontSet& Get();

    struct Face {
        std::string file;  // base name
        std::string path;  // empty when not found
        bool syntheticBold = false;
    };
    // Index into the chain of the first face with a glyph for `cp` (0 when none has it), -1 when no
    // font could be opened at all.
    int FaceFor(uint32_t cp, bool bold);
    TTF_Font* Font(int face, bool bold, int pixelSize);
    const std::vector<Face>& chain(bool bold) const { return bold ? bold_ : regular_; }
    bool any() const { return available_; }

    // Width and height in pixels of a single line, as the renderer would draw it.
    int MeasureLine(const std::string& utf8, int pixelSize, bool bold, int* height = nullptr);

private:
    FontSet();
    std::vector<Face> regular_, bold_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::unordered_map<uint64_t, int> glyphFace_;
    bool available_ = false;
};

// A run of text drawn with one font, script and direction.
struct TextRun {
    std::string text;
    int face = 0;
    const char* script = "Zyyy";
    bool rtl = false;
};
// Splits one line into runs by font and script; neutral characters (spaces, digits, punctuation)
// stay with the run around them.
std::vector<TextRun> SplitRuns(const std::string& line, bool bold);

// Renders and caches texts' glyph coverage. The coverage is tinted when drawn, so colour changes
// reuse it; entries unused for a while are dropped.
class TextRenderer {
public:
    TextRenderer() = default;
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    struct Block {
        int w = 0, h = 0;            // pixels; 0 when nothing could be drawn
        std::vector<uint8_t> alpha;  // the glyphs' coverage, w * h, rows down
    };
    // A multi-line block ('\n' breaks lines; lines wider than wrapWidth > 0 break at spaces), lines
    // aligned 0 left, 1 centre, 2 right inside the block. A block is kept to a few canvases: longer
    // lines are cut to their start, and lines past the bound are dropped.
    static constexpr int kMaxBlockSide = 4096;
    static constexpr int kMaxBlockPixels = 4096 * 1024;
    const Block& Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, int alignH);
    void EndFrame();  // evicts stale entries
    size_t cached() const { return cache_.size(); }

private:
    struct Entry {
        Block block;
        uint64_t lastUsed = 0;
    };
    SDL_Surface* RenderLine(const std::string& line, int pixelSize, bool bold);
    std::unordered_map<std::string, Entry> cache_;
    uint64_t frame_ = 0;
};

// Decodes UTF-8 (invalid bytes become U+FFFD).
std::vector<uint32_t> DecodeUtf8(const std::string& s);

}  // namespace platform::desktop
