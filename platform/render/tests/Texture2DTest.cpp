#include <gtest/gtest.h>

#include "platform/render/Texture2D.h"

using namespace platform;

// A new texture holds its size and format and one zeroed 32-bit pixel per point; a size below 1 is 1.
TEST(Texture2D, NewTextureHasItsSizeFormatAndClearPixels) {
    struct Case {
        int w, h, wantW, wantH;
    };
    for (const Case& c : {Case{720, 1280, 720, 1280}, Case{3, 2, 3, 2}, Case{0, -5, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Texture2D t(c.w, c.h, TextureFormat::ARGB32);
        EXPECT_EQ(t.width(), c.wantW);
        EXPECT_EQ(t.height(), c.wantH);
        EXPECT_EQ(t.format(), TextureFormat::ARGB32);
        ASSERT_EQ(t.pixels().size(), static_cast<size_t>(c.wantW) * c.wantH * 4);
        for (uint8_t b : t.pixels()) ASSERT_EQ(b, 0);
    }
    EXPECT_EQ(Texture2D::BytesPerPixel(TextureFormat::ARGB32), 4);
}
