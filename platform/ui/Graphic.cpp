/*
 * Does the lookups and measuring behind graphics, images and texts. A graphic finds its canvas by
 * climbing its parents, and an image keeps its sprite together with the name and registry
 * generation it was found under. Text sizes come from an installed measurer or else from a
 * built-in estimate; the best-fit search runs on those sizes and caches its last answer.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

RectTransform* Graphic::rectTransform() const {
    Transform* t = transform();
    return t ? t->asRect() : nullptr;
}
// The nearest canvas, starting with the graphic's own object, so it may be a nested one rather
// than the root.
Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (t->gameObject())
            if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}
void Graphic::CrossFadeAlpha(float alpha, float, bool) { rendererAlpha_ = alpha; }

// NaN compares false with everything, so it is turned into 0 before the clamp.
void Image::setFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.0f : Mathf::Clamp01(v); }
void Image::SetNativeSize() {
    auto* rt = rectTransform();
    const Sprite* s = sprite.empty() ? nullptr : Sprites::Get(sprite);
    if (!rt || !s) return;
    rt->setSizeDelta(s->size * 100.0f);
}
// A null result is recorded with its name and generation too, so a missing sprite is not searched
// for again until one of them changes.
const std::shared_ptr<const Sprite>& Image::Resolve() const {
    resolved_ = sprite.empty() ? nullptr : Sprites::GetShared(sprite);
    resolvedName_ = sprite;
    resolvedGeneration_ = Sprites::generation();
    return resolved_;
}

namespace {
Text::Measurer& measurer() {
    static Text::Measurer m;
    return m;
}
// Code points that EstimateSize counts as a full em wide, such as CJK ideographs, Hangul syllables
// and emoji.
bool Wide(uint32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}
}  // namespace

void Text::SetMeasurer(Measurer m) { measurer() = std::move(m); }
Vector2 Text::Measure(const std::string& s, int fontSize) {
    if (measurer()) return measurer()(s, fontSize);
    return EstimateSize(s, fontSize);
}
// Decodes UTF-8 and adds up rough widths per line. "Hi" at size 20 gives 2 x 0.55 x 20 = 22 wide
// and 20 x 1.15 = 23 high.
Vector2 Text::EstimateSize(const std::string& s, int fontSize) {
    float em = static_cast<float>(fontSize);
    float line = 0, widest = 0;
    int lines = s.empty() ? 0 : 1;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        uint32_t c;
        int n;
        if (b < 0x80) c = b, n = 1;
        else if ((b >> 5) == 6) c = b & 0x1F, n = 2;
        else if ((b >> 4) == 14) c = b & 0x0F, n = 3;
        else if ((b >> 3) == 30) c = b & 0x07, n = 4;
        else c = 0xFFFD, n = 1;  // stray byte
        // Each following byte adds six bits: E4 BD A0 goes from 4 to 0x13D to 0x4F60. A sequence
        // cut off by the end of the string stops early.
        for (int k = 1; k < n; ++k) {
            if (i + k >= s.size()) break;
            c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        i += n;
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        if ((c >= 0x300 && c <= 0x36F) || c == 0x200B || c == 0xFE0F) continue;  // combining, zero-width
        line += (Wide(c) ? 1.0f : 0.55f) * em;
    }
    widest = std::max(widest, line);
    return {widest, lines * em * 1.15f};
}
int Text::FittedSize(Vector2 box) const {
    if (!resizeTextForBestFit) return fontSize;
    // A minimum above fontSize is lowered to it, so the range is never reversed; the size is at
    // least 1.
    const int floor = std::max(1, std::min(resizeTextMinSize, fontSize));
    if (fit_.from == fontSize && fit_.min == floor && fit_.spacing == lineSpacing && fit_.box == box &&
        fit_.text == text)
        return fit_.size;
    auto fits = [&](int size) {
        const Vector2 need = Measure(text, size);
        return need.x <= box.x && need.y * lineSpacing <= box.y;
    };
    // A text needs more room at a larger size, so the largest size that fits is found by halving
    // [floor, fontSize]; the floor is taken when nothing fits. Most texts fit at once.
    int size = fontSize;
    if (size > floor && !fits(size)) {
        int lo = floor, hi = fontSize - 1;
        while (lo < hi) {
            // Rounds up so that the range shrinks each time: with lo 10 and hi 11, rounding down
            // would give 10 again and never finish.
            const int mid = lo + (hi - lo + 1) / 2;
            if (fits(mid)) lo = mid;
            else hi = mid - 1;
        }
        size = lo;
    }
    fit_ = {text, fontSize, floor, size, lineSpacing, box};
    return size;
}

float Text::preferredWidth() const { return Measure(text, fontSize).x; }
float Text::preferredHeight() const { return Measure(text, fontSize).y * lineSpacing; }

}  // namespace platform
