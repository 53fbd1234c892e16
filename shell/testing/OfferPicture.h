#pragma once
// Which of the content kit's two payment pictures the last frame shows inside a screen rect, judged by
// the rendered pixels as kit::Icon draws them: a video is a wide red screen (the kit's warning colour)
// around a play triangle, a coin a round gold disc whose face carries a darker gold ring. The buttons'
// grounds are of other colours; the soft edges of their labels pass through these only in thin patches.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/kit/Kit.h"
#include "platform/desktop/Offscreen.h"
#include "platform/render/Graphics.h"
#include "platform/render/Rect.h"

namespace shell::testing {

enum class Picture { None, Video, Coin, Both };

inline const char* PictureName(Picture p) {
    switch (p) {
        case Picture::Video: return "video";
        case Picture::Coin: return "coin";
        case Picture::Both: return "video and coin";
        default: return "none";
    }
}

namespace offer_picture {

// The largest 4-connected patch of the pixels that match: how many and the box it spans. The edges of
// labels and rounded corners blend through many colours, but only in thin scattered patches.
struct Patch {
    int count = 0, x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN;
    float Aspect() const { return count ? float(x1 - x0 + 1) / float(y1 - y0 + 1) : 0; }
};

inline Patch Largest(std::vector<char> mask, int w, int h) {
    Patch best;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        if (!mask[size_t(start)]) continue;
        Patch p;
        mask[size_t(start)] = 0;
        stack.push_back(start);
        while (!stack.empty()) {
            const int i = stack.back(), x = i % w, y = i / w;
            stack.pop_back();
            ++p.count;
            p.x0 = std::min(p.x0, x), p.y0 = std::min(p.y0, y), p.x1 = std::max(p.x1, x), p.y1 = std::max(p.y1, y);
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& n : next)
                if (n[0] >= 0 && n[1] >= 0 && n[0] < w && n[1] < h && mask[size_t(n[1] * w + n[0])]) {
                    mask[size_t(n[1] * w + n[0])] = 0;
                    stack.push_back(n[1] * w + n[0]);
                }
        }
        if (p.count > best.count) best = p;
    }
    return best;
}

inline bool Near(uint32_t rgb, platform::Color c) {
    const float r = float((rgb >> 16) & 255) / 255, g = float((rgb >> 8) & 255) / 255, b = float(rgb & 255) / 255;
    return std::fabs(r - c.r) < 0.05f && std::fabs(g - c.g) < 0.05f && std::fabs(b - c.b) < 0.05f;
}

}  // namespace offer_picture

// `area` in screen pixels, origin bottom-left (as RectTransform::ScreenRect gives it).
inline Picture PictureIn(const platform::Rect& area) {
    platform::desktop::OffscreenFrame frame;
    if (!frame.ok() || !frame.Render(platform::Graphics::frame())) return Picture::None;
    const platform::Color screen = kit::colors::warn;
    const platform::Color g = kit::colors::gold;
    const platform::Color face(g.r * 0.68f, g.g * 0.68f, g.b * 0.68f);  // the coin's ring and bar
    const int top = std::max(0, int(std::floor(float(frame.height()) - area.yMax())));
    const int bottom = std::min(frame.height(), int(std::ceil(float(frame.height()) - area.yMin())));
    const int left = std::max(0, int(std::floor(area.xMin())));
    const int right = std::min(frame.width(), int(std::ceil(area.xMax())));
    const int w = std::max(0, right - left), h = std::max(0, bottom - top);
    std::vector<char> red(size_t(w * h)), ring(size_t(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t p = frame.PixelRGB(left + x, top + y);
            red[size_t(y * w + x)] = offer_picture::Near(p, screen);
            ring[size_t(y * w + x)] = offer_picture::Near(p, face);
        }
    const offer_picture::Patch video = offer_picture::Largest(red, w, h), coin = offer_picture::Largest(ring, w, h);
    // A picture counts when a fair share of an icon's square (at least 40 px a side on these buttons)
    // shows its colour in its shape: the screen about 1.5 times as wide as high, the ring round.
    const bool isVideo = video.count >= 400 && video.Aspect() > 1.3f && video.Aspect() < 1.8f;
    const bool isCoin = coin.count >= 150 && coin.Aspect() > 0.8f && coin.Aspect() < 1.25f;
    return isVideo && isCoin ? Picture::Both : isVideo ? Picture::Video : isCoin ? Picture::Coin : Picture::None;
}

}  // namespace shell::testing
