#pragma once
#include <string>

#include "platform/render/Renderer.h"

namespace platform {

// Where a text block sits relative to its position (also used by UI text alignment).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class TextAlignment { Left, Center, Right };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// Text in the world, in the transform's XY plane. One line is characterSize * fontSize / 10 world units
// tall (times the transform's scale); fontSize 0 means 13.
class TextMesh : public Renderer {
public:
    std::string text;  // UTF-8, '\n' breaks lines
    int fontSize = 0;
    float characterSize = 1;
    float lineSpacing = 1;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
    FontStyle fontStyle = FontStyle::Normal;

    float lineHeight() const;  // world units, before scale
    Bounds bounds() const override;
    void Emit(FrameBuilder& fb, int camera) override;
};

}  // namespace platform
