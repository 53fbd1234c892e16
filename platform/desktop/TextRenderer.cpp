/*
 * Turns strings into blocks of glyph coverage that are coloured when drawn. Text is broken into
 * lines, each line into runs of one font and script, and the rendered runs are joined into one
 * alpha buffer. FontSet is shared by the whole process: it looks for font files once, then
 * remembers opened fonts and which face serves each character. TextRenderer keeps finished blocks
 * by text and layout, and EndFrame drops those long unused, so a block reference must not be held
 * past it.
 */
#include "platform/desktop/TextRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace platform::desktop {
namespace fs = std::filesystem;

namespace {

// One face of a fallback list. Its position in the list is the face number that FaceFor returns
// and Font takes.
struct FaceChoice {
    std::vector<const char*> files;  // first found wins
    const char* script;              // script it is preferred for ("" for none)
    bool syntheticBold;
};

const std::vector<FaceChoice>& RegularFaces() {
    static const std::vector<FaceChoice> s = {
        {{"DejaVuSans.ttf"}, "", false},
        {{"wqy-microhei.ttc", "wqy-zenhei.ttc", "NotoSansCJK-Regular.ttc"}, "Hani", false},
        {{"NotoSansArabicUI-Regular.ttf", "NotoSansArabic-Regular.ttf"}, "Arab", false},
        {{"NotoSansThaiUI-Regular.ttf", "NotoSansThai-Regular.ttf"}, "Thai", false},
        {{"NotoSansDevanagariUI-Regular.ttf", "NotoSansDevanagari-Regular.ttf"}, "Deva", false},
    };
    return s;
}
// The first two CJK files are the same as in the regular list, so bold CJK text uses the regular
// file when one of them is installed.
const std::vector<FaceChoice>& BoldFaces() {
    static const std::vector<FaceChoice> s = {
        {{"DejaVuSans-Bold.ttf"}, "", false},
        {{"wqy-microhei.ttc", "wqy-zenhei.ttc", "NotoSansCJK-Bold.ttc"}, "Hani", false},
        {{"NotoSansArabicUI-Bold.ttf", "NotoSansArabic-Bold.ttf"}, "Arab", false},
        {{"NotoSansThaiUI-Bold.ttf", "NotoSansThai-Bold.ttf"}, "Thai", false},
        {{"NotoSansDevanagariUI-Bold.ttf", "NotoSansDevanagari-Bold.ttf"}, "Deva", false},
    };
    return s;
}

// The usual font folders, most specific first.
std::vector<fs::path> FontFolders() {
    std::vector<fs::path> dirs;
    auto env = [](const char* n) -> std::string {
        const char* v = std::getenv(n);
        return v ? v : "";
    };
    std::string home = env("HOME"), dataHome = env("XDG_DATA_HOME"), dataDirs = env("XDG_DATA_DIRS");
    if (!dataHome.empty()) dirs.emplace_back(fs::path(dataHome) / "fonts");
    if (!home.empty()) {
        dirs.emplace_back(fs::path(home) / ".local/share/fonts");
        dirs.emplace_back(fs::path(home) / ".fonts");
    }
    // These are the defaults the XDG base directory specification gives for an unset or empty
    // variable.
    if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
    size_t start = 0;
    while (start <= dataDirs.size()) {
        size_t end = dataDirs.find(':', start);
        if (end == std::string::npos) end = dataDirs.size();
        // Empty parts are skipped: /a::/b gives /a/fonts and /b/fonts.
        if (end > start) dirs.emplace_back(fs::path(dataDirs.substr(start, end - start)) / "fonts");
        start = end + 1;
    }
    dirs.emplace_back("/usr/share/fonts");
    dirs.emplace_back("/usr/local/share/fonts");
    return dirs;
}

// Maps the wanted base names to the first file of that name under the font folders.
std::map<std::string, std::string> FindFonts(const std::vector<std::string>& wanted) {
    std::map<std::string, std::string> found;
    for (auto& dir : FontFolders()) {
        // Errors are collected in ec instead of thrown, so a missing folder is skipped and a
        // failed step ends only that folder's walk.
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) continue;
        for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            // Folders are walked in order of preference and a name already found is not replaced,
            // so a user's own copy wins over the system's.
            if (found.count(name) || std::find(wanted.begin(), wanted.end(), name) == wanted.end()) continue;
            if (it->is_regular_file(ec)) found[name] = it->path().string();
        }
        if (found.size() == wanted.size()) break;
    }
    return found;
}

// Gives the four-letter script tag that SDL_ttf passes on for shaping. The results are string
// literals, so a TextRun can keep the pointer.
const char* ScriptOf(uint32_t cp) {
    if (cp >= 0x0590 && cp <= 0x05FF) return "Hebr";
    if ((cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0x08A0 && cp <= 0x08FF) ||
        (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF))
        return "Arab";
    if (cp >= 0x0900 && cp <= 0x097F) return "Deva";
    if (cp >= 0x0E00 && cp <= 0x0E7F) return "Thai";
    // Kana and Hangul are filed under the same tag as Chinese characters, so they prefer the same
    // fonts and can also be wrapped between any two characters.
    if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x3400 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
        (cp >= 0xAC00 && cp <= 0xD7AF))
        return "Hani";
    if (cp >= 0x0400 && cp <= 0x052F) return "Cyrl";
    if (cp >= 0x0370 && cp <= 0x03FF) return "Grek";
    // The multiplication and division signs sit among the accented letters but belong to no
    // script.
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7))
        return "Latn";
    return nullptr;  // spaces, digits, punctuation, symbols
}

bool IsRtl(const char* script) {
    return script && (std::string_view(script) == "Arab" || std::string_view(script) == "Hebr");
}

bool IsCjk(uint32_t cp) {
    const char* s = ScriptOf(cp);
    return s && std::string_view(s) == "Hani";
}

// Each branch puts the high bits in the lead byte and six bits in each byte after it: U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Opened fonts are shared between runs and keep their last settings, so this must come before each
// measuring or rendering of a run. Otherwise the text would be shaped with the previous run's
// script and direction.
void PrepareFont(TTF_Font* f, const TextRun& run) {
    TTF_SetFontScriptName(f, run.script);
    TTF_SetFontDirection(f, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
}

}  // namespace

std::vector<uint32_t> DecodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    size_t i = 0, n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the length; 0 marks a continuation byte or an invalid
        // lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        // The length is checked against the end of the string first, so the loop below never reads
        // past it.
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // A bad sequence costs one replacement character and one byte, so decoding picks up
            // again at the next byte: E2 followed by A gives U+FFFD, then A.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

FontSet& FontSet::Get() {
    static FontSet set;
    return set;
}

FontSet::FontSet() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("text: font library failed to start (", TTF_GetError(), "); texts are not drawn");
        return;
    }
    std::vector<std::string> wanted;
    for (auto* faces : {&RegularFaces(), &BoldFaces()})
        for (auto& s : *faces)
            for (auto* f : s.files) wanted.emplace_back(f);
    auto found = FindFonts(wanted);
    auto build = [&](const std::vector<FaceChoice>& faces, std::vector<Face>& chain, bool bold) {
        for (auto& s : faces) {
            Face face;
            // The first name stands in until a file is found; an empty path is what marks the face
            // as missing.
            face.file = s.files[0];
            for (auto* f : s.files)
                if (auto it = found.find(f); it != found.end()) {
                    face.file = f;
                    face.path = it->second;
                    break;
                }
            face.syntheticBold = s.syntheticBold;
            if (face.path.empty())
                Log::Warn("text: font ", s.files[0], bold ? " (bold)" : "", " not found; its characters fall back");
            else available_ = true;
            // Missing faces are added too, because FaceFor uses one index for both this chain and
            // the FaceChoice list.
            chain.push_back(face);
        }
    };
    build(RegularFaces(), regular_, false);
    build(BoldFaces(), bold_, true);
    if (!available_) Log::Error("text: no font found in the font folders; texts are not drawn");
}

// Opens each face and size once and keeps it. Null means the face is out of range, has no file or
// could not be opened, and callers skip the run.
TTF_Font* FontSet::Font(int face, bool bold, int pixelSize) {
    auto& chain = bold ? bold_ : regular_;
    if (face < 0 || face >= static_cast<int>(chain.size()) || chain[face].path.empty()) return nullptr;
    // Clamped before the key is made, so sizes 2 and 4 share one font.
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_tuple(face, bold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(chain[face].path.c_str(), pixelSize, 0);
    if (!f) {
        Log::Warn("text: cannot open ", chain[face].path, ": ", TTF_GetError());
        // Without its path the face counts as missing from now on, at each size, and the failed
        // open is not repeated.
        chain[face].path.clear();
    } else if (chain[face].syntheticBold) {
        TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    fonts_[key] = f;
    return f;
}

// Picks a face in three rounds: fonts listed for the character's script, then the first in the
// list that has the glyph, then the first with a file. The answer is remembered, so the search
// runs once per character and weight.
int FontSet::FaceFor(uint32_t cp, bool bold) {
    if (!available_) return -1;
    // The weight sits in bit 32, above any code point.
    uint64_t key = (static_cast<uint64_t>(bold) << 32) | cp;
    if (auto it = glyphFace_.find(key); it != glyphFace_.end()) return it->second;
    auto& chain = bold ? bold_ : regular_;
    auto& faces = bold ? BoldFaces() : RegularFaces();
    const char* script = ScriptOf(cp);
    int pick = -1;
    auto has = [&](int i) {
        // Whether a glyph exists does not depend on size, so one small size answers for all.
        TTF_Font* f = Font(i, bold, 16);
        return f && TTF_GlyphIsProvided32(f, cp);
    };
    // A font made for the character's script goes first (it shapes that script best).
    for (int i = 0; script && pick < 0 && i < static_cast<int>(chain.size()); ++i)
        if (std::string_view(faces[i].script) == script && has(i)) pick = i;
    for (int i = 0; pick < 0 && i < static_cast<int>(chain.size()); ++i)
        if (has(i)) pick = i;
    // No font has the glyph; the first usable face is taken so that the character still shows as
    // that font's missing-glyph mark.
    if (pick < 0)
        for (int i = 0; pick < 0 && i < static_cast<int>(chain.size()); ++i)
            if (!chain[i].path.empty()) pick = i;
    glyphFace_[key] = pick;
    return pick;
}

// Cuts a line into stretches that one font can shape in one script. Characters without a script
// join the run before them when its font has them, so "Hi, 你好" becomes "Hi, " and "你好" when the
// two scripts use different fonts.
std::vector<TextRun> SplitRuns(const std::string& line, bool bold) {
    std::vector<TextRun> runs;
    FontSet& fonts = FontSet::Get();
    for (uint32_t cp : DecodeUtf8(line)) {
        // Line breaks are handled before this; other control characters have nothing to draw.
        if (cp < 0x20 && cp != '\t') continue;
        const char* script = ScriptOf(cp);
        int face = fonts.FaceFor(cp, bold);
        // A character without a face means no font can be used, so the whole line comes back
        // empty.
        if (face < 0) return {};
        if (!runs.empty()) {
            TextRun& cur = runs.back();
            bool curNeutral = std::string_view(cur.script) == "Zyyy";
            if (!script) {
                TTF_Font* f = fonts.Font(cur.face, bold, 16);
                if (f && TTF_GlyphIsProvided32(f, cp)) {
                    AppendUtf8(cur.text, cp);
                    continue;
                }
            } else if (cur.face == face && (curNeutral || std::string_view(cur.script) == script)) {
                // A run begun by neutral characters takes the script of the first letter that
                // joins it: in "1a" the digit's run becomes Latin.
                cur.script = script;
                cur.rtl = IsRtl(script);
                AppendUtf8(cur.text, cp);
                continue;
            }
        }
        TextRun run;
        run.face = face;
        run.script = script ? script : "Zyyy";
        run.rtl = IsRtl(script);
        AppendUtf8(run.text, cp);
        runs.push_back(std::move(run));
    }
    return runs;
}

// Adds up the widths of the same runs RenderLine draws, which keeps wrapping and drawing in
// agreement. The height is the largest line skip among them and is written only when asked for.
int FontSet::MeasureLine(const std::string& utf8, int pixelSize, bool bold, int* height) {
    int total = 0, h = 0;
    for (auto& run : SplitRuns(utf8, bold)) {
        TTF_Font* f = Font(run.face, bold, pixelSize);
        if (!f) continue;
        PrepareFont(f, run);
        int w = 0, rh = 0;
        if (TTF_SizeUTF8(f, run.text.c_str(), &w, &rh) == 0) total += w;
        h = std::max(h, TTF_FontLineSkip(f));
    }
    if (height) {
        // A line without runs still has a height, taken from the first face.
        if (h == 0)
            if (TTF_Font* f0 = Font(0, bold, pixelSize)) h = TTF_FontLineSkip(f0);
        *height = h;
    }
    return total;
}

namespace {
// The longest start of `line` no wider than maxWidth pixels (the line itself when it fits; `cut`
// set when not).
std::string FitLine(const std::string& line, int pixelSize, bool bold, int maxWidth, bool& cut) {
    FontSet& fonts = FontSet::Get();
    const std::vector<uint32_t> cps = DecodeUtf8(line);
    // Glyphs are seldom narrower than a quarter of the size: cutting by count first keeps an absurd
    // line as cheap to measure as one that fits.
    const size_t most = static_cast<size_t>(maxWidth) * 4 / static_cast<size_t>(std::max(pixelSize, 1)) + 8;
    // The count is tested first, so an overlong line is never measured whole. At 400 pixels and
    // size 20 the limit is 400 * 4 / 20 + 8 = 88 characters.
    if (cps.size() <= most && fonts.MeasureLine(line, pixelSize, bold) <= maxWidth) return line;
    cut = true;
    auto start = [&](size_t n) {
        std::string s;
        for (size_t i = 0; i < n; ++i) AppendUtf8(s, cps[i]);
        return s;
    };
    // A binary search for the largest count that fits, taking it that longer starts are wider.
    // Zero characters fit, so lo begins as a valid answer.
    size_t lo = 0, hi = std::min(cps.size(), most);
    while (lo < hi) {
        // Rounded up so the search ends: with lo 3 and hi 4, rounding down would try 3 again
        // without end.
        const size_t mid = (lo + hi + 1) / 2;
        if (fonts.MeasureLine(start(mid), pixelSize, bold) <= maxWidth) lo = mid;
        else hi = mid - 1;
    }
    return start(lo);
}
}  // namespace

// Renders each run on its own surface and joins them on a shared baseline. The caller frees the
// result; null means nothing could be drawn.
SDL_Surface* TextRenderer::RenderLine(const std::string& line, int pixelSize, bool bold) {
    FontSet& fonts = FontSet::Get();
    struct Piece {
        SDL_Surface* s;
        int ascent;
    };
    std::vector<Piece> pieces;
    int ascent = 0, descent = 0, width = 0;
    bool rtlLine = false, decided = false;
    for (auto& run : SplitRuns(line, bold)) {
        TTF_Font* f = fonts.Font(run.face, bold, pixelSize);
        if (!f || run.text.empty()) continue;
        // The first run with a real script decides the order of the whole line; leading digits or
        // punctuation do not.
        if (!decided && std::string_view(run.script) != "Zyyy") {
            rtlLine = run.rtl;
            decided = true;
        }
        PrepareFont(f, run);
        // White is only a placeholder: Get keeps the alpha and the colour is applied at drawing
        // time.
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) continue;
        int a = TTF_FontAscent(f);
        ascent = std::max(ascent, a);
        descent = std::max(descent, s->h - a);
        width += s->w;
        pieces.push_back({s, a});
    }
    if (pieces.empty()) return nullptr;
    // A right-to-left line lays its runs out from the right.
    if (rtlLine) std::reverse(pieces.begin(), pieces.end());
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(ascent + descent, 1), 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
    if (out) SDL_FillRect(out, nullptr, 0);
    int x = 0;
    for (auto& p : pieces) {
        if (out) {
            // Copies the pixels as they are, alpha included, instead of blending them.
            SDL_SetSurfaceBlendMode(p.s, SDL_BLENDMODE_NONE);
            // Lines up the baselines: with a tallest ascent of 18, a piece whose ascent is 14
            // starts 4 rows down.
            SDL_Rect dst{x, ascent - p.ascent, p.s->w, p.s->h};
            SDL_BlitSurface(p.s, nullptr, out, &dst);
        }
        // Runs even when the joined surface could not be made, so the pieces are freed either way.
        x += p.s->w;
        SDL_FreeSurface(p.s);
    }
    return out;
}

const TextRenderer::Block& TextRenderer::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                             int alignH) {
    // The key holds what shapes the block: text, size, weight, wrap width and alignment. Colour is
    // left out because the block stores only coverage, so one entry serves text in many colours.
    std::string key = text;
    key += '\x1f';
    key += std::to_string(pixelSize) + (bold ? "b" : "r") + std::to_string(wrapWidth) + "a" + std::to_string(alignH);
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.block;
    }
    FontSet& fonts = FontSet::Get();
    Entry entry;
    entry.lastUsed = frame_;
    // Text that cannot be drawn is cached as an untouched block, so callers get a reference in
    // this case too.
    if (!fonts.any() || text.empty()) return cache_.emplace(key, entry).first->second.block;

    // Lines: explicit breaks first, then greedy wrapping at spaces (or between Chinese characters).
    std::vector<std::string> lines;
    size_t start = 0;
    // The test includes the end of the text so that a closing line break yields a last empty line:
    // "a\n" gives two lines.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (wrapWidth > 0 && fonts.MeasureLine(line, pixelSize, bold) > wrapWidth) {
            // Tokens alternate between words and stretches of spaces, and each CJK character
            // stands alone: "go 你好" gives "go", " ", "你" and "好".
            std::vector<std::string> tokens;
            uint32_t prev = 0;  // the last character appended (decoding the token again is quadratic)
            for (uint32_t cp : DecodeUtf8(line)) {
                bool space = cp == ' ';
                bool sameToken = !tokens.empty() && !IsCjk(cp) && !tokens.back().empty() &&
                                 (tokens.back().back() == ' ') == space && !IsCjk(prev);
                if (!sameToken) tokens.emplace_back();
                AppendUtf8(tokens.back(), cp);
                prev = cp;
            }
            std::string cur;
            for (auto& t : tokens) {
                std::string trial = cur + t;
                // Spaces never start a new line, and those at a break are trimmed. A single word
                // wider than wrapWidth gets a line to itself and is not split.
                if (!cur.empty() && t[0] != ' ' && fonts.MeasureLine(trial, pixelSize, bold) > wrapWidth) {
                    while (!cur.empty() && cur.back() == ' ') cur.pop_back();
                    lines.push_back(cur);
                    cur = t;
                } else if (!(cur.empty() && t[0] == ' ' && !lines.empty())) {
                    // Leading spaces are kept on the block's first line and dropped at the start
                    // of later ones.
                    cur = trial;
                }
            }
            lines.push_back(cur);
        } else {
            lines.push_back(line);
        }
        start = end + 1;
    }

    int lineSkip = 0;
    if (TTF_Font* f0 = fonts.Font(0, bold, pixelSize)) lineSkip = TTF_FontLineSkip(f0);
    if (lineSkip <= 0) lineSkip = pixelSize;
    // Only what can show is rasterised: a line is cut to kMaxBlockSide pixels (its start kept), and
    // the lines stop before the block passes kMaxBlockSide rows or kMaxBlockPixels.
    bool cut = false;
    int widest = 1;
    for (auto& l : lines) {
        l = FitLine(l, pixelSize, bold, kMaxBlockSide, cut);
        if (!l.empty()) widest = std::max(widest, fonts.MeasureLine(l, pixelSize, bold));
    }
    // Both limits on the height meet here: the side limit, and the rows the pixel limit leaves at
    // this width. As widest starts at 1, the division is never by zero.
    const int maxRows = std::min(kMaxBlockSide, kMaxBlockPixels / std::min(widest, kMaxBlockSide));
    // Multiplied in 64 bits, since a long text's line count times its skip could overflow an int.
    if (static_cast<int64_t>(lines.size()) * lineSkip > maxRows) {
        // At least one line stays, even when a single line skip exceeds the limit.
        lines.resize(static_cast<size_t>(std::max(1, maxRows / lineSkip)));
        cut = true;
    }
    static bool loggedCut = false;  // once a process: offscreen frames have renderers of their own
    if (cut && !loggedCut) {
        Log::Warn("text: a block larger than ", kMaxBlockSide, " pixels is cut to its start");
        loggedCut = true;
    }
    std::vector<SDL_Surface*> surfaces;
    int w = 0, h = 0;
    for (auto& l : lines) {
        // An empty line has no surface but still takes up lineSkip rows.
        SDL_Surface* s = l.empty() ? nullptr : RenderLine(l, pixelSize, bold);
        surfaces.push_back(s);
        if (s) w = std::max(w, s->w);
        h += std::max(lineSkip, s ? s->h : 0);
    }
    if (w > 0 && h > 0) {
        SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (block) {
            SDL_FillRect(block, nullptr, 0);
            int y = 0;
            for (auto* s : surfaces) {
                if (s) {
                    // 0 is left, 2 is right and anything else centred: a 60-pixel line in a block
                    // 100 wide starts at 0, 40 or 20.
                    int x = alignH == 0 ? 0 : alignH == 2 ? w - s->w : (w - s->w) / 2;
                    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                    SDL_Rect dst{x, y, s->w, s->h};
                    SDL_BlitSurface(s, nullptr, block, &dst);
                }
                // Must be the same step as in the height sum above, or the last lines would fall
                // outside the block.
                y += std::max(lineSkip, s ? s->h : 0);
            }
            entry.block.alpha.resize(static_cast<size_t>(w) * h);
            for (int row = 0; row < h; ++row) {
                // Rows are found through the pitch because a surface's rows may be padded; the
                // alpha buffer is packed at w bytes a row.
                const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(block->pixels) +
                                                                  static_cast<size_t>(row) * block->pitch);
                for (int x = 0; x < w; ++x) entry.block.alpha[static_cast<size_t>(row) * w + x] = src[x] >> 24;
            }
            entry.block.w = w;
            entry.block.h = h;
            SDL_FreeSurface(block);
        }
    }
    for (auto* s : surfaces)
        if (s) SDL_FreeSurface(s);
    // Cached even when no surface could be made, so a failure is not retried each frame while the
    // entry lives.
    return cache_.emplace(key, std::move(entry)).first->second.block;
}

// Meant to be called once per frame, since frame_ is the clock that lastUsed is measured by. Below
// 256 entries nothing is dropped.
void TextRenderer::EndFrame() {
    ++frame_;
    if (cache_.size() < 256) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // A block goes once it has been unused for more than 120 frames: one last used in frame 10
        // is erased when frame_ reaches 131.
        if (it->second.lastUsed + 120 < frame_) {
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::desktop
