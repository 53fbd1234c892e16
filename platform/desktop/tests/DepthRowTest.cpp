// A row of pixels painted against the depth buffer, pinned pixel by pixel against the plain rule:
// pixel i of a row from column x takes the colour where its depth (z0 + a * i, stepped four pixels
// at a time) is at least the buffer's, which it then takes (when written), and nothing outside the
// row changes. Rows of every length up to several groups, from columns near the row's end, over
// buffers that pass whole, fail whole, or fail here and there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/desktop/Raster.h"

using namespace platform::desktop;

namespace {

constexpr int kWidth = 96;
constexpr Uint32 kOld = 0xFF102030u, kOwnerOld = 7, kOwner = 42;

// The depth of each pixel of a row as the lanes step it: a group's four start at z0 + a * lane and
// each later group adds 4a to the one before.
std::vector<float> RowDepths(float z0, float a, int n) {
    std::vector<float> d(static_cast<size_t>(n));
    float lanes[4];
    for (int k = 0; k < 4; ++k) lanes[k] = z0 + a * static_cast<float>(k);
    const float step = 4.0f * a;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && i % 4 == 0)
            for (float& l : lanes) l += step;
        d[static_cast<size_t>(i)] = lanes[i % 4];
    }
    return d;
}

// The buffer's depths for a row: what is drawn there already, by pattern.
enum class Cover { Empty, Nearer, Alternate, OneInFive, Equal };

float Before(Cover c, int x, float drawn) {
    switch (c) {
        case Cover::Empty: return 0.0f;
        case Cover::Nearer: return 2.0f;
        case Cover::Alternate: return x % 2 ? 2.0f : 0.0f;
        case Cover::OneInFive: return x % 5 == 3 ? 2.0f : 0.0f;
        case Cover::Equal: return drawn;  // a tie takes the pixel
    }
    return 0.0f;
}

template <bool kBlend, bool kWrite, bool kOwnerOn>
void CheckRows(SDL_Color color) {
    const raster::SpanPaint paint(color);
    const float a = 0.00137f, z0 = 0.25f;
    const raster::DepthPaint<kBlend, kWrite, kOwnerOn> depthPaint(paint, kWidth, a, kOwner);
    for (Cover cover : {Cover::Empty, Cover::Nearer, Cover::Alternate, Cover::OneInFive, Cover::Equal})
        for (int n = 1; n <= 70; ++n)
            for (int x : {0, 3, kWidth - n - 9, kWidth - n - 3, kWidth - n}) {
                if (x < 0) continue;
                const std::vector<float> d = RowDepths(z0, a, n);
                std::vector<Uint32> px(kWidth, kOld);
                std::vector<float> zb(kWidth, 0.5f);
                std::vector<uint32_t> ow(kWidth, kOwnerOld);
                for (int i = 0; i < n; ++i) zb[x + i] = Before(cover, x + i, d[i]);
                const std::vector<float> zbBefore = zb;
                depthPaint.Row(px.data() + x, zb.data() + x, kOwnerOn ? ow.data() + x : nullptr, x, n, z0);
                const std::string where = "cover " + std::to_string(static_cast<int>(cover)) + ", n " +
                                          std::to_string(n) + ", x " + std::to_string(x);
                for (int c = 0; c < kWidth; ++c) {
                    const int i = c - x;
                    const bool inRow = i >= 0 && i < n;
                    const bool pass = inRow && d[i] >= zbBefore[c];
                    ASSERT_EQ(px[c], pass ? paint.Pixel(kOld) : kOld) << where << ", column " << c;
                    ASSERT_EQ(zb[c], pass && kWrite ? d[i] : zbBefore[c]) << where << ", column " << c;
                    ASSERT_EQ(ow[c], pass && kOwnerOn ? kOwner : kOwnerOld) << where << ", column " << c;
                }
            }
}

}  // namespace

TEST(DepthRow, OpaqueRowsTakeExactlyThePixelsTheyAreInFrontOf) {
    CheckRows<false, true, false>({200, 100, 50, 255});
    CheckRows<false, true, true>({200, 100, 50, 255});
    CheckRows<false, false, false>({200, 100, 50, 255});
}

TEST(DepthRow, BlendedRowsMixOnlyThePixelsTheyAreInFrontOf) {
    CheckRows<true, false, false>({200, 100, 50, 128});
    CheckRows<true, false, true>({10, 220, 90, 77});
}

TEST(SpanRow, AnOpaqueRunFillsItsPixelsAndNoOthers) {
    const raster::SpanPaint paint({1, 2, 3, 255});
    for (int n = 1; n <= 70; ++n)
        for (int x : {0, 1, 5}) {
            std::vector<Uint32> px(100, kOld);
            paint.Row(px.data() + x, n);
            for (int c = 0; c < 100; ++c)
                ASSERT_EQ(px[c], c >= x && c < x + n ? paint.opaque : kOld)
                    << "n " << n << ", x " << x << ", column " << c;
        }
}
